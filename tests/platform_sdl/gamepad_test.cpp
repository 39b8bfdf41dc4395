// A gamepad in a real window (SDL's dummy video driver) with the whole shell behind it: SDL's virtual game
// controller, plugged in while the game runs, plays episode 1's solution (tests/walkthroughs/ep1.play) with
// the D-pad and A alone; Start opens and closes the options, B is the back key, and the pad can go and come
// back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "episodes/registry.h"
#include "frontend/tap_targets.h"
#include "platform_sdl/window_front_end.h"
#include "shell/game_shell.h"
#include "test_platform.h"

namespace mirlox {
namespace {

struct PadRig {
    TestPlatform tp;
    std::shared_ptr<GameShell> shell;
    std::unique_ptr<WindowFrontEnd> window;
    int backKeys = 0;
    int device = -1;
    SDL_Joystick* stick = nullptr;  // the test's own handle on the virtual pad, to move its buttons

    explicit PadRig(Speech speech = {}) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // the dummy driver's window never has the focus, and SDL keeps a pad's buttons from a window without
        // it
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        addEpisodePackages(tp.registry);
        shell = std::make_shared<GameShell>(tp.platform, ShellSettings{});
        WindowSettings settings;
        settings.softwareRenderer = true;
        settings.speech = std::move(speech);
        AppCallbacks callbacks;
        callbacks.backKey = [this] { ++backKeys; };
        callbacks.options = [this] { shell->optionsButton(); };
        window = std::make_unique<WindowFrontEnd>(tp.platform, callbacks, settings);
    }
    ~PadRig() {
        unplug();
        for (int i = 0; i < 5000 && tp.packages.pending(); ++i) {
            tp.queue.pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        tp.platform.stage.removeChild(*shell);
        shell.reset();
        window.reset();
        tp.stores.waitIdle();
    }

    void plugIn() {
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        stick = SDL_JoystickOpen(device);
        ASSERT_NE(stick, nullptr) << SDL_GetError();
        window->pumpEvents();
    }
    void unplug() {
        if (!stick) return;
        SDL_JoystickClose(stick);
        stick = nullptr;
        SDL_JoystickDetachVirtual(device);
        window->pumpEvents();
    }
    void press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(stick, button, 1);
        window->pumpEvents();
        SDL_JoystickSetVirtualButton(stick, button, 0);
        window->pumpEvents();
    }
    bool atRest() {
        if (!shell->atRest() || !tp.platform.idle()) return false;
        Episode* e = shell->episodeOnScreen();
        return !e || (e->view().atRest && !e->hintPending());
    }
    void settle() {
        for (int i = 0; i < 20000 && !atRest(); ++i) {
            if (tp.packages.pending()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            tp.platform.tick();
        }
    }
    // The D-pad brings the focus to `object`, pushed each time the way whose 45 degrees hold it; false when
    // it never gets there.
    bool focusOn(DisplayObject* object) {
        for (int pushes = 0; pushes < 40; ++pushes) {
            auto targets = reachableTargets(tp.platform.stage);
            DisplayObject* now = window->focused();
            if (now == object) return true;
            const TapTarget *from = nullptr, *to = nullptr;
            for (const TapTarget& t : targets) {
                if (t.object == now) from = &t;
                if (t.object == object) to = &t;
            }
            if (!to) return false;
            if (!from) {
                press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);  // the first push focuses the first target
                continue;
            }
            double dx = to->box.x + to->box.w / 2 - from->box.x - from->box.w / 2;
            double dy = to->box.y + to->box.h / 2 - from->box.y - from->box.h / 2;
            press(std::abs(dx) >= std::abs(dy)
                      ? (dx > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT)
                      : (dy > 0 ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP));
        }
        return window->focused() == object;
    }
};

TEST(Gamepad, PlaysEpisodeOneWithTheDpadAndA) {
    PadRig rig;
    std::string why;
    if (!rig.window->open(why)) GTEST_SKIP() << why;
    rig.shell->start();
    rig.settle();
    rig.plugIn();
    EXPECT_NE(std::find(rig.tp.lines.begin(), rig.tp.lines.end(), "gamepad: Virtual Controller plugged in"),
              rig.tp.lines.end());

    // Start is the options button, on the main menu as anywhere; B is the back key
    rig.press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(rig.shell->openOverlays(), std::vector<std::string>{"menumc"});
    rig.press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(rig.shell->openOverlays().empty());
    rig.press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(rig.backKeys, 1);

    std::ifstream script(std::string(MIRLOX_WALKTHROUGHS_DIR) + "/ep1.play");
    ASSERT_TRUE(script) << "no ep1.play";
    std::string line;
    int taps = 0;
    bool finished = false;
    while (!finished && std::getline(script, line)) {
        if (line == "settle") {
            rig.settle();
            // the finish takes the episode off the screen: back on the selection screen
            finished = rig.shell->gameDat.episode(1).finished && rig.shell->currentWindow == "lvl";
        } else if (line.starts_with("tick ")) {
            for (int i = std::stoi(line.substr(5)); i > 0; --i) rig.tp.platform.tick();
        } else if (line.starts_with("tap ")) {
            SCOPED_TRACE(line);
            DisplayObject* object = rig.tp.platform.stage.findPath(line.substr(4));
            ASSERT_NE(object, nullptr);
            ASSERT_TRUE(rig.focusOn(object)) << "the D-pad never reaches it";
            rig.press(SDL_CONTROLLER_BUTTON_A);
            ++taps;
        }
    }
    EXPECT_TRUE(finished) << "episode 1 was not finished after " << taps << " taps";

    // the pad goes and comes back while the game runs
    rig.unplug();
    EXPECT_NE(std::find(rig.tp.lines.begin(), rig.tp.lines.end(), "gamepad: a pad went away"),
              rig.tp.lines.end());
    rig.plugIn();
    rig.press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(rig.shell->openOverlays(), std::vector<std::string>{"menumc"})
        << "a pad plugged in again plays";
}

// With speech on, the window says the screen's title, the thing the pad's focus comes to (a switch with its
// state), and what a new overlay shows.
TEST(Gamepad, WithSpeechOnTheWindowSaysWhatTheFocusReachesAndWhatShows) {
    std::vector<std::pair<std::string, bool>> said;
    PadRig rig(
        Speech{.say = [&](const std::string& words, bool interrupt) { said.emplace_back(words, interrupt); },
               .poll = [] {}});
    std::string why;
    if (!rig.window->open(why)) GTEST_SKIP() << why;
    EXPECT_TRUE(rig.tp.platform.stage.speechOffered);
    rig.shell->start();
    rig.settle();
    rig.plugIn();
    rig.window->present();
    EXPECT_TRUE(said.empty()) << "speech is off until switched on";
    rig.tp.platform.stage.speech = true;
    rig.window->present();
    EXPECT_NE(std::find(said.begin(), said.end(), std::pair<std::string, bool>{"Mirlox", false}), said.end());
    said.clear();
    rig.press(SDL_CONTROLLER_BUTTON_START);
    rig.settle();
    std::this_thread::sleep_for(
        std::chrono::milliseconds(120));  // the screen's words at most ten times a second
    rig.window->present();
    EXPECT_NE(std::find(said.begin(), said.end(), std::pair<std::string, bool>{"Options", false}),
              said.end());
    DisplayObject* speech = rig.tp.platform.stage.findPath("menumc/spk_btn");
    ASSERT_NE(speech, nullptr) << "no speech switch in the options";
    ASSERT_TRUE(rig.focusOn(speech));
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    rig.window->present();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), (std::pair<std::string, bool>{"Speech, on", true}));
    rig.press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(rig.tp.platform.stage.speech) << "the switch switches it off";
}

}  // namespace
}  // namespace mirlox
