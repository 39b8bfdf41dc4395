/*
 * Translates pointer and key events into presses, releases, taps and button highlights on the
 * stage. A press remembers its object, and the next release is checked against it; a press on an
 * empty spot starts a timed hold instead, which takes effect when passTime is called at or after
 * its due time. Remembered objects are held weakly, so they may disappear between events.
 */
#include "stage_input.h"

#include <cmath>

#include "platform/display/button.h"
#include "tap_targets.h"

namespace mirlox {

namespace {

StateButton* buttonOf(DisplayObject* o) {
    for (; o; o = o->parent())
        if (auto* b = dynamic_cast<StateButton*>(o)) return b;
    return nullptr;
}

}  // namespace

void StageInput::hover(DisplayObject* under) {
    StateButton* now = buttonOf(under);
    auto before = hovered.lock();
    if (before.get() != now) {
        // A button goes back to Up only from Over, so one that has meanwhile taken another state
        // keeps it.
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
    DisplayObject* t = targetAt(stage, x, y);
    if (t && !tappable(*t)) {
        bool listened = false;
        for (DisplayObject* o = t; o && !listened; o = o->parent()) listened = tappable(*o);
        if (!listened) t = nullptr;  // something drawn but not a control: an empty spot to the player
    }
    if (!t) {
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
    // Locking keeps the pressed object alive to the end of this call, whatever the release does to
    // the stage.
    auto pressed = pressedObject.lock();
    pressedObject.reset();
    if (pressed) {
        DisplayObject* under = targetAt(stage, x, y);
        if (under) stage.release(*under);  // a tap only when it is the object pressed
        if (under != pressed.get()) pressed->onReleaseState();
    }
    hover(touch ? nullptr : targetAt(stage, x, y));
}

bool StageInput::pointerMoved(int x, int y, bool touch) {
    // Checked before the touch test below, so a finger's drag cancels a pending hold too.
    if (holdDue >= 0 && std::hypot(x - holdX, y - holdY) > minTapPixels(stage) / 2)
        holdDue = -1;  // a drag, not a hold
    if (touch || pointerHeld) return false;
    hover(targetAt(stage, x, y));
    return true;
}

bool StageInput::click(int x, int y, double now) {
    bool reached = false;
    // Worked out before the press, which may change what lies under the point.
    if (DisplayObject* t = targetAt(stage, x, y))
        for (DisplayObject* o = t; o && !reached; o = o->parent()) reached = tappable(*o);
    pointerDown(x, y, now);
    pointerUp(x, y, true);
    return reached;
}

void StageInput::passTime(double now) {
    if (holdDue >= 0 && now >= holdDue) {
        holdDue = -1;
        // Once set, this lasts until pointerUp: moving no longer cancels it, because holdDue is
        // already -1. A press at 10.0 s comes due at 10.5.
        holding = pointerHeld;
    }
}

void StageInput::key(StageKey key) {
    // Rebuilt for each key, because an earlier tap may have changed what can be reached.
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
            if (DisplayObject* f = focus.current(targets)) stage.tap(*f);
            break;
    }
}

Rect StageInput::focusBox() {
    auto targets = reachableTargets(stage);
    Rect box;
    if (DisplayObject* f = focus.current(targets))
        for (auto& t : targets)
            if (t.object == f) box = t.box;
    return box;
}

}  // namespace mirlox
