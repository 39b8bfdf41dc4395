#include "tap_targets.h"

#include <algorithm>
#include <cmath>

#include "look.h"

namespace mirlox {

bool tappable(const DisplayObject& object) {
    return (!object.tapped.empty() || !object.pressed.empty()) && object.shownOnScreen() &&
           object.takesTaps();
}

namespace {

Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    double x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect ownBox(const Stage& stage, const DisplayObject& object) {
    const Rect& b = object.bounds;
    double x0 = b.x, y0 = b.y, x1 = b.x + b.w, y1 = b.y + b.h;
    stage.toStage(object, x0, y0);
    stage.toStage(object, x1, y1);
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Rect coveredBy(const Stage& stage, const DisplayObject& object) {
    if (!object.bounds.empty()) return ownBox(stage, object);
    Rect all;
    for (auto& kid : object.children())
        if (kid->visible) all = unite(all, coveredBy(stage, *kid));
    return all;
}

}  // namespace

Rect pixelBox(const Stage& stage, const DisplayObject& object) { return coveredBy(stage, object); }

double designScale(int width, int height) {
    double s = height / 400.0;
    if (width * 400.0 < height * 550.0) s = width / 550.0;
    return s;
}

double minTapPixels(const Stage& stage) {
    return minTapUnits * designScale(stage.pixelWidth(), stage.pixelHeight());
}

Rect atLeast(const Rect& box, double side) {
    Rect r = box;
    if (r.w < side) {
        r.x -= (side - r.w) / 2;
        r.w = side;
    }
    if (r.h < side) {
        r.y -= (side - r.h) / 2;
        r.h = side;
    }
    return r;
}

std::vector<TapTarget> tapTargets(Stage& stage) {
    std::vector<TapTarget> targets;
    double side = minTapPixels(stage);
    for (DisplayObject* o : stage.drawOrder()) {
        if (o == &stage || !tappable(*o)) continue;
        Rect box = pixelBox(stage, *o);
        if (box.empty()) continue;
        targets.push_back({o, atLeast(box, side)});
    }
    return targets;
}

DisplayObject* targetAt(Stage& stage, double px, double py) {
    DisplayObject* hit = stage.hitTest(px, py);
    for (DisplayObject* o = hit; o && o != &stage; o = o->parent())
        if (tappable(*o)) return hit;
    auto order = stage.drawOrder();
    auto hitAt = hit ? std::find(order.begin(), order.end(), hit) : order.begin();
    auto targets = tapTargets(stage);
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (!it->box.contains(px, py)) continue;
        // only a target drawn above what the point hit: a panel on top keeps the controls beneath it covered;
        // a prop is only a scene's picture, and the place to use an item on it stays in reach
        if (hit && hit->role != Role::Prop && std::find(hitAt, order.end(), it->object) == order.end()) break;
        return it->object;
    }
    return hit;
}

std::vector<TapTarget> reachableTargets(Stage& stage) {
    std::vector<TapTarget> seen;
    double w = stage.pixelWidth(), h = stage.pixelHeight();
    for (const TapTarget& t : tapTargets(stage)) {
        Rect own = pixelBox(stage, *t.object);
        double x0 = std::max(own.x, 0.0), y0 = std::max(own.y, 0.0);
        double x1 = std::min(own.x + own.w, w), y1 = std::min(own.y + own.h, h);
        if (x1 <= x0 || y1 <= y0) continue;  // off the window
        // the middle of its part in the window: a press there must reach it, not something drawn above it
        DisplayObject* hit = targetAt(stage, (x0 + x1) / 2, (y0 + y1) / 2);
        bool reached = false;
        for (DisplayObject* o = hit; o && !reached; o = o->parent()) reached = o == t.object;
        if (reached) seen.push_back(t);
    }
    return seen;
}

}  // namespace mirlox
