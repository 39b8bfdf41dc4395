// The window front end on SDL's offscreen display: clicks and the mouse through hit testing, hover and press
// looks, the hand pointer, keys, focus reports, the exit, pictures, and the loop feeding ticks.
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>

#include "platform/display/button.h"
#include "platform_sdl/window_front_end.h"
#include "sdl_rig.h"

namespace mirlox {
namespace {

class Window : public ::testing::Test {
  protected:
    StageRig rig;
    std::vector<std::string> reports;
    std::unique_ptr<WindowFrontEnd> window;
    std::shared_ptr<DisplayObject> root = std::make_shared<DisplayObject>("GameShell");
    std::shared_ptr<StateButton> play;
    int taps = 0;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);  // a display of its own unless the caller names one
        auto note = [this](const char* what) { return [this, what] { reports.emplace_back(what); }; };
        WindowSettings settings;
        settings.softwareRenderer =
            true;  // the same drawing as without a graphics card, and no driver of its own
        window = std::make_unique<WindowFrontEnd>(
            rig.stage, rig.clock, rig.log, [this] { rig.tick(); },
            AppCallbacks{.backKey = note("back"),
                         .escape = {},
                         .focusLost = note("lost"),
                         .focusGained = note("gained"),
                         .quit = note("quit"),
                         .options = note("options")},
            settings);
        std::string why;
        if (!window->open(why)) GTEST_SKIP() << why;
        window->pumpEvents();  // what the new window reports about itself
        reports.clear();
        root->scaleX = root->scaleY = rig.stage.pixelHeight() / 400.0;
        rig.stage.addChild(root);
        play = placed<StateButton>(*root, "play_btn", Role::None, 215, 200, 120,
                                   40);  // drawn at 430..670, 400..480
        play->label = "Play";
        countTaps(*play, taps);
    }
    void push(SDL_Event e) {
        SDL_PushEvent(&e);
        window->pumpEvents();
    }
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        push(e);
    }
    void key(SDL_Keycode code, Uint32 type = SDL_KEYDOWN) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        push(e);
    }
    void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        push(e);
    }
};

TEST_F(Window, OpensAtTheDefaultSizeAndGivesTheStageThatSize) {
    EXPECT_EQ(rig.stage.pixelWidth(), 1100);
    EXPECT_EQ(rig.stage.pixelHeight(), 800);
}

TEST_F(Window, ClickOnADrawnButtonReachesIt) {
    EXPECT_TRUE(window->click(550, 440));
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(window->click(100, 100)) << "nothing there";
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(play->state, StateButton::State::Up);
}

TEST_F(Window, MouseHoverPressAndReleaseMoveTheButtonsLooks) {
    mouse(SDL_MOUSEMOTION, 550, 440);
    EXPECT_EQ(play->state, StateButton::State::Over);
    mouse(SDL_MOUSEBUTTONDOWN, 550, 440);
    EXPECT_EQ(play->state, StateButton::State::Down);
    mouse(SDL_MOUSEBUTTONUP, 550, 440);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(play->state, StateButton::State::Over);
    mouse(SDL_MOUSEMOTION, 50, 50);
    EXPECT_EQ(play->state, StateButton::State::Up);

    mouse(SDL_MOUSEBUTTONDOWN, 550,
          440);  // pressed, then let go elsewhere: no tap, and the look comes back up
    mouse(SDL_MOUSEBUTTONUP, 50, 50);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(play->state, StateButton::State::Up);
}

TEST_F(Window, ThePointerIsAHandWhileTheMouseRestsOnAButtonButNotForAFinger) {
    mouse(SDL_MOUSEMOTION, 550, 440);
    EXPECT_TRUE(window->showsHand());
    mouse(SDL_MOUSEMOTION, 50, 50);
    EXPECT_FALSE(window->showsHand());
    SDL_Event touch{};
    touch.type = SDL_MOUSEMOTION;
    touch.motion.which = SDL_TOUCH_MOUSEID;
    touch.motion.x = 550;
    touch.motion.y = 440;
    push(touch);
    EXPECT_FALSE(window->showsHand());
    mouse(SDL_MOUSEMOTION, 550, 440);
    windowEvent(SDL_WINDOWEVENT_LEAVE);
    EXPECT_FALSE(window->showsHand());
}

TEST_F(Window, KeysTabToAButtonAndEnterTapsIt) {
    key(SDLK_RETURN);
    EXPECT_EQ(taps, 0) << "no focus yet";
    key(SDLK_TAB);
    key(SDLK_RETURN);
    EXPECT_EQ(taps, 1);
}

TEST_F(Window, BackKeysFocusAndClosingReachTheApplication) {
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) key(k);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);  // not after a loss: nothing to give back
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_EQ(reports, (std::vector<std::string>{"back", "back", "back", "lost", "gained", "quit"}));
    EXPECT_TRUE(window->closed());
}

TEST_F(Window, ShotIsAPictureOfTheWindow) {
    std::string file = rig.file("menu.png");
    ASSERT_TRUE(window->shot(file));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, file.c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(image.width, 1100u);
    EXPECT_EQ(image.height, 800u);
    const std::uint8_t* centre =
        &pixels[(440 * 1100 + 450) * 3];  // inside the play button, left of its label
    EXPECT_TRUE(near(Colour{centre[0], centre[1], centre[2]}, palette::button));
}

TEST_F(Window, RunFeedsTicksUntilTheGameIsOver) {
    window->run([this] { return rig.ticks >= 3; });
    EXPECT_EQ(rig.ticks, 3);
    EXPECT_EQ(rig.clock.ticks(), 3);
}

// A start that remembers a driver drawing on the processor opens on the software renderer without trying the
// accelerated one; a moment after its first frame it asks again and hands the answer on for the next start.
// A start without that memory tries at once and hands its answer on too.
TEST(WindowRenderer, ARememberedSoftwareDriverSkipsTheTryUntilAfterTheFirstFrame) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // every try finds SDL's own renderer: no graphics driver is loaded (one would keep memory to the end)
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    for (const std::string remembered : {"llvmpipe (remembered)", ""}) {
        SCOPED_TRACE("remembered: " + remembered);
        StageRig rig;
        std::vector<std::string> tried;
        WindowSettings settings;
        settings.softwareDriver = remembered;
        settings.driverTried = [&](const std::string& found) { tried.push_back(found); };
        WindowFrontEnd window(
            rig.stage, rig.clock, rig.log, [&] { rig.tick(); }, AppCallbacks{}, settings);
        std::string why;
        if (!window.open(why)) GTEST_SKIP() << why;
        bool saidBefore = false;
        for (const auto& l : rig.lines)
            saidBefore |= l.find("draws on the processor (found before)") != l.npos;
        EXPECT_EQ(saidBefore, !remembered.empty());
        EXPECT_EQ(tried.size(), remembered.empty() ? 1u : 0u) << "tried at the open only without the memory";
        window.present();
        EXPECT_EQ(tried.size(), remembered.empty() ? 1u : 0u) << "not on the first frame itself";
        if (remembered.empty()) continue;
        SDL_Delay(1100);
        window.present();
        ASSERT_EQ(tried.size(), 1u) << "asked again a moment later";
        window.present();
        EXPECT_EQ(tried.size(), 1u) << "once a start";
        bool saidChange = false;
        for (const auto& l : rig.lines)
            saidChange |=
                l.find("the next start uses it") != l.npos || l.find("the graphics driver is now") != l.npos;
        EXPECT_EQ(saidChange, tried.front() != remembered);
    }
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

}  // namespace
}  // namespace mirlox
