#pragma once
// The player's pointer and keys on the stage, whatever delivers them: a press reaches what the hit testing
// finds, a release there taps it, a hover lights a button up, a hold on an empty spot asks for fast play, and
// the keyboard's focus moves over the tap targets and taps the focused one. It also says where a picture
// names itself (under the resting mouse, or a held item just tapped) and whether the pointer is over a
// target.
#include <memory>
#include <optional>

#include "key_focus.h"
#include "platform/display/stage.h"

namespace mirlox {

// What a key does on the stage; the front end maps its own key codes to these.
enum class StageKey { Next, Previous, Left, Right, Up, Down, Tap };

class StageInput {
  public:
    static constexpr double longPress = 0.5;  // seconds of holding an empty spot that start fast play
    static constexpr double tapNaming = 2;    // seconds a held item tapped by a finger shows its name

    explicit StageInput(Stage& stage) : stage(stage) {}

    // Pointer at window pixel (x, y); `now` in seconds on any steady clock. A touch never hovers. Down and
    // moved say whether the picture may have changed (something pressed, something hovered).
    bool pointerDown(int x, int y, double now);
    void pointerUp(int x, int y, bool touch);
    bool pointerMoved(int x, int y, bool touch);
    // The pointer left the window.
    void pointerLeft();
    // A press and release at (x, y), as a touch; false when nothing there takes taps.
    bool click(int x, int y, double now);
    void key(StageKey key);
    // A screen reader or a gamepad chose `object`: the keyboard's focus moves there.
    void focusOn(DisplayObject& object) { focus.focusOn(object); }
    // A gamepad's D-pad or stick pushed toward (dx, dy): the focus goes to the nearest target that way.
    void aim(double dx, double dy) { focus.aim(reachableTargets(stage), dx, dy); }
    // The focused target; nullptr when nothing is focused.
    DisplayObject* focused() { return focus.current(reachableTargets(stage)); }

    // A pending hold turns into fast play once it is due; -1 when none is pending.
    double longPressDue() const { return holdDue; }
    void passTime(double now);
    bool longPressing() const { return holding; }
    // The focused target's box in pixels; empty when nothing is focused.
    Rect focusBox();

    struct Point {
        double x, y;
    };
    // Where the picture there says its name at `now`: where the mouse rests, or for `tapNaming` seconds from
    // its press where a finger tapped a held item (a finger cannot hover). None when no name is asked for.
    std::optional<Point> namingPoint(double now) const;
    // The mouse rests over something a press there would reach: the pointer shows a hand. Never for a touch.
    bool pointingAtTarget();
    // A press at (x, y) reaches something that takes taps, or an ancestor of it does.
    bool reachesTarget(int x, int y);

  private:
    void hover(DisplayObject* under);

    Stage& stage;
    std::weak_ptr<DisplayObject> pressedObject, hovered;
    bool pointerHeld = false;
    double holdDue = -1;
    int holdX = 0, holdY = 0;
    bool holding = false;
    double pressedAt = 0;
    std::optional<Point> mouse;   // where the mouse is, while it is in the window
    std::optional<Point> tapped;  // where a finger last tapped a held item, named until `namedUntil`
    double namedUntil = 0;
    KeyFocus focus;
};

}  // namespace mirlox
