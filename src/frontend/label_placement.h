#pragma once
// Greedy placement of labels so that no two overlap.
#include <vector>

#include "platform/display/display_object.h"

namespace mirlox {

struct LabelRequest {
    std::vector<Rect> candidates;  // where the label may go, best first; a fixed label has exactly one
    bool fixed = false;            // placed where it asks, whatever it overlaps (a text field's own text)
    bool keepInside = true;        // held inside the window (false for a shape that stands across its edge)
};

bool overlaps(const Rect& a, const Rect& b);
double overlapArea(const Rect& a, const Rect& b);

// Places the labels in the order given (the first ones win their best spot): fixed labels first, then each
// other label at its first candidate clear of everything placed so far. When every candidate is taken, it
// steps down below what it collides with until it finds a clear spot, or up when down would leave `within`.
// A non-empty `within` (the window) holds every label that is kept inside: a spot that would stand across its
// edge is moved inside, so a label pushed aside is never cut. Returns one rectangle per request.
std::vector<Rect> placeLabels(const std::vector<LabelRequest>& requests, const Rect& within = {});

}  // namespace mirlox
