#include "tweens.h"

#include <algorithm>
#include <utility>

namespace mirlox {
namespace {

// Clock seconds are tick counts divided by the rate, so a start plus a delay that lands on a tick can come
// out a hair past it; this much slack keeps such a time on its tick instead of the next one.
constexpr double kSlack = 1e-9;

}  // namespace

double ease(Ease curve, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::QuintOut: {
            double u = 1 - t;
            return 1 - u * u * u * u * u;
        }
        case Ease::BackOut: {
            constexpr double s = 1.70158;
            double u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
    }
    return t;
}

double& property(DisplayObject& object, Prop prop) {
    switch (prop) {
        case Prop::X:
            return object.x;
        case Prop::Y:
            return object.y;
        case Prop::ScaleX:
            return object.scaleX;
        case Prop::ScaleY:
            return object.scaleY;
        case Prop::Alpha:
            return object.alpha;
    }
    return object.alpha;
}

Tweens::Id Tweens::to(const std::shared_ptr<DisplayObject>& target, Prop prop, double to, double duration,
                      double delay, Ease curve, std::function<void()> done) {
    Tween tween{.id = nextId++,
                .target = target,
                .prop = prop,
                .to = to,
                .start = clock.seconds() + std::max(delay, 0.0),
                .duration = std::max(duration, 0.0),
                .curve = curve,
                .done = std::move(done)};
    active.push_back(std::move(tween));
    return active.back().id;
}

void Tweens::cancel(Id id) {
    std::erase_if(active, [id](const Tween& t) { return t.id == id; });
}

void Tweens::cancelAll(const DisplayObject& target) {
    std::erase_if(active, [&target](const Tween& t) { return t.target.lock().get() == &target; });
}

void Tweens::update() {
    double now = clock.seconds();
    std::vector<std::function<void()>> finished;
    // Values first, callbacks after: a callback sees every final value of this update, and may add or
    // cancel tweens freely because nothing is iterating `active` any more.
    std::erase_if(active, [&](Tween& t) {
        auto object = t.target.lock();
        if (!object) return true;  // the object is gone: the tween ends without its callback
        if (now + kSlack < t.start) return false;
        double& value = property(*object, t.prop);
        if (!t.started) {
            t.started = true;
            t.from = value;
        }
        double progress = t.duration > 0 ? (now - t.start) / t.duration : 1;
        if (progress + kSlack < 1) {
            value = t.from + (t.to - t.from) * ease(t.curve, progress);
            return false;
        }
        value = t.to;
        if (t.done) finished.push_back(std::move(t.done));
        return true;
    });
    for (auto& fn : finished) fn();
}

DelayedCalls::Id DelayedCalls::after(double seconds, std::function<void()> fn) {
    calls.push_back({nextId, clock.seconds() + std::max(seconds, 0.0), std::move(fn)});
    return nextId++;
}

void DelayedCalls::cancel(Id id) {
    std::erase_if(calls, [id](const Call& c) { return c.id == id; });
}

void DelayedCalls::update() {
    double now = clock.seconds();
    // The calls due when the update starts run, by due time and then in order of creation. A call
    // scheduled while they run waits for the next update even if it is due already; one cancelled by an
    // earlier call of the batch does not run.
    std::vector<std::pair<double, Id>> due;
    for (auto& c : calls)
        if (c.due <= now + kSlack) due.emplace_back(c.due, c.id);
    std::sort(due.begin(), due.end());
    for (auto& [when, id] : due) {
        auto it = std::find_if(calls.begin(), calls.end(), [id = id](const Call& c) { return c.id == id; });
        if (it == calls.end()) continue;
        auto fn = std::move(it->fn);
        calls.erase(it);
        if (fn) fn();
    }
}

}  // namespace mirlox
