#pragma once
// A view's loops of life on the screen (episode_look's views.json `motion`): a frame on which only they took
// a step is told from any other, and drawn again only where they stood and stand.
#include <cstdint>
#include <vector>

#include "layout.h"

namespace mirlox {

struct LoopBoxes {
    std::vector<Rect> boxes;  // in pixels; empty where a loop is not drawn
    std::vector<double> alphas;
    bool operator==(const LoopBoxes& o) const;
};

// The loops of `layout`, and in `still` the fingerprint of the rest of it, taken with the loops out of the
// way.
LoopBoxes loopsOf(Layout& layout, std::uint64_t& still);

// The whole pixels a step from `before` to `now` changes, with a margin for the smoothing of the edges,
// within a picture of `width` by `height`; empty when nothing moved. Both must have the same loops.
Rect changedBy(const LoopBoxes& before, const LoopBoxes& now, int width, int height);

}  // namespace mirlox
