/*
 * Runs the game from the page's animation frames and input events. Input goes to the stage through
 * StageInput or the gamepad and marks the picture dirty; the next frame() runs the ticks that are
 * due and calls draw(). That lays the stage out, reduces it to a hash and a set of loop boxes, and
 * compares both with what was last painted. It then paints everything, only the area the loops
 * touched, or nothing.
 */
#include "page_front_end.h"

#include <emscripten.h>

namespace {
EM_JS(void, jsClipTo, (double x, double y, double w, double h), { Module.mirloxPage.canvas.clipTo(x, y, w, h); });
EM_JS(void, jsUnclip, (), { Module.mirloxPage.canvas.unclip(); });
}  // namespace

namespace mirlox {

PageFrontEnd::PageFrontEnd(Stage& stage, const Clock& clock, std::function<void()> tick, const ArtBook* art)
    : stage(stage), clock(clock), tick(std::move(tick)), art(art), input(stage), pacer(clock.tickRate()) {}

void PageFrontEnd::resize(int width, int height, double pixelsPerCss, bool touchFirst) {
    if (width <= 0 || height <= 0) return;
    // Compared before the stage's fields are overwritten below, or a change of scale or device
    // would go unnoticed.
    bool sized = pixelsPerCss > 0 && (pixelsPerCss != stage.pixelsPerCss || touchFirst != stage.touchFirst);
    if (pixelsPerCss > 0) stage.pixelsPerCss = pixelsPerCss;
    stage.touchFirst = touchFirst;
    // the screen's edges are placed again for a finger when the device changes, even at the same pixels
    if (sized || width != stage.pixelWidth() || height != stage.pixelHeight()) stage.resize(width, height);
    dirty = true;
    // Browsers wipe a canvas when its size is set, so an unchanged hash must not stop this paint.
    draw(true);
}

void PageFrontEnd::startClock(double now) {
    pacer.start(now);
    clockRunning = true;
}

void PageFrontEnd::frame(double now) {
    lastNow = now;
    input.passTime(now);
    // Until startClock() no ticks run, though input time still passes and drawing goes on. In fast
    // play 2 due ticks become 16.
    int n = clockRunning ? pacer.due(now) * (fast() ? fastRate : 1) : 0;
    for (int i = 0; i < n; ++i) tick();
    if (n > 0 || dirty || painter.picturesArrived()) draw(false);
}

void PageFrontEnd::drawIfChanged(double now) {
    lastNow = now;
    draw(false);
}

DrawExtras PageFrontEnd::drawExtras() {
    DrawExtras extras;
    extras.ticks = clock.ticks();
    extras.focusBox = input.focusBox();
    extras.art = art;
    if (auto named = input.namingPoint(lastNow)) {
        extras.pointerX = named->x;
        extras.pointerY = named->y;
    }
    return extras;
}

void PageFrontEnd::draw(bool always) {
    DrawExtras extras = drawExtras();
    Layout layout = layOut(stage, painter);
    overTarget = input.pointingAtTarget();  // what is under a resting mouse may have moved
    // loopsOf() fills `still` with a value for the picture apart from the loops, so a loop's step
    // alone leaves the hash as it was.
    std::uint64_t still = 0;
    LoopBoxes loops = loopsOf(layout, still);
    // The factor tells swapped coordinates apart: (1, 2) gives 15 and (2, 1) gives 9.
    std::uint64_t picture = still ^ std::hash<double>{}(extras.focusBox.x + extras.focusBox.y * 7);
    picture ^= std::hash<double>{}(extras.pointerX * 3 + extras.pointerY * 10007);
    for (auto& s : layout.shapes)
        if (s.role == Role::Indicator)
            picture ^= static_cast<std::uint64_t>(extras.ticks) * 0x9E3779B97F4A7C15ull;
    dirty = false;
    // the same picture is on the canvas already, unless a picture it showed plain has loaded since
    const bool same = !always && picture == lastPicture && !painter.picturesArrived();
    if (same && loops == shownLoops) return;
    // With a different number of loops the boxes can't be paired, so the whole canvas is painted
    // below.
    if (same && loops.boxes.size() == shownLoops.boxes.size()) {
        // only a loop of life took a step: the canvas is drawn again where it stood and stands
        const Rect box = changedBy(shownLoops, loops, layout.width, layout.height);
        shownLoops = std::move(loops);
        if (box.empty()) return;
        painter.framePainted();
        // The whole frame is drawn again, but the clip limits it to the changed box. Without
        // jsUnclip() afterwards, later full paints would be cut to that box too.
        jsClipTo(box.x, box.y, box.w, box.h);
        drawFrame(painter, layout, extras);
        jsUnclip();
        return;
    }
    painter.framePainted();
    drawFrame(painter, layout, extras);
    // Only a full paint stores the hash; the clipped path is reached only when it is equal
    // already.
    lastPicture = picture;
    shownLoops = std::move(loops);
}

bool PageFrontEnd::pointerDown(int x, int y, double now) {
    lastNow = now;
    ++pressCount;
    bool changed = input.pointerDown(x, y, now);
    // Keeps a mark set earlier, so a press that changes nothing can't cancel a pending redraw.
    dirty = dirty || changed;
    return changed;
}

void PageFrontEnd::pointerUp(int x, int y, bool touch) {
    input.pointerUp(x, y, touch);
    dirty = true;
}

void PageFrontEnd::pointerMoved(int x, int y, bool touch) {
    if (input.pointerMoved(x, y, touch)) dirty = true;
    overTarget = input.pointingAtTarget();
}

void PageFrontEnd::pointerLeft() {
    input.pointerLeft();
    overTarget = false;
    dirty = true;
}

void PageFrontEnd::key(StageKey k) {
    input.key(k);
    dirty = true;
}

bool PageFrontEnd::reach(std::string_view path, bool tap) {
    DisplayObject* object = stage.findPath(path);
    if (!object) return false;
    // Focus must move first, because the tap is sent as a key and carries no position.
    input.focusOn(*object);
    if (tap) input.key(StageKey::Tap);
    dirty = true;
    return true;
}

nlohmann::ordered_json PageFrontEnd::accessible() {
    ScreenDescription d = describe();
    AccessibleScreen screen = accessibleScreen(stage, d);
    // The announcer moves on with each call, so calling accessible() an extra time uses up lines
    // that were still to be said.
    nlohmann::ordered_json j = toJson(screen, announcer.next(d, screen));
    std::string focused = focusedPath();
    // A default-built json value is null, which keeps "no focus" distinct from an empty path.
    j["focus"] = focused.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(focused);
    return j;
}

std::string PageFrontEnd::focusedPath() {
    DisplayObject* focused = input.focused();
    return focused ? stage.pathOf(*focused) : std::string();
}

void PageFrontEnd::padButton(PadButton button, bool down) {
    if (pad.button(button, down)) dirty = true;
}

void PageFrontEnd::padStick(double x, double y) {
    if (pad.stick(x, y)) dirty = true;
}

bool PageFrontEnd::click(int x, int y, double now) {
    lastNow = now;
    bool reached = input.click(x, y, now);
    // Set even when nothing was reached; unlike pointerDown(), a click doesn't add to pressCount.
    dirty = true;
    return reached;
}

}  // namespace mirlox
