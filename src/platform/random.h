#pragma once
// Uniform random numbers in [0, 1), seedable so that a scripted play replays the same way.
#include <cstdint>

namespace mirlox {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    double next();  // uniform in [0, 1)

  private:
    std::uint64_t state[4];
};

}  // namespace mirlox
