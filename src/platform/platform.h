#pragma once
// What a machine must provide to run the game: the place to start for a new port.
//
// The front end (window or headless runner) owns the pieces and moves time with tick(); everything runs on
// the one thread that calls tick() and delivers input.
//
// What a port implements, file by file (paths from src/), with the desktop's and the browser's own after it:
//   frontend/painter.h            Painter: filled and rounded rectangles, lines, text and pictures at an
//                                 opacity. platform_sdl/sdl_painter.h (with text_painter.h and
//                                 picture_cache.h); platform_web/canvas_painter.h
//   the run loop                  owns the window or page, turns real time into ticks
//                                 (frontend/tick_pacer.h), draws the stage (frontend/role_drawing.h) and
//                                 hands the pointer and the keys to frontend/stage_input.h.
//                                 platform_sdl/window_front_end.h; platform_web/page_front_end.h, driven by
//                                 platform_web/page/page.js through app/web/page_main.cpp, with its calls on
//                                 the page in platform_web/page_calls.h
//   platform/audio/audio.h        Audio: sounds on channels, the samples mixed by frontend/mixer.h.
//                                 platform_sdl/sdl_audio.h; platform_web/web_audio.h;
//                                 platform/audio/silent_audio.h where nothing is heard (headless play)
//   platform/store/file_ops.h     FileOps: the file calls a store flush makes; the POSIX calls unless a port
//                                 gives its own. platform_web/syncing_file_ops.h has each replace saved to
//                                 IndexedDB
//   platform/services/services.h  Lifecycle: the application's life; the run loop reports focus, the back key
//                                 and a closed window to it, and stops once it asks to exit.
//                                 desktop_services/desktop_lifecycle.h; platform_web/web_lifecycle.h
//                                 Browser and Analytics: desktop_services/desktop_browser.h and
//                                 measurement_analytics.h (curl); platform_web/web_browser.h and
//                                 fetch_analytics.h
//                                 PlayGames and GameCenter: platform/services/absent_services.h where a
//                                 machine has none
//   app/game/build_pieces.h       who writes the stores (StoreWriter, platform/store/store.h), where the
//                                 packages come from (PackageLoader, platform/packages/package_loader.h:
//                                 module files, or the ones episodes/registry.h links in) and which
//                                 Analytics. app/game/desktop_pieces.cpp; app/game/web_pieces.cpp
//   the main                      makes the Log (platform/log.h), the Stores on the data folder, the
//                                 MainQueue, the packages, the services and the Platform, then the shell
//                                 (shell/game_shell.h) on it, and runs the loop. app/main.cpp with
//                                 app/game/game_session.h, window_main.h and paths.h (the data folder, the
//                                 settings, the art); app/web/page_main.cpp
//   app/script_runner.h           RunTarget: what scripted play (the headless protocol) drives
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
