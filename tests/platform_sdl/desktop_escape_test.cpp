// Escape in a real (offscreen) window with the whole shell behind it: on the desktop it opens and closes the
// options overlay on every screen, the main menu and a running episode included, and never ends the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "episodes/registry.h"
#include "platform_sdl/window_front_end.h"
#include "shell/game_shell.h"
#include "test_platform.h"

namespace mirlox {
namespace {

TEST(DesktopEscape, OpensAndClosesTheOptionsOnEveryScreenOfTheWindow) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    TestPlatform tp;
    addEpisodePackages(tp.registry);
    auto shell = std::make_shared<GameShell>(tp.platform, ShellSettings{});
    WindowSettings settings;
    settings.softwareRenderer = true;
    int backKeys = 0;
    // The wiring of the game's own window: Escape goes to the shell first, the device back key otherwise.
    AppCallbacks callbacks;
    callbacks.backKey = [&] { ++backKeys; };
    callbacks.escape = [&] {
        if (!shell->desktopEscape()) ++backKeys;
    };
    WindowFrontEnd window(tp.platform, callbacks, settings);
    std::string why;
    if (!window.open(why)) GTEST_SKIP() << why;
    shell->start();
    auto settle = [&] {
        for (int i = 0; i < 5000 && !(shell->atRest() && tp.platform.idle()); ++i) {
            if (tp.packages.pending()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            tp.platform.tick();
        }
    };
    auto escape = [&] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
        window.pumpEvents();
    };
    settle();
    for (const char* screen : {"mm", "lvl", "about", "game"}) {
        SCOPED_TRACE(screen);
        shell->changeWindow(screen);
        settle();
        escape();
        EXPECT_EQ(shell->openOverlays(), std::vector<std::string>{"menumc"});
        escape();
        EXPECT_TRUE(shell->openOverlays().empty());
    }
    EXPECT_NE(shell->episodeOnScreen(), nullptr) << "the episode plays on under the overlay and after it";
    shell->changeWindow("mm");
    settle();
    escape();
    EXPECT_FALSE(tp.lifecycle.exitRequested()) << "Escape on the main menu does not end the game";
    EXPECT_EQ(backKeys, 0);
    for (int i = 0; i < 5000 && tp.packages.pending(); ++i) {
        tp.queue.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    tp.platform.stage.removeChild(*shell);
    shell.reset();
    tp.stores.waitIdle();
}

}  // namespace
}  // namespace mirlox
