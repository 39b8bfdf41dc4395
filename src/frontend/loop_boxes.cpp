/*
 * Separates the looping shapes of a layout from the rest, so that two frames can be compared in
 * two parts: a fingerprint of everything else, and the loops' boxes and opacities. loopsOf() takes
 * both parts from one layout; changedBy() then pairs two such lists by index and gives the
 * rectangle to draw again.
 */
#include "loop_boxes.h"

#include <algorithm>
#include <cmath>

#include "art_book.h"

namespace mirlox {

namespace {
bool same(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}  // namespace

bool LoopBoxes::operator==(const LoopBoxes& o) const {
    if (boxes.size() != o.boxes.size() || alphas != o.alphas) return false;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!same(boxes[i], o.boxes[i])) return false;
    return true;
}

LoopBoxes loopsOf(Layout& layout, std::uint64_t& still) {
    LoopBoxes loops;
    std::vector<Shape*> moving;
    for (Shape& s : layout.shapes)
        if (ArtBook::isMotion(s.object->art)) {
            moving.push_back(&s);
            // A loop at opacity 0 counts as an empty box, so its moves while unseen neither differ
            // nor widen the changed area.
            loops.boxes.push_back(s.alpha > 0 ? s.box : Rect{});
            loops.alphas.push_back(s.alpha);
            s.box = {}, s.alpha = 0;
        }
    // The loops are blanked at this point, so their steps leave the fingerprint alone; the loop
    // below puts them back.
    still = fingerprint(layout);
    for (std::size_t i = 0; i < moving.size(); ++i) {
        moving[i]->box = loops.boxes[i];
        moving[i]->alpha = loops.alphas[i];
    }
    return loops;
}

Rect changedBy(const LoopBoxes& before, const LoopBoxes& now, int width, int height) {
    // The bounds start inside out: if nothing is added at 800 wide, the left edge is 798 and the
    // right 2, which gives the empty result.
    double x0 = width, y0 = height, x1 = 0, y1 = 0;
    auto add = [&](const Rect& r) {
        if (r.empty()) return;
        x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
    };
    for (std::size_t i = 0; i < now.boxes.size() && i < before.boxes.size(); ++i)
        if (!same(now.boxes[i], before.boxes[i]) || now.alphas[i] != before.alphas[i]) {
            // Both places count: the old one must be cleared and the new one drawn.
            add(before.boxes[i]);
            add(now.boxes[i]);
        }
    // Rounded outwards plus 2 pixels: a span from 10.4 to 15.4 becomes 8 to 18.
    const double l = std::max(0.0, std::floor(x0) - 2), t = std::max(0.0, std::floor(y0) - 2);
    const double r = std::min<double>(width, std::ceil(x1) + 2),
                 b = std::min<double>(height, std::ceil(y1) + 2);
    return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
}

}  // namespace mirlox
