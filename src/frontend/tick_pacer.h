#pragma once
// Turns real time into the game's fixed ticks: as many ticks as have come due, at most a few at once, so a
// stall (a dragged window, a slow frame) does not make the game race to catch up.
namespace mirlox {

class TickPacer {
  public:
    explicit TickPacer(int ticksPerSecond, int maxCatchUp = 4);

    void start(double now);
    // The ticks due at `now`; time beyond `maxCatchUp` ticks is let go.
    int due(double now);
    // Seconds from `now` until the next tick comes due (0 when one is due already).
    double untilNext(double now) const;
    double interval() const { return step; }

  private:
    double step;
    int maxCatchUp;
    double next = 0;
};

}  // namespace mirlox
