#pragma once
// Property tweens and delayed calls, both driven by the game clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "../display/display_object.h"
#include "clock.h"

namespace mirlox {

enum class Ease { Linear, QuintOut, BackOut };
// Eased progress for t in [0, 1] (Penner's curves; back overshoot 1.70158).
double ease(Ease curve, double t);

enum class Prop { X, Y, ScaleX, ScaleY, Alpha };
double& property(DisplayObject& object, Prop prop);

class Tweens {
  public:
    using Id = std::uint64_t;
    explicit Tweens(const Clock& clock) : clock(clock) {}

    // Moves `prop` of `target` to `to` over `duration` seconds, starting after `delay` seconds. The start
    // value is read when the motion starts. A tween of an object that is gone ends silently.
    Id to(const std::shared_ptr<DisplayObject>& target, Prop prop, double to, double duration,
          double delay = 0, Ease curve = Ease::QuintOut, std::function<void()> done = {});
    void cancel(Id id);
    void cancelAll(const DisplayObject& target);
    // Applies every tween at the clock's current time; finished tweens are dropped and their `done` called.
    void update();
    bool pending() const { return !active.empty(); }

  private:
    struct Tween {
        Id id;
        std::weak_ptr<DisplayObject> target;
        Prop prop;
        double from = 0, to = 0;
        double start, duration;
        Ease curve;
        bool started = false;
        std::function<void()> done;
    };
    const Clock& clock;
    std::vector<Tween> active;
    Id nextId = 1;
};

class DelayedCalls {
  public:
    using Id = std::uint64_t;
    explicit DelayedCalls(const Clock& clock) : clock(clock) {}
    // Calls `fn` once `seconds` have passed on the clock (at the first update at or after that time).
    Id after(double seconds, std::function<void()> fn);
    void cancel(Id id);
    void update();
    bool pending() const { return !calls.empty(); }

  private:
    struct Call {
        Id id;
        double due;
        std::function<void()> fn;
    };
    const Clock& clock;
    std::vector<Call> calls;
    Id nextId = 1;
};

}  // namespace mirlox
