/*
 * Counts the fixed steps between a stored due time and the caller's clock; start sets that due
 * time and belongs before the first due.
 */
#include "tick_pacer.h"

#include <algorithm>
#include <cmath>

namespace mirlox {

TickPacer::TickPacer(int ticksPerSecond, int maxCatchUp)
    : step(1.0 / std::max(1, ticksPerSecond)), maxCatchUp(std::max(1, maxCatchUp)) {}

void TickPacer::start(double now) { next = now + step; }

int TickPacer::due(double now) {
    if (now < next) return 0;
    // With a step of 0.05 and 0.12 past due, 2.4 floors to 2, and 1 more makes 3.
    auto behind = static_cast<long long>(std::floor((now - next) / step)) + 1;
    int n = static_cast<int>(std::min<long long>(behind, maxCatchUp));
    next += n * step;
    if (next <= now) next = now + step;  // too far behind: start afresh from now
    return n;
}

double TickPacer::untilNext(double now) const { return std::max(0.0, next - now); }

}  // namespace mirlox
