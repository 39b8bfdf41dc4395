#pragma once
// EpisodeTimeline: the top-level object of an episode package, as the shell hosts it.
//
// How it is built: the runtime keeps the whole episode in one plain value (EpisodeState: playhead, playing,
// flags, the live named objects with their visibility and wiring, wasFrame, tik, levels) and implements the
// timeline's frame semantics on that value itself (EpisodeMachine), with the platform Clip's rules: a frame
// script runs on every entry, a jump runs the target's script inside the jump, a jump to the frame already
// shown runs none, objects are made afresh when the playhead enters their range from outside and kept while
// it stays inside. The rules are immutable tables (rules.h) acting on the value through EpisodeFacade; the
// host, the audio, the log and the store are the only ways out.
//
// The Clip that timeline() returns is a projection of the value: a stopped clip standing on the value's frame
// whose children are the live named objects (state buttons for hotspots), mirrored after every tick, tap and
// host call. Placement of that clip drives onAdded/onRemoved, the stage's tick drives the machine while it is
// on the screen (off the screen the timeline does not play), and a tap on a wired child reaches the object's
// handlers. How the objects are drawn, and what is drawn around them, is the dressing's
// (timeline_dressing.h), which the package's module gives the timeline; without one the objects stand
// undressed. Tools and tests that want no display work on EpisodeMachine and copies of its state.
#include <memory>
#include <string>
#include <vector>

#include "episode_machine.h"
#include "host.h"
#include "timeline_dressing.h"

namespace mirlox {

class EpisodeTimeline : public Episode {
  public:
    EpisodeTimeline(PackageContent content, const EpisodeContext& context);
    ~EpisodeTimeline() override;
    EpisodeTimeline(const EpisodeTimeline&) = delete;
    EpisodeTimeline& operator=(const EpisodeTimeline&) = delete;

    std::shared_ptr<Clip> timeline() override { return clip; }
    void run(Host& host, const std::string& customstart) override;
    void setSnd(const std::string& what, double value) override;
    void writeSO() override { m.keepPlay(); }
    EpisodeView view() const override { return m.view(); }

    EpisodeMachine& machine() { return m; }
    const EpisodeMachine& machine() const { return m; }
    // Shows the value again; call it after changing machine() directly while the clip is on the screen.
    void mirror();
    // Dresses the clip with `look` from now on, and shows the value in it.
    void dressWith(std::unique_ptr<TimelineDressing> look);

    // The walkthrough's next step, handed to the dressing to mark on the scene; an empty mark takes it away.
    void setMark(const HintMark& mark);
    const HintMark& markOnScene() const { return markShown; }

  protected:
    virtual void ticked() {}        // after each tick on the screen
    virtual void playerTapped() {}  // before a player's tap reaches the episode

  private:
    void startTicks();
    void stopTicks();
    void onTapped(ObjId object);

    EpisodeMachine m;
    std::shared_ptr<Clip> clip;
    std::vector<std::shared_ptr<DisplayObject>> shapes;  // by object, made on first need
    std::unique_ptr<TimelineDressing> dressing;
    std::vector<std::shared_ptr<DisplayObject>> beneath, above;  // the dressing's parts around the objects
    Stage* tickingOn = nullptr;
    std::string tickKey;
    EpisodeState mirrored;                   // the value as the last mirror() showed it
    std::vector<char> wiredNow, wiredShown;  // by object: wired in the value, and as its shape was last shown
    bool mirroredOnce = false;
    HintMark markShown;  // the walkthrough's step as the dressing was last given it
};

}  // namespace mirlox
