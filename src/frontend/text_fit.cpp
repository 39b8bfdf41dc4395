#include "text_fit.h"

#include <sstream>
#include <string>

#include "label_placement.h"
#include "role_looks.h"

namespace mirlox {

namespace {

// The roles whose words stand inside them.
bool holdsItsWords(Role role) {
    switch (role) {
        case Role::Button:
        case Role::Unavailable:
        case Role::Caption:
        case Role::Text:
        case Role::Panel:
        case Role::Card:
            return true;
        default:
            return false;
    }
}

// The width of the label's widest word on one line, with the space after it: a painter's line breaking may
// count the space that ends a line.
double longestWord(const Shape& shape, const TextMeasure& measure) {
    double widest = 0;
    std::istringstream words(shape.label);
    for (std::string word; words >> word;)
        widest = std::max(widest, measure(word + " ", shape.fontPixels, 0, lookOf(shape.role).bold).first);
    return widest;
}

}  // namespace

void fitWords(Shape& shape, const TextMeasure& measure, const Rect& standsOn) {
    if (shape.label.empty() || shape.box.empty() || !holdsItsWords(shape.role)) return;
    const RoleLook& look = lookOf(shape.role);
    Rect& b = shape.box;
    if (double w = measure(shape.label, shape.fontPixels, 0, look.bold).first; w > b.w) {
        // a word is never broken: the thing widens about its middle to hold the longest one
        double longest = longestWord(shape, measure) + labelGap(shape.fontPixels);
        if (longest > b.w) b = {b.x - (longest - b.w) / 2, b.y, longest, b.h};
        shape.wraps = shape.wraps || w > b.w;  // a label wider than its thing breaks into lines at its width
    }
    double h = measure(shape.label, shape.fontPixels, shape.wraps ? b.w : 0, look.bold).second;
    // a plate's title stands a gap below its top edge, and keeps one under it
    double needed = look.labels == LabelSpots::title ? h + 2 * labelGap(h) : h;
    if (needed <= b.h) return;
    // a tip standing above its control grows away from it, as does one that would grow off its plate
    bool upwards = shape.object && shape.object->y < 0 && shape.object->parent();
    if ((upwards || b.y + needed > standsOn.y + standsOn.h) && b.y + b.h - needed >= standsOn.y)
        b.y += b.h - needed;
    b.h = needed;
}

void stepAside(std::vector<Shape>& shapes, const std::vector<Rect>& laidOut, const Rect& window) {
    auto control = [](const Shape& s) { return s.role == Role::Button || s.role == Role::Unavailable; };
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        Rect& b = shapes[i].box;
        if (!control(shapes[i]) || b.w <= laidOut[i].w) continue;
        for (std::size_t j = 0; j < shapes.size(); ++j) {
            const Rect& n = shapes[j].box;
            if (j == i || !control(shapes[j]) || shapes[j].object->parent() != shapes[i].object->parent() ||
                !overlaps(b, n) || overlaps(laidOut[i], n))
                continue;
            double gap = labelGap(shapes[i].fontPixels) / 2;
            b.x = n.x > laidOut[i].x ? n.x - gap - b.w : n.x + n.w + gap;
            b.x = std::clamp(b.x, window.x, std::max(window.x, window.x + window.w - b.w));
        }
    }
}

}  // namespace mirlox
