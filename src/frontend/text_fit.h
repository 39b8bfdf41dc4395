#pragma once
// Words that fit what holds them at any text size: a button's, a heading's, a body's or a plate's words
// wider than it break into lines within its width, and a thing too low for its lines grows to hold them.
#include <algorithm>

#include "layout.h"

namespace mirlox {

// The space between a label and what it stands beside or inside, for a label `h` pixels high.
inline double labelGap(double h) { return std::max(2.0, h * 0.2); }

// Makes `shape`'s label fit inside its box: widens the box about its middle where one word is wider, wraps
// the label at the box's width where it is wider, and grows the box downwards where its lines are higher
// (upwards for a tip standing above its control, or where downwards would leave a window `windowHeight`
// pixels high). Shapes whose words may stand beside them (a prop's name, a way's destination) are left as
// they are.
void fitWords(Shape& shape, const TextMeasure& measure, double windowHeight);

}  // namespace mirlox
