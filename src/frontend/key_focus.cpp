/*
 * Holds the focus as a weak reference and checks it against the caller's target list at each move,
 * so an object that is gone or no longer a target counts as no focus. Tab walks a sorted order of
 * rows, while arrow keys and the gamepad compare centres from the focused target. Both of those
 * fall back to a forward step when nothing is focused.
 */
#include "key_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace mirlox {

namespace {

double centreX(const Rect& r) { return r.x + r.w / 2; }
double centreY(const Rect& r) { return r.y + r.h / 2; }

const TapTarget* find(const std::vector<TapTarget>& targets, const DisplayObject* object) {
    for (auto& t : targets)
        if (t.object == object) return &t;
    return nullptr;
}

}  // namespace

// The lock ends with this call, so the pointer returned owns nothing.
DisplayObject* KeyFocus::current(const std::vector<TapTarget>& targets) const {
    auto held = focused.lock();
    return held && find(targets, held.get()) ? held.get() : nullptr;
}

std::vector<const TapTarget*> readingOrder(const std::vector<TapTarget>& targets) {
    std::vector<const TapTarget*> order;
    for (auto& t : targets) order.push_back(&t);
    double row =
        std::numeric_limits<double>::max();  // targets in one band of the smallest height share a row
    // At least 1, so a flat box cannot cause a division by zero below. With a smallest height of
    // 40, centres at 45 and 75 share row 1, and 85 falls in row 2.
    for (auto& t : targets) row = std::min(row, std::max(1.0, t.box.h));
    auto key = [&](const TapTarget* t) {
        return std::pair(std::floor(centreY(t->box) / row), centreX(t->box));
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](const TapTarget* a, const TapTarget* b) { return key(a) < key(b); });
    return order;
}

void KeyFocus::step(const std::vector<TapTarget>& targets, bool forward) {
    if (targets.empty()) return;
    std::vector<const TapTarget*> order = readingOrder(targets);
    DisplayObject* now = current(targets);
    auto at = std::find_if(order.begin(), order.end(), [&](const TapTarget* t) { return t->object == now; });
    std::size_t n = order.size(), i;
    // Without a focus, forward starts at the first target and back at the last. Otherwise adding n
    // - 1 steps back without the unsigned index going below zero: from 0 of 4, (0 + 3) % 4 = 3.
    if (at == order.end())
        i = forward ? 0 : n - 1;
    else
        i = (static_cast<std::size_t>(at - order.begin()) + (forward ? 1 : n - 1)) % n;
    focused = order[i]->object->weak_from_this();
}

const TapTarget* nearestToward(const std::vector<TapTarget>& targets, const TapTarget& from, double dx,
                               double dy) {
    double length = std::hypot(dx, dy);
    if (length == 0) return nullptr;
    double fx = centreX(from.box), fy = centreY(from.box);
    const TapTarget* best = nullptr;
    double bestDistance = std::numeric_limits<double>::max();
    for (auto& t : targets) {
        if (&t == &from || t.object == from.object) continue;
        double ox = centreX(t.box) - fx, oy = centreY(t.box) - fy, distance = std::hypot(ox, oy);
        // A target on the same centre has no direction, and the cosine below would divide by zero.
        if (distance == 0) continue;
        // within 45 degrees: the cosine of the angle to the push is at least that of 45 degrees
        if ((ox * dx + oy * dy) / (distance * length) < std::sqrt(0.5) - 1e-9) continue;
        if (distance < bestDistance) bestDistance = distance, best = &t;
    }
    return best;
}

void KeyFocus::aim(const std::vector<TapTarget>& targets, double dx, double dy) {
    const TapTarget* from = find(targets, current(targets));
    if (!from) {
        step(targets, true);
        return;
    }
    // With nothing inside the cone the focus stays where it is.
    if (const TapTarget* to = nearestToward(targets, *from, dx, dy)) focused = to->object->weak_from_this();
}

void KeyFocus::move(const std::vector<TapTarget>& targets, int dx, int dy) {
    const TapTarget* from = find(targets, current(targets));
    if (!from) {
        step(targets, true);
        return;
    }
    double fx = centreX(from->box), fy = centreY(from->box);
    const TapTarget* best = nullptr;
    double bestCost = std::numeric_limits<double>::max();
    for (auto& t : targets) {
        if (&t == from) continue;
        double ox = centreX(t.box) - fx, oy = centreY(t.box) - fy;
        double along = ox * dx + oy * dy;  // how far that way
        if (along <= 0) continue;
        double across = std::abs(ox * dy) + std::abs(oy * dx);
        // Pushing right, a target 100 ahead and 40 off costs 180 and loses to one 150 straight
        // ahead; on equal cost the earlier in the list wins.
        double cost = along + 2 * across;  // straight ahead before off to the side
        if (cost < bestCost) bestCost = cost, best = &t;
    }
    if (best) focused = best->object->weak_from_this();
}

}  // namespace mirlox
