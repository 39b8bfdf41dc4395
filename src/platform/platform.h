#pragma once
// What a machine must provide to run the game: the place to start for a new port.
//
// The front end (window or headless runner) owns the pieces and moves time with tick(); everything runs on
// the one thread that calls tick() and delivers input.
#include <cstdint>

#include "audio/audio.h"
#include "display/button.h"
#include "display/clip.h"
#include "display/stage.h"
#include "log.h"
#include "moments.h"
#include "packages/package_loader.h"
#include "random.h"
#include "services/services.h"
#include "store/store.h"
#include "time/clock.h"
#include "time/tweens.h"

namespace mirlox {

struct Platform {
    Platform(Log& log, Audio& audio, Stores& stores, MainQueue& queue, PackageLoader& packages,
             Services services, int tickRate = 24, std::uint64_t seed = 1)
        : log(log),
          audio(audio),
          stores(stores),
          queue(queue),
          packages(packages),
          services(services),
          clock(tickRate),
          tweens(clock),
          delayed(clock),
          random(seed) {
        stage.moments = &stores;
    }

    Log& log;
    Audio& audio;
    Stores& stores;
    MainQueue& queue;
    PackageLoader& packages;
    Services services;

    Clock clock;
    Stage stage;
    Tweens tweens;
    DelayedCalls delayed;
    Random random;

    // One tick of the game: the clock moves, the timelines advance and the per-tick handlers run, then tweens
    // and delayed calls catch up with the clock, then work posted from other threads runs. It is one moment,
    // so the stores it changes reach the disk together.
    void tick() {
        Moment moment(&stores);
        clock.step();
        stage.tick();
        tweens.update();
        delayed.update();
        queue.pump();
    }
    // Nothing waits to happen by itself: no tween, no delayed call, no package load.
    bool idle() const {
        return !tweens.pending() && !delayed.pending() && !packages.pending() && queue.empty();
    }
};

}  // namespace mirlox
