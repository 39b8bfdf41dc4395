#pragma once
// The game's one clock. Game logic never reads the wall clock: the front end moves this clock in ticks.
#include <cstdint>

namespace mirlox {

class Clock {
  public:
    explicit Clock(int ticksPerSecond = 24) : rate(ticksPerSecond > 0 ? ticksPerSecond : 24) {}
    int tickRate() const { return rate; }
    std::int64_t ticks() const { return count; }
    double seconds() const { return static_cast<double>(count) / rate; }
    void step() { ++count; }

  private:
    int rate;
    std::int64_t count = 0;
};

}  // namespace mirlox
