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
    // An empty box must not count, or its corner would stretch the union.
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
    // A mirrored object swaps its corners on the stage, hence the minimum and the absolute size.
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
    // Compares width/height with 550/400 by cross-multiplying. A 600 by 800 window is narrower, so
    // the scale is 600/550, about 1.09, instead of 2.
    if (width * 400.0 < height * 550.0) s = width / 550.0;
    return s;
}

bool fingerSized(const Stage& stage) { return stage.forFingers(); }

double minTapPixels(const Stage& stage) {
    double design = minTapUnits * designScale(stage.pixelWidth(), stage.pixelHeight());
    return fingerSized(stage) ? std::max(design, fingerSize::tap * stage.pixelsPerCss) : design;
}

double tapGapPixels(const Stage& stage) {
    return fingerSized(stage) ? fingerSize::gap * stage.pixelsPerCss : 0;
}

double leastTextPixels(const Stage& stage, bool readAtLength) {
    if (!fingerSized(stage)) return 0;
    return (readAtLength ? fingerSize::body : fingerSize::text) * stage.pixelsPerCss;
}

Rect atLeast(const Rect& box, double side) {
    Rect r = box;
    if (r.w < side) {
        // For example, a box at x 10 and 4 wide, with side 10, moves to x 7 and keeps its centre
        // at 12.
        r.x -= (side - r.w) / 2;
        r.w = side;
    }
    if (r.h < side) {
        r.y -= (side - r.h) / 2;
        r.h = side;
    }
    return r;
}

namespace {

bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool overlapping(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool within(const DisplayObject& object, const DisplayObject* ancestor) {
    for (const DisplayObject* p = object.parent(); p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

// Along one axis: `a` from a0 to a1 before `b` from b0 to b1 (a1 <= b0); the grown ends ga1 and gb0 stop
// `gap` short of each other where they can, and never inside their own objects.
void keepApart(double a1, double b0, double& ga1, double& gb0, double gap) {
    if (gb0 - ga1 >= gap) return;
    double middle = (a1 + b0) / 2;
    ga1 = std::min(ga1, std::max(a1, middle - gap / 2));
    gb0 = std::max(gb0, std::min(b0, middle + gap / 2));
}

void trim(Rect& grown, double x0, double y0, double x1, double y1) { grown = {x0, y0, x1 - x0, y1 - y0}; }

// `beneath` cut back to its largest part that stands `gap` clear of `above`; as it is where no part does.
Rect clearOf(const Rect& beneath, const Rect& above, double gap) {
    const double x0 = beneath.x, y0 = beneath.y, x1 = beneath.x + beneath.w, y1 = beneath.y + beneath.h;
    const Rect parts[] = {
        {x0,                      y0,                      above.x - gap - x0,           beneath.h                   },
        {above.x + above.w + gap, y0,                      x1 - above.x - above.w - gap, beneath.h                   },
        {x0,                      y0,                      beneath.w,                    above.y - gap - y0          },
        {x0,                      above.y + above.h + gap, beneath.w,                    y1 - above.y - above.h - gap},
    };
    Rect best;
    for (const Rect& r : parts)
        if (r.w > 0 && r.h > 0 && r.w * r.h > best.w * best.h) best = r;
    return best.empty() ? beneath : best;
}

// The grown areas of two neighbouring objects kept `gap` apart along the axis their objects stand apart on.
void spaceNeighbours(const Rect& a, const Rect& b, Rect& ga, Rect& gb, double gap) {
    double ax0 = ga.x, ay0 = ga.y, ax1 = ga.x + ga.w, ay1 = ga.y + ga.h;
    double bx0 = gb.x, by0 = gb.y, bx1 = gb.x + gb.w, by1 = gb.y + gb.h;
    double apartX = std::max(b.x - (a.x + a.w), a.x - (b.x + b.w));
    double apartY = std::max(b.y - (a.y + a.h), a.y - (b.y + b.h));
    if (apartX < 0 && apartY < 0) return;  // the objects overlap: see clearOf
    // already apart on the other axis: the areas stand diagonally, far enough
    if (std::max(bx0 - ax1, ax0 - bx1) >= gap || std::max(by0 - ay1, ay0 - by1) >= gap) return;
    if (apartX >= apartY) {
        if (a.x < b.x)
            keepApart(a.x + a.w, b.x, ax1, bx0, gap);
        else
            keepApart(b.x + b.w, a.x, bx1, ax0, gap);
    } else {
        if (a.y < b.y)
            keepApart(a.y + a.h, b.y, ay1, by0, gap);
        else
            keepApart(b.y + b.h, a.y, by1, ay0, gap);
    }
    trim(ga, ax0, ay0, ax1, ay1);
    trim(gb, bx0, by0, bx1, by1);
}

}  // namespace

std::vector<TapTarget> tapTargets(Stage& stage) {
    std::vector<TapTarget> targets;
    std::vector<Rect> own;
    double side = minTapPixels(stage), gap = tapGapPixels(stage);
    for (DisplayObject* o : stage.drawOrder()) {
        if (o == &stage || !tappable(*o)) continue;
        Rect box = pixelBox(stage, *o);
        if (box.empty()) continue;
        Rect grown = atLeast(box, side);
        targets.push_back({o, grown, grown});
        own.push_back(box);
    }
    // What lies wholly under a later target (an overlay's shade, a card in front) is no neighbour of what
    // stands above it, and one inside another (a card's button) is none of the card's.
    std::vector<bool> under(targets.size(), false);
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t k = i + 1; k < targets.size() && !under[i]; ++k)
            under[i] = holds(own[k], own[i]) && !within(*targets[i].object, targets[k].object);
    auto neighbours = [&](std::size_t i, std::size_t j) {
        return under[i] == under[j] && !holds(own[i], own[j]) && !holds(own[j], own[i]);
    };
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t j = i + 1; j < targets.size(); ++j)
            if (neighbours(i, j)) spaceNeighbours(own[i], own[j], targets[i].box, targets[j].box, gap);
    // what a target drawn above covers is still drawn: only the area beneath is cut back to what shows, with
    // room for the focus ring round it, which so never lies over the one in front
    for (TapTarget& t : targets) t.look = t.box;
    const double clearance = std::max(gap, side / 4);
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t j = i + 1; j < targets.size(); ++j)
            if (neighbours(i, j) && overlapping(own[i], own[j]))
                targets[i].box = clearOf(targets[i].box, targets[j].box, clearance);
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
        // The object's own box is clipped and probed, not the enlarged one: spanning x -20 to 60,
        // it is probed at 30, not at 20.
        Rect own = pixelBox(stage, *t.object);
        double x0 = std::max(own.x, 0.0), y0 = std::max(own.y, 0.0);
        double x1 = std::min(own.x + own.w, w), y1 = std::min(own.y + own.h, h);
        if (x1 <= x0 || y1 <= y0) continue;  // off the window
        // the middle of its part in the window: a press there must reach it, not something drawn above it
        DisplayObject* hit = targetAt(stage, (x0 + x1) / 2, (y0 + y1) / 2);
        bool reached = false;
        // The hit may be a descendant of the target, so its parents are tried too.
        for (DisplayObject* o = hit; o && !reached; o = o->parent()) reached = o == t.object;
        if (reached) seen.push_back(t);
    }
    return seen;
}

}  // namespace mirlox
