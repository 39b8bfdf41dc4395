#pragma once
// Which objects a player can tap, where they are on the screen, and which one a pointer at a pixel reaches.
#include <vector>

#include "platform/display/stage.h"

namespace mirlox {

// Shown, taking taps, and listened to: something happens when it is tapped or pressed.
bool tappable(const DisplayObject& object);

// The object's pixel rectangle: its own bounds, or, when it has none, what its shown children cover.
Rect pixelBox(const Stage& stage, const DisplayObject& object);
// The smallest side of a tap target in pixels at the stage's current size.
double minTapPixels(const Stage& stage);
// `box` grown about its centre to at least `side` by `side`.
Rect atLeast(const Rect& box, double side);

struct TapTarget {
    DisplayObject* object;
    Rect box;  // in pixels, at least the minimum tap size
};
// Every tappable object in drawing order (bottom first).
std::vector<TapTarget> tapTargets(Stage& stage);

// The tap targets a player can see and reach: inside the window, and not covered by something drawn above
// them (a back card behind the front one, controls under an overlay's shade). What the keyboard's focus
// visits.
std::vector<TapTarget> reachableTargets(Stage& stage);

// Pixels per design unit: the 550 by 400 design fills the window's height, or its width on a window
// narrower than 11:8.
double designScale(int width, int height);

// What a press at pixel (px, py) reaches: the stage's own hit test first; where that finds nothing to tap,
// the topmost tap target above it whose enlarged box holds the point, so small controls stay easy to hit.
DisplayObject* targetAt(Stage& stage, double px, double py);

}  // namespace mirlox
