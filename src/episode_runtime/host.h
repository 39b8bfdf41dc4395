#pragma once
// The contract between the shell and an episode package: what each side may ask of the other.
// The shell includes only this header of the episode runtime; an episode never includes the shell.
#include <memory>
#include <string>
#include <vector>

#include "achievements.h"
#include "platform/audio/audio.h"
#include "platform/display/clip.h"
#include "platform/log.h"
#include "platform/packages/module_abi.h"
#include "platform/store/store.h"

namespace mirlox {

class PackageLoader;

// What an episode asks of the shell that runs it.
class Host {
  public:
    virtual ~Host() = default;
    virtual bool loadSave() const = 0;    // resume the stored play-through (true) or start anew
    virtual int soundVolume() const = 0;  // the shell's switches, 0 or 1
    virtual int musicVolume() const = 0;
    virtual void finished() = 0;  // the episode reached its finish frame
    virtual void getAchi(Achievement key) = 0;
    virtual void delayOpenHowTo() = 0;  // episode 1, at the end of its introduction
};

// What the headless runner and the window read of the episode on the screen.
struct EpisodeView {
    int frame = 0;
    bool playing = false;
    std::vector<std::string> tappable;  // visible wired objects, in the order they were wired
    std::vector<std::string> held;      // visible inventory slots
    bool atRest = false;                // standing on a frame the frame watcher has handled
};

// The in-game walkthrough's answer: the next step on a shortest way to the finish.
struct EpisodeHint {
    // none: no episode to play, it is finished, or no way is left; unknown: no answer could be worked out
    // here
    enum class Kind { none, tap, wait, unknown };
    Kind kind = Kind::none;
    std::string object;  // tap: the object's name, as a scripted tap names it
    int taps = 0;        // taps left to the finish
};

// What the shell asks of an episode package's top-level timeline.
class Episode {
  public:
    virtual ~Episode() = default;
    // The display object the shell puts into its holder; placing it there is the episode's placement.
    virtual std::shared_ptr<Clip> timeline() = 0;
    virtual void run(Host& host, const std::string& customstart) = 0;
    virtual void setSnd(const std::string& what, double value) = 0;
    // Writes the play-through as it stands (the shell calls it on focus loss, before it silences the
    // episode).
    virtual void writeSO() = 0;
    virtual EpisodeView view() const = 0;
    // The walkthrough: works the next step out from the state now, without holding up a tick, and marks it
    // on the scene until the next tap. An episode without one does nothing.
    virtual void showHint() {}
    virtual EpisodeHint hintNow() { return {}; }  // the same answer at once, for scripted play
    virtual bool hintPending() const { return false; }
    virtual bool hintWorking() const { return false; }  // work for it runs off the main thread now
};

// What a package module is given of the platform: the log, the audio and the stores, nothing more.
struct EpisodeContext {
    Log& log;
    Audio& audio;
    Stores& stores;
    PackageLoader* files = nullptr;  // the data files beside the packages (the walkthrough's way files)
};

// ModuleInfo::create receives an EpisodeContext* as its context and returns an Episode*.
inline Episode* createEpisode(const ModuleInfo& info, EpisodeContext context) {
    return static_cast<Episode*>(info.create(&context));
}

}  // namespace mirlox
