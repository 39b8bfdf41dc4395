#pragma once
// What dresses an episode's clip for the screen: the parts drawn around the episode's objects, and where and
// how each object is drawn. The timeline only asks for it; the look that answers lives outside the runtime.
#include <memory>
#include <span>
#include <vector>

#include "episode_machine.h"
#include "platform/display/display_object.h"

namespace mirlox {

// What the walkthrough marks on the scene; the default marks nothing.
struct HintMark {
    EpisodeHint::Kind kind = EpisodeHint::Kind::none;
    ObjId object = 0;       // tap: the object to tap next
    int taps = 0;           // taps left to the end
    bool answered = false;  // the player asked and this is the answer: a none says no way is left
    bool howFar = false;    // the player asked how far it is: the taps left are shown too
    bool working = false;   // the player asked and the answer is still being worked out
    friend bool operator==(const HintMark&, const HintMark&) = default;
};

class TimelineDressing {
  public:
    virtual ~TimelineDressing() = default;
    // Drawn beneath the episode's objects, and above them; asked once, when the dressing is put on.
    virtual std::vector<std::shared_ptr<DisplayObject>> beneath() const = 0;
    virtual std::vector<std::shared_ptr<DisplayObject>> above() const = 0;
    // A tap or a host call: what the timeline plays next is a run of its own.
    virtual void interrupted() {}
    // The object a player's tap reached, told before the dress that shows what the tap did.
    virtual void tapped(ObjId /*object*/) {}
    // After every change of the value: places, shows and labels the shapes of the live objects (by object;
    // null for an object that is not live) and the parts around them.
    virtual void dress(const EpisodeMachine& m, std::span<const std::shared_ptr<DisplayObject>> shapes) = 0;
    // Something of the dressing's own moves (words shown for a moment, an item on its way to the strip): it
    // is dressed again on every tick while this holds, even when the episode's value stands still.
    virtual bool moving() const { return false; }
    // A tick on which nothing changed: time to work ahead, a little at a time.
    virtual void idle(const EpisodeMachine& m) { (void)m; }
    // The walkthrough's next step to mark from the next dress on: a tap on `object` or a wait, with the taps
    // left to the end; an empty mark takes it away. A dressing without a mark shows nothing.
    virtual void markStep(const HintMark& /*mark*/) {}
};

}  // namespace mirlox
