#pragma once
// Plays an episode off the screen, one player's action at a time, on states it is handed: a tap, one tick of
// an animation, or a wait for a nested clip, each followed by the ticks until the player can act again.
// Shared by the explorer's walk and the in-game hint: both see exactly the same steps.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "episode_runtime/episode_machine.h"
#include "platform/audio/no_audio.h"

namespace mirlox::episode_search {

// Where the player can act: a resting scene, or a frame of an animation on which something can be tapped.
enum class NodeKind : std::uint8_t {
    rest,     // the timeline stands on a scene
    window,   // the timeline plays, and a shown object can be tapped on this tick
    finish,   // a finish frame: the host takes the episode off the screen
    endless,  // the timeline plays on without end and nothing can be tapped
};

struct Action {
    enum class Kind : std::uint8_t {
        tap,   // a tap on `object`
        tick,  // a window: the player lets the animation play on one more tick
        wait,  // a rest: the player waits until a nested clip's effects run
    };
    Kind kind = Kind::tap;
    ObjId object = 0;
};

struct Outcome {
    NodeKind kind = NodeKind::rest;
    int ticks = 0;
    bool wiringFails = false;  // stands on a scene whose wiring fails tick after tick
};

class Player {
  public:
    // `maxTicks`: ticks after one action before the timeline counts as playing without end.
    explicit Player(const PackageContent& content, int maxTicks = 20'000);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // A fresh play of part `part`, run on until the player can act.
    Outcome start(std::string_view part);

    // The objects a player can tap in `s`, in the order they were wired.
    std::vector<ObjId> tappable(const EpisodeState& s) const;
    bool anyTappable(const EpisodeState& s) const;
    bool clipsPlay(const EpisodeState& s) const;  // a nested clip plays: a wait may change something
    // Where a state between ticks stands, as the walk tells its states apart: rest (also a scene whose wiring
    // fails tick after tick), window, or nullopt for an animation the player can only watch.
    std::optional<NodeKind> standing(const EpisodeState& s) const;

    // The action taken on a copy of `from`; state() holds the result. A wait returns false when no clip's
    // effects ran (nothing to wait for).
    Outcome tap(const EpisodeState& from, ObjId object);
    Outcome tick(const EpisodeState& from);
    bool wait(const EpisodeState& from, Outcome& outcome);
    // From a state between ticks (an animation the player only watches), on until the player can act.
    Outcome runOn(const EpisodeState& from);

    const EpisodeState& state() const { return m.state; }
    const PackageContent& content() const { return m.content(); }

    // What the last action did besides its state: for the explorer's report.
    bool finishedCalled() const { return host.finishedCalled; }
    bool howToAsked() const { return host.howToAsked; }
    const std::vector<std::string>& achievements() const { return host.achievements; }
    const std::vector<std::string>& errors() const { return lines; }  // the "err:" lines it logged
    bool waitChangedState() const { return clipChange; }  // the last wait changed more than time fields
    const std::vector<bool>& framesWatched() const { return watched; }
    std::size_t actions() const { return tried; }

  private:
    // A host for a play off the screen that notes what the episode asks of it during one action.
    class NotingHost : public Host {
      public:
        bool finishedCalled = false;
        bool howToAsked = false;
        std::vector<std::string> achievements;
        bool loadSave() const override { return false; }
        int soundVolume() const override { return 1; }
        int musicVolume() const override { return 1; }
        void finished() override { finishedCalled = true; }
        void getAchi(Achievement key) override { achievements.emplace_back(keyOf(key)); }
        void delayOpenHowTo() override { howToAsked = true; }
    };

    void begin(const EpisodeState& from);
    void step();
    Outcome runOn(int ticks);

    int maxTicks;
    std::vector<std::string> lines;
    Log log;
    NoAudio audio;
    NotingHost host;
    EpisodeMachine m;
    std::vector<std::string> wiringFailure;
    int longestClip = 0;
    bool clipChange = false;
    std::vector<bool> watched;
    std::size_t tried = 0;
};

// The first object of each frame's hotspot list that is not on that frame, by frame; empty where wiring
// succeeds.
std::vector<std::string> failingWiring(const PackageContent& content);

}  // namespace mirlox::episode_search
