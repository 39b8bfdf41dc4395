#pragma once
// Words that fit what holds them at any text size: a button's, a heading's, a body's or a plate's words
// wider than it break into lines within its width, and a thing too low for its lines grows to hold them.
#include <algorithm>
#include <vector>

#include "layout.h"

namespace mirlox {

// The space between a label and what it stands beside or inside, for a label `h` pixels high.
inline double labelGap(double h) { return std::max(2.0, h * 0.2); }

// Makes `shape`'s label fit inside its box: widens the box about its middle where one word is wider, wraps
// the label at the box's width where it is wider, and grows the box downwards where its lines are higher;
// upwards for a tip standing above its control, or where downwards would leave `standsOn` (the plate beneath
// it, or the window).
void fitWords(Shape& shape, const TextMeasure& measure, const Rect& standsOn);

// A control that fitWords widened into the control beside it (a button in a row of them) steps aside, within
// `window`; `laidOut` holds each shape's box as it was before its words were fitted.
void stepAside(std::vector<Shape>& shapes, const std::vector<Rect>& laidOut, const Rect& window);

// Whether `inner` lies wholly inside `outer`.
inline bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace mirlox
