#pragma once
// Which objects a player can tap, where they are on the screen, and which one a pointer at a pixel reaches.
#include <vector>

#include "platform/display/stage.h"

namespace mirlox {

// Shown, taking taps, and listened to: something happens when it is tapped or pressed.
bool tappable(const DisplayObject& object);

// The object's pixel rectangle: its own bounds, or, when it has none, what its shown children cover.
Rect pixelBox(const Stage& stage, const DisplayObject& object);
// Sized for a finger: a touch-first screen, or any screen under 500 CSS pixels tall.
bool fingerSized(const Stage& stage);
// The smallest side of a tap target in pixels at the stage's current size.
double minTapPixels(const Stage& stage);
// The least room between two neighbouring tap areas, edge to edge, in pixels; 0 where no finger plays.
double tapGapPixels(const Stage& stage);
// The smallest type a text of that kind is drawn at, in pixels; 0 where no finger plays.
double leastTextPixels(const Stage& stage, bool readAtLength);
// `box` grown about its centre to at least `side` by `side`.
Rect atLeast(const Rect& box, double side);

struct TapTarget {
    DisplayObject* object;
    Rect box;   // where a press reaches it, in pixels: at least the minimum tap size where there is room
    Rect look;  // where it is drawn: grown as its area is, but whole where something drawn above covers it
};
// Every tappable object in drawing order (bottom first). Each area grows about its object to the minimum size
// but stops short of a neighbour's object by the least gap, so it never reaches over a neighbour's; one
// partly under another drawn above it (a card behind the next) keeps the larger part that shows.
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
