/*
 * Turns pad events into taps and focus moves on the stage input, or into the owner's callbacks;
 * shoulder buttons only change the count that fast() reads.
 */
#include "gamepad_input.h"

#include <algorithm>
#include <cmath>

namespace mirlox {

bool GamepadInput::button(PadButton button, bool down) {
    if (button == PadButton::leftShoulder || button == PadButton::rightShoulder) {
        // Counted, so releasing one shoulder while the other is held keeps fast play on; the floor
        // of 0 absorbs a release arriving after letGo().
        shoulders = down ? shoulders + 1 : std::max(0, shoulders - 1);
        return false;
    }
    if (!down) return false;
    switch (button) {
        case PadButton::a:
            input.key(StageKey::Tap);
            break;
        case PadButton::b:
            if (actions.back) actions.back();
            break;
        case PadButton::start:
            if (actions.options) actions.options();
            break;
        case PadButton::up:
            input.aim(0, -1);
            break;
        case PadButton::down:
            input.aim(0, 1);
            break;
        case PadButton::left:
            input.aim(-1, 0);
            break;
        case PadButton::right:
            input.aim(1, 0);
            break;
        default:
            return false;
    }
    return true;
}

bool GamepadInput::stick(double x, double y) {
    double out = std::hypot(x, y);
    if (stickOut) {
        // After a push at 0.7, a stick at 0.5 still counts as out; at 0.3 or less it can push
        // again.
        stickOut = out > released;
        return false;
    }
    if (out < pushed) return false;
    stickOut = true;
    input.aim(x, y);
    return true;
}

}  // namespace mirlox
