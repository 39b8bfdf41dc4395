#pragma once
// The episode runtime on the value: frames and their scripts, the lifecycle, the frame watcher, the click
// dispatcher, pickups, save and restore, and episode sound. See episode_timeline.h for how it is shown.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "content_index.h"
#include "episode_state.h"
#include "host.h"
#include "package.h"
#include "platform/audio/audio.h"
#include "platform/log.h"
#include "platform/store/store.h"

namespace mirlox {

// A rule that cannot be carried out (an object that is not on the frame, a frame off the timeline). It ends
// the script, click or handler it happens in, which logs it.
struct RuleFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class EpisodeMachine {
  public:
    // `stores` may be nullptr: the episode then keeps nothing (a fresh start every play).
    EpisodeMachine(PackageContent content, Log& log, Audio& audio, Stores* stores);

    EpisodeState state;        // the whole mutable state: copy it, assign it back, compare it
    Host* gameRoot = nullptr;  // set by run

    const PackageContent& content() const { return package; }
    const ContentIndex& index() const { return tables; }
    std::string_view objectName(ObjId object) const { return package.names.objects[object].name; }
    std::optional<ObjId> objectNamed(std::string_view name) const;

    // Lifecycle: placement on and removal from the screen, run by the host, one tick.
    void onAdded();
    void onRemoved();
    void run(Host& host, std::string_view customstart);
    void tick();  // the playhead moves one frame if playing, then the frame watcher runs while on the screen

    // A tap on an object: its handlers run in the order they were attached. A tap on an object that is not
    // shown does nothing.
    void tap(ObjId object);
    // Ticks until the timeline stands on a frame the watcher has handled; false if it does not within
    // `maxTicks`.
    bool settle(int maxTicks = 10000);
    bool atRest() const { return !state.playing && state.frame != 0 && state.wasFrame == state.frame; }
    EpisodeView view() const;

    // Sound.
    void setSnd(std::string_view what, double value);
    void playSound(Cue cue);
    void playSound(std::string_view cueName);  // an unknown name is logged and ignored
    ChannelId musicChannel() const { return channel; }
    ChannelId effectsChannel() const { return channel2; }
    ChannelId ambienceChannel() const { return channel3; }
    // The area whose scene or hotspot rules hold `frame`, by its place in the package's list; -1 for none.
    int areaOf(int frame) const;

    // The store: the saved-state list and the frame. An error names what kept the store as it was.
    std::optional<std::string> writeSO();
    void keepPlay();  // writeSO while a play runs on the screen; a failure is logged

    // Timeline control, as rules use it.
    void play() { state.playing = true; }
    void stop() { state.playing = false; }
    void playFrom(int frame);

    // What rules read and change; each fails with RuleFailure when the object is not on the frame.
    bool flag(FlagId f) const { return state.flags[f]; }
    void setFlag(FlagId f, bool value) { state.flags[f] = value; }
    bool exists(ObjId object) const { return state.objects[object].live; }
    bool shown(ObjId object) const;
    void setShown(ObjId object, bool visible);
    void attachPickup(ObjId object);
    void achieve(Achievement key);  // a failure of the report is logged and ignored
    void finished();
    void delayOpenHowTo();

    // The steps the watcher and the dispatcher take, public for tests and tools.
    std::optional<std::string> doFrame(int frame);
    void onEf();
    void onClick(ObjId object);

  private:
    void enter(int frame);
    void runScript(int frame);
    void loadedScript();
    void initScript();
    void restore(Store* store, int start);
    void setUpSound();
    void followArea(int frame);  // the ambience of the area of `frame`, where it has one
    void runEffects(rules::Effects effects);
    void runThen(const rules::Then& then);
    void runCase(const rules::HotspotRule& rule);
    void runPickup(ObjId object);
    void detach(ObjId object);
    void placeNestedClips(ObjId object);
    void advanceNestedClips();
    void showClipFrame(std::size_t clip, int frame);
    ObjectState& live(ObjId object);
    const ObjectState& live(ObjId object) const;

    PackageContent package;
    ContentIndex tables;
    Log& log;
    Audio& audio;
    Stores* stores;
    Store* mySO = nullptr;
    // What writeSO last put in the store, and the store's change count after it.
    struct Written {
        const Store* store = nullptr;
        std::uint64_t changes = 0;
        int frame = 0;
        std::vector<char> values, scratch;  // the saved names' values; the next autosave's, made in place
    } written;
    ChannelId channel = 0;                 // music
    ChannelId channel2 = 0;                // the effect started last
    ChannelId channel3 = 0;                // the ambience of the area in view
    int areaHeard = -1;                    // the area whose ambience plays
    std::vector<int> areaOfFrame;          // by frame: the area of its rules, or -1
    int depth = 0;                         // frame entries inside one another
    std::vector<std::int8_t> placementOn;  // by frame, then object: the placement that holds it there, or -1
    std::vector<int> rowOf;                // by frame: frames with the same placements share the number
    std::vector<std::vector<ObjId>> placedOnRow;  // by that number: the objects placed, in object order
    std::uint64_t entries = 0;                    // frame entries so far
    bool offRow = false;  // what lives is not what the frame places (a clip jumped while objects were made)
};

}  // namespace mirlox
