#pragma once
// The game on the page's canvas: the page's animation frames move the clock and draw, and its pointer and
// key events reach the stage through the same input rules as the desktop window's.
#include <cstdint>
#include <functional>
#include <string_view>

#include "canvas_painter.h"
#include "frontend/accessible_screen.h"
#include "frontend/gamepad_input.h"
#include "frontend/loop_boxes.h"
#include "frontend/role_drawing.h"
#include "frontend/screen_description.h"
#include "frontend/stage_input.h"
#include "frontend/tick_pacer.h"
#include "platform/display/stage.h"
#include "platform/time/clock.h"

namespace mirlox {

class PageFrontEnd {
  public:
    static constexpr int fastRate = 8;  // ticks per tick interval while fast play is held

    // `tick` moves the game by one tick; `art` (kept by the caller) gives the pictures.
    PageFrontEnd(Stage& stage, const Clock& clock, std::function<void()> tick, const ArtBook* art = nullptr);

    // The canvas is `width` by `height` device pixels.
    void resize(int width, int height, double pixelsPerCss = 1, bool touchFirst = false);
    // Real time starts moving the clock at `now` (seconds).
    void startClock(double now);
    // One animation frame at `now`: the ticks that came due, then the picture if it changed.
    void frame(double now);
    // Draws the picture at `now` if it changed, without moving time (while scripted play moves the clock).
    void drawIfChanged(double now);

    bool pointerDown(int x, int y, double now);
    void pointerUp(int x, int y, bool touch);
    void pointerMoved(int x, int y, bool touch);
    void pointerLeft();
    void key(StageKey key);
    void fastKey(bool down) { spaceHeld = down; }
    // A gamepad of the browser's Gamepad API: its buttons, its left stick, and what B and Start do.
    void padButton(PadButton button, bool down);
    void padStick(double x, double y);
    void padActions(PadActions actions) { pad.setActions(std::move(actions)); }
    // A press and release at (x, y), as a touch; false when nothing there takes taps.
    bool click(int x, int y, double now);

    // The path the keyboard's (and a gamepad's) focus is on; empty when nothing is focused.
    std::string focusedPath();
    // The accessible layer's control at `path` takes the focus, and a tap when `tap`; false when no control
    // is there.
    bool reach(std::string_view path, bool tap);
    // The accessible layer of what the canvas shows now (toJson of accessible_screen.h), with the lines to
    // say since the last call and the path the keyboard's focus is on ("focus", null when none).
    nlohmann::ordered_json accessible();

    // What the canvas shows now, in canvas pixels.
    ScreenDescription describe() { return describeScreen(stage, painter, drawExtras()); }

    // Presses that reached the stage from the page's pointer (tests check that one touch is one press).
    int presses() const { return pressCount; }
    bool fast() const { return spaceHeld || pad.fast() || input.longPressing(); }
    // The mouse rests on something a press would reach: the page shows the hand pointer.
    bool hand() const { return overTarget; }

  private:
    void draw(bool always);
    DrawExtras
    drawExtras();  // the clock, the focus, the pictures and the name under the pointer as drawn now

    Stage& stage;
    const Clock& clock;
    std::function<void()> tick;
    const ArtBook* art;
    CanvasPainter painter;
    StageInput input;
    GamepadInput pad{input, {}};
    TickPacer pacer;
    bool clockRunning = false;
    bool spaceHeld = false;
    bool dirty = true;
    int pressCount = 0;
    double lastNow = 0;  // the page's time at its last frame or press, in seconds
    bool overTarget = false;
    std::uint64_t lastPicture = 0;
    LoopBoxes shownLoops;  // the loops of life as the canvas shows them
    Announcer announcer;
};

}  // namespace mirlox
