#pragma once
// A gamepad on the stage, whatever delivers it (SDL's game controllers, the browser's Gamepad API): the D-pad
// or the stick moves the focus to the nearest target that way, A taps it, B is the back key, Start the
// options button, and a shoulder button held is fast play.
#include <functional>

#include "stage_input.h"

namespace mirlox {

// The buttons the game answers, by where they sit on a standard pad.
enum class PadButton { a, b, start, leftShoulder, rightShoulder, up, down, left, right };

struct PadActions {
    std::function<void()> back;     // the device back key
    std::function<void()> options;  // the options button
};

class GamepadInput {
  public:
    static constexpr double pushed = 0.6;    // how far the stick goes before it is a push
    static constexpr double released = 0.3;  // and how near the middle it comes back before the next one

    GamepadInput(StageInput& input, PadActions actions) : input(input), actions(std::move(actions)) {}
    void setActions(PadActions given) { actions = std::move(given); }

    // Whether the picture may have changed.
    bool button(PadButton button, bool down);
    // The stick at (x, y), each from -1 to 1, down and right positive: one push a time it leaves the middle.
    bool stick(double x, double y);
    // A shoulder button is held.
    bool fast() const { return shoulders > 0; }
    // The pad went away: nothing of it stays held.
    void letGo() { shoulders = 0, stickOut = false; }

  private:
    StageInput& input;
    PadActions actions;
    int shoulders = 0;
    bool stickOut = false;
};

}  // namespace mirlox
