#include "text_fit.h"

#include <tuple>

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

}  // namespace

void fitWords(Shape& shape, const TextMeasure& measure, double windowHeight) {
    if (shape.label.empty() || shape.box.empty() || !holdsItsWords(shape.role)) return;
    const RoleLook& look = lookOf(shape.role);
    auto [w, h] = measure(shape.label, shape.fontPixels, shape.wraps ? shape.box.w : 0, look.bold);
    if (!shape.wraps && w > shape.box.w) {
        shape.wraps = true;  // a label wider than its thing breaks into lines at its width
        std::tie(w, h) = measure(shape.label, shape.fontPixels, shape.box.w, look.bold);
    }
    // a plate's title stands a gap below its top edge, and keeps one under it
    double needed = look.labels == LabelSpots::title ? h + 2 * labelGap(h) : h;
    if (needed <= shape.box.h) return;
    Rect& b = shape.box;
    // a tip standing above its control grows away from it, as does one that would grow out of the window
    bool upwards = shape.object && shape.object->y < 0 && shape.object->parent();
    if ((upwards || b.y + needed > windowHeight) && b.y + b.h - needed >= 0) b.y += b.h - needed;
    b.h = needed;
}

}  // namespace mirlox
