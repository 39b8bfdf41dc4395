#include "label_placement.h"

#include <algorithm>

namespace mirlox {

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

double overlapArea(const Rect& a, const Rect& b) {
    double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

namespace {

bool clear(const Rect& r, const std::vector<Rect>& placed) {
    return std::none_of(placed.begin(), placed.end(), [&](const Rect& p) { return overlaps(r, p); });
}

// `r` moved the least that puts it inside `within` (its top left corner when it is larger).
Rect keptInside(Rect r, const Rect& within) {
    if (within.empty()) return r;
    r.x = std::max(within.x, std::min(r.x, within.x + within.w - r.w));
    r.y = std::max(within.y, std::min(r.y, within.y + within.h - r.h));
    return r;
}

bool fits(const Rect& r, const Rect& within) {
    return within.empty() || (r.y >= within.y && r.y + r.h <= within.y + within.h);
}

// From `start`, past whatever it collides with, one obstacle at a time, downwards or upwards.
Rect slid(Rect chosen, const std::vector<Rect>& placed, bool down) {
    for (std::size_t guard = 0; guard <= placed.size() && !clear(chosen, placed); ++guard) {
        double to = chosen.y;
        for (const Rect& p : placed)
            if (overlaps(chosen, p))
                to = down ? std::max(to, p.y + p.h + 1) : std::min(to, p.y - chosen.h - 1);
        chosen.y = to;
    }
    return chosen;
}

}  // namespace

std::vector<Rect> placeLabels(const std::vector<LabelRequest>& requests, const Rect& within) {
    std::vector<Rect> result(requests.size());
    std::vector<Rect> placed;
    for (std::size_t i = 0; i < requests.size(); ++i)
        if (requests[i].fixed && !requests[i].candidates.empty()) {
            result[i] = requests[i].candidates.front();
            placed.push_back(result[i]);
        }
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const auto& request = requests[i];
        if (request.fixed || request.candidates.empty()) continue;
        const Rect window = request.keepInside ? within : Rect{};
        std::vector<Rect> spots;
        for (const Rect& r : request.candidates) spots.push_back(keptInside(r, window));
        auto found =
            std::find_if(spots.begin(), spots.end(), [&](const Rect& r) { return clear(r, placed); });
        Rect chosen;
        if (found != spots.end()) {
            chosen = *found;
        } else {
            // Every spot is taken: slide below whatever the best spot collides with, or above it where below
            // runs out of the window.
            chosen = slid(spots.front(), placed, true);
            if (!fits(chosen, window)) {
                Rect up = slid(spots.front(), placed, false);
                chosen = fits(up, window) ? up : keptInside(chosen, window);
            }
        }
        result[i] = chosen;
        placed.push_back(chosen);
    }
    return result;
}

}  // namespace mirlox
