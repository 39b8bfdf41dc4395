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

}  // namespace

std::vector<Rect> placeLabels(const std::vector<LabelRequest>& requests) {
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
        auto found = std::find_if(request.candidates.begin(), request.candidates.end(),
                                  [&](const Rect& r) { return clear(r, placed); });
        Rect chosen;
        if (found != request.candidates.end()) {
            chosen = *found;
        } else {
            // Every spot is taken: slide down below whatever the best spot collides with, one obstacle at a time.
            chosen = request.candidates.front();
            for (std::size_t guard = 0; guard <= placed.size() && !clear(chosen, placed); ++guard) {
                double below = chosen.y;
                for (const Rect& p : placed)
                    if (overlaps(chosen, p)) below = std::max(below, p.y + p.h);
                chosen.y = below + 1;
            }
        }
        result[i] = chosen;
        placed.push_back(chosen);
    }
    return result;
}

}  // namespace mirlox
