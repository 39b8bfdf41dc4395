/*
 * Turns pointer, touch and key events into presses, releases and taps on the stage, and keeps what
 * the player points at. A press stores its object, place and time, and the release reads them to
 * settle the tap, the hold and the naming of a held item, so each down needs its up. Mouse and
 * touch part ways at the release: a mouse leaves a position and a hover behind, a finger neither.
 * Objects are remembered by weak pointers, as they may go between events.
 */
#include "stage_input.h"

#include <cmath>

#include "layout.h"
#include "platform/display/button.h"
#include "tap_targets.h"

namespace mirlox {

namespace {

StateButton* buttonOf(DisplayObject* o) {
    for (; o; o = o->parent())
        if (auto* b = dynamic_cast<StateButton*>(o)) return b;
    return nullptr;
}

// Something drawn there takes taps, or a parent of it does; else it is an empty spot to the player.
bool listened(DisplayObject* o) {
    for (; o; o = o->parent())
        if (tappable(*o)) return true;
    return false;
}

bool heldItem(const DisplayObject* o) {
    for (; o; o = o->parent())
        if (roleOf(*o) == Role::Slot) return true;
    return false;
}

}  // namespace

void StageInput::hover(DisplayObject* under) {
    StateButton* now = buttonOf(under);
    auto before = hovered.lock();
    if (before.get() != now) {
        // Only a button still in Over is put back; one that has since moved to another state keeps
        // it.
        if (auto* b = dynamic_cast<StateButton*>(before.get()); b && b->state == StateButton::State::Over)
            b->state = StateButton::State::Up;
        hovered.reset();
    }
    if (now && now->state == StateButton::State::Up && tappable(*now)) {
        now->state = StateButton::State::Over;
        hovered = now->weak_from_this();
    }
}

bool StageInput::pointerDown(int x, int y, double now) {
    pointerHeld = true;
    holdX = x, holdY = y;
    pressedAt = now;
    DisplayObject* t = targetAt(stage, x, y);
    if (t && !listened(t)) t = nullptr;
    if (!t) {
        // The long press is timed only from an empty spot. A press on a target leaves through the
        // other path and sets no due time.
        holdDue = now + longPress;
        pressedObject.reset();
        return false;
    }
    pressedObject = t->weak_from_this();
    stage.press(*t);
    return true;
}

void StageInput::pointerUp(int x, int y, bool touch) {
    pointerHeld = false;
    holdDue = -1;
    holding = false;
    // The lock keeps the pressed object alive to the end of this call, whatever the release sets
    // off.
    auto pressed = pressedObject.lock();
    pressedObject.reset();
    DisplayObject* under = targetAt(stage, x, y);
    if (pressed) {
        if (under) stage.release(*under);  // a tap only when it is the object pressed
        // Lifted elsewhere, the pressed object is not the one given to release, so it is told to
        // let go itself.
        if (under != pressed.get()) pressed->onReleaseState();
    }
    if (touch) {
        mouse.reset();
        tapped.reset();
        // a held item need not take taps to be read: a finger that lifts where it pressed on one names it
        bool still = std::hypot(x - holdX, y - holdY) <= minTapPixels(stage) / 2;
        if (still && heldItem(under)) {
            tapped = Point{static_cast<double>(x), static_cast<double>(y)};
            // Counted from the press, not the lift: a finger held longer than tapNaming names
            // nothing.
            namedUntil = pressedAt + tapNaming;
        }
    } else {
        mouse = Point{static_cast<double>(x), static_cast<double>(y)};
    }
    hover(touch ? nullptr : under);
}

bool StageInput::pointerMoved(int x, int y, bool touch) {
    if (holdDue >= 0 && std::hypot(x - holdX, y - holdY) > minTapPixels(stage) / 2)
        holdDue = -1;  // a drag, not a hold
    if (touch) {
        mouse.reset();
        return false;
    }
    mouse = Point{static_cast<double>(x), static_cast<double>(y)};  // the name under it follows it
    // Hover waits while the pointer is held, so dragging does not light up other buttons.
    if (!pointerHeld) hover(targetAt(stage, x, y));
    return true;
}

void StageInput::pointerLeft() {
    hover(nullptr);
    mouse.reset();
}

bool StageInput::reachesTarget(int x, int y) { return listened(targetAt(stage, x, y)); }

bool StageInput::click(int x, int y, double now) {
    // Asked before the tap, which may change what lies at that spot.
    bool reached = reachesTarget(x, y);
    pointerDown(x, y, now);
    pointerUp(x, y, true);
    return reached;
}

std::optional<StageInput::Point> StageInput::namingPoint(double now) const {
    // The mouse wins over a tap; a touch clears the mouse, so its tap can be seen here.
    if (mouse) return mouse;
    if (tapped && now < namedUntil) return tapped;
    return std::nullopt;
}

bool StageInput::pointingAtTarget() {
    return mouse && reachesTarget(static_cast<int>(mouse->x), static_cast<int>(mouse->y));
}

void StageInput::passTime(double now) {
    if (holdDue >= 0 && now >= holdDue) {
        // Cleared so the hold is raised once; `holding` then lasts until pointerUp.
        holdDue = -1;
        holding = pointerHeld;
    }
}

void StageInput::key(StageKey key) {
    // Gathered anew for each key, so the focus moves among what can be reached now.
    auto targets = reachableTargets(stage);
    switch (key) {
        case StageKey::Next:
            focus.step(targets, true);
            break;
        case StageKey::Previous:
            focus.step(targets, false);
            break;
        case StageKey::Left:
            focus.move(targets, -1, 0);
            break;
        case StageKey::Right:
            focus.move(targets, 1, 0);
            break;
        case StageKey::Up:
            focus.move(targets, 0, -1);
            break;
        case StageKey::Down:
            focus.move(targets, 0, 1);
            break;
        case StageKey::Tap:
            // With nothing focused the key does nothing. The tap goes straight to the stage and
            // leaves the pointer's press and hold alone.
            if (DisplayObject* f = focus.current(targets)) stage.tap(*f);
            break;
    }
}

Rect StageInput::focusBox() {
    auto targets = reachableTargets(stage);
    // Stays as built when nothing is focused.
    Rect box;
    if (DisplayObject* f = focus.current(targets))
        for (auto& t : targets)
            if (t.object == f) box = t.box;
    return box;
}

}  // namespace mirlox
