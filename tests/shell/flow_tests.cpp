// Start-up, the resize rule, the screens and the ways between them, the back key and focus.
#include <algorithm>

#include "shell_rig.h"

namespace mirlox::test {
namespace {

// Matches a whole log line exactly; a line that merely contains the text does not count.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Start-up is spread over ticks, so the checks between single ticks pin down which step has run by
// then. A step moved to an earlier or later tick fails here even if the menu still comes up.
TEST(StartUp, StepsRunOnThreeTicksThenTheMainMenuStands) {
    ShellRig rig;
    rig.analytics.isPresent = true;
    // Built by hand, because the checks below need the shell before its first tick has run.
    rig.shell = std::make_shared<GameShell>(rig.platform, ShellSettings{});
    rig.shell->start();

    rig.tick();  // display set-up
    EXPECT_TRUE(rig.platform.stage.resized.has("shell"));
    EXPECT_TRUE(rig.analytics.screenViews.empty());
    rig.tick();  // services
    EXPECT_EQ(rig.analytics.screenViews, std::vector<std::string>{"start"});
    EXPECT_EQ(rig.shell->currentWindow, "");
    rig.tick();  // sound, lifecycle, record
    // The window's name changes one tick before its clip exists: after the third tick
    // `currentWindow` is already "mm", but `mm_mc_6` can only be found after the fourth.
    EXPECT_EQ(rig.shell->currentWindow, "mm");
    EXPECT_NE(rig.find("side_mc_3/opt_btn"), nullptr);
    EXPECT_EQ(rig.find("mm_mc_6"), nullptr);
    rig.tick();
    EXPECT_NE(rig.find("mm_mc_6/play_btn"), nullptr);
    EXPECT_TRUE(rig.shell->atRest());
    // Ten more ticks show that the menu stays put and that no late view is reported for it.
    rig.tick(10);
    EXPECT_EQ(rig.shell->currentLabel(), "mm");
    EXPECT_EQ(rig.analytics.screenViews, std::vector<std::string>{"start"});  // no view for the first menu
}

TEST(StartUp, ResizeFitsTheDesignWithoutCuttingIt) {
    // 11:8 and wider: the height is filled and the design centred; narrower: the width is filled and the
    // design centred vertically.
    struct Case {
        int w, h;
        double scale, x, y, movedX, movedY;
    } cases[] = {
        {800,  480,  1.2,         70,    0,          58.333333, 0         },
        {1100, 800,  2.0,         0,     0,          0,         0         },
        {550,  400,  1.0,         0,     0,          0,         0         },
        {1920, 1080, 2.7,         217.5, 0,          80.555556, 0         },
        {960,  720,  960 / 550.0, 0,     10.909091,  0,         6.25      },
        {700,  800,  700 / 550.0, 0,     145.454545, 0,         114.285714},
        {400,  700,  400 / 550.0, 0,     204.545455, 0,         281.25    },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // A fresh rig for each size, so no case can pass on a scale or margin left by the one
        // before.
        ShellRig rig;
        rig.startShell();
        rig.platform.stage.resize(c.w, c.h);
        // The scale is the smaller of w/550 and h/400. For 800x480 that is min(1.4545, 1.2) = 1.2,
        // so the design is 660 pixels wide and x is (800 - 660) / 2 = 70.
        EXPECT_DOUBLE_EQ(rig.shell->scaleX, c.scale);
        EXPECT_DOUBLE_EQ(rig.shell->scaleY, c.scale);
        EXPECT_NEAR(rig.shell->x, c.x, 1e-6);
        EXPECT_NEAR(rig.shell->y, c.y, 1e-6);
        // The same margin in design units, that is x or y divided by the scale: 70 / 1.2 =
        // 58.333333. The expected figures are rounded to six places, hence the tolerance.
        EXPECT_NEAR(rig.shell->movedX, c.movedX, 1e-6);
        EXPECT_NEAR(rig.shell->movedY, c.movedY, 1e-6);
    }
}

// Covers the different moments at which a control can get its margin: the shell starting on a
// stage already sized, a screen opened after a resize, and a resize while the screen or overlay is
// showing.
TEST(StartUp, EdgeAnchoredControlsFollowEveryResize) {
    ShellRig rig;
    rig.platform.stage.resize(800, 480);  // sized before the shell came
    rig.startShell();
    // The side margin in design units at 800x480, about 58.33. Controls on the left move out by it
    // and those on the right move the other way, so 16 becomes about -42.33 and 550 about 608.33.
    double m = 70 / 1.2;
    EXPECT_NEAR(rig.shell->movedX, m, 1e-9);
    EXPECT_NEAR(rig.shell->side_mc->x, 550 + m, 1e-9);
    EXPECT_NEAR(rig.find("mm_mc_6/i_btn")->x, 16 - m, 1e-9);
    EXPECT_NEAR(rig.find("mm_mc_6/f_btn")->x, 70 - m, 1e-9);
    // Not tied to an edge, so the margin leaves it where the design has it.
    EXPECT_EQ(rig.find("mm_mc_6/play_btn")->x, 200);
    rig.tap("mm_mc_6/i_btn");
    EXPECT_NEAR(rig.find("about_mc_33/back_btn")->x, 16 - m, 1e-9);
    // A later resize places them again: a window made narrower keeps its edge controls on it.
    rig.platform.stage.resize(700, 800);
    // 700x800 fills the width, so the side margin is 0 and the controls return to their design
    // positions.
    EXPECT_NEAR(rig.find("about_mc_33/back_btn")->x, 16, 1e-9);
    EXPECT_NEAR(rig.shell->side_mc->x, 550, 1e-9);
    rig.platform.stage.resize(1920, 1080);
    // The height decides the scale here, 1080 / 400 = 2.7, which leaves 217.5 pixels on each side,
    // or about 80.56 design units.
    double wide = (1920 - 550 * 2.7) / 2 / 2.7;
    EXPECT_NEAR(rig.find("about_mc_33/back_btn")->x, 16 - wide, 1e-9);
    EXPECT_NEAR(rig.shell->side_mc->x, 550 + wide, 1e-9);
    rig.tap("about_mc_33/back_btn");
    rig.tap("mm_mc_6/play_btn");
    // This screen was opened after the last resize, so it has to pick up the current margin
    // without a new resize to tell it.
    EXPECT_NEAR(rig.find("lvl_mc_11/back_btn")->x, 16 - wide, 1e-9);
    // An overlay's shade covers the whole window, whatever its shape.
    rig.tap("side_mc_3/opt_btn");
    rig.platform.stage.resize(400, 700);
    const Rect& shade = rig.find("menumc/shade_mc")->bounds;
    // At 400x700 the width decides the scale, and the bands above and below are 281.25 design
    // units each. The shade must then be 400 + 562.5 = 962.5 high, which at this scale is the full
    // 700 pixels.
    double s = 400 / 550.0, band = (700 - 400 * s) / 2 / s;
    // In the overlay's own coordinates, where the design's width runs from -275 to 275.
    EXPECT_NEAR(shade.x, -275, 1e-9);
    EXPECT_NEAR(shade.y, -band, 1e-9);
    EXPECT_NEAR(shade.w, 550, 1e-9);
    EXPECT_NEAR(shade.h, 400 + 2 * band, 1e-9);
}

TEST(ScreenFlow, ButtonsMoveBetweenScreensAndReportViews) {
    ShellRig rig;
    rig.analytics.isPresent = true;
    rig.startShell();
    struct Step {
        const char* tap;
        const char* window;
        const char* shown;
    } steps[] = {
        {"mm_mc_6/play_btn",     "lvl",   "lvl_mc_11"  },
        {"lvl_mc_11/back_btn",   "mm",    "mm_mc_6"    },
        {"mm_mc_6/i_btn",        "about", "about_mc_33"},
        {"about_mc_33/back_btn", "mm",    "mm_mc_6"    },
    };
    for (auto& s : steps) {
        SCOPED_TRACE(s.tap);
        rig.tap(s.tap);
        EXPECT_EQ(rig.shell->currentWindow, s.window);
        EXPECT_NE(rig.find(s.shown), nullptr);
        EXPECT_TRUE(rig.shell->atRest());
        EXPECT_EQ(rig.analytics.screenViews.back(), s.window);
    }
    // "start" comes from start-up. The main menu is reported each time the player comes back to
    // it, though not when it first appears.
    EXPECT_EQ(rig.analytics.screenViews, (std::vector<std::string>{"start", "lvl", "mm", "about", "mm"}));
    EXPECT_TRUE(contains(rig.logLines(), "Tracked 'about' view."));
}

TEST(ScreenFlow, LinksOpenOnlyWhenSet) {
    {
        ShellRig rig;
        rig.startShell(linkedSettings());
        rig.tap("mm_mc_6/f_btn");
        rig.tap("mm_mc_6/i_btn");
        rig.tap("about_mc_33/btn_mc");
        EXPECT_EQ(rig.browser.opened(),
                  (std::vector<std::string>{"https://example.org/social", "https://example.org/site"}));
    }
    {
        ShellRig rig;
        rig.startShell();  // links unset: the buttons are drawn unavailable and do nothing
        // Drops what start-up played, so that the count at the end covers these taps alone.
        rig.audio.clear();
        EXPECT_EQ(rig.find("mm_mc_6/f_btn")->role, Role::Unavailable);
        rig.tap("mm_mc_6/f_btn");
        rig.tap("mm_mc_6/i_btn");
        EXPECT_EQ(rig.find("about_mc_33/btn_mc")->role, Role::Unavailable);
        rig.tap("about_mc_33/btn_mc");
        EXPECT_TRUE(rig.browser.opened().empty());
        EXPECT_EQ(rig.shell->currentWindow, "about");
        // Three buttons were tapped, but the two without a link must stay silent as well as open
        // nothing.
        EXPECT_EQ(rig.audio.played().size(), 1u) << "only the about button clicked";
    }
}

TEST(BackKey, OnArmTogglesOptionsAndEndsTheGameOnTheMainMenu) {
    ShellRig rig({.arch = "ARM"});
    rig.startShell();
    rig.tap("mm_mc_6/play_btn");
    for (const char* window : {"lvl", "about"}) {
        SCOPED_TRACE(window);
        // Switches directly, without the buttons. Both windows must treat the key alike: one press
        // opens the options overlay, the next closes it, and neither ends the game.
        rig.shell->changeWindow(window);
        EXPECT_TRUE(rig.lifecycle.reportBackKey());  // the default (leaving) is suppressed
        EXPECT_EQ(rig.shell->openOverlays(), std::vector<std::string>{"menumc"});
        EXPECT_TRUE(rig.lifecycle.reportBackKey());
        EXPECT_TRUE(rig.shell->openOverlays().empty());
        EXPECT_FALSE(rig.lifecycle.exitRequested());
    }
    rig.shell->changeWindow("mm");
    // On the main menu the first press already asks for the exit, with no overlay in between.
    EXPECT_TRUE(rig.lifecycle.reportBackKey());
    EXPECT_TRUE(rig.lifecycle.exitRequested());
    EXPECT_TRUE(rig.shell->openOverlays().empty());
    EXPECT_TRUE(rig.lifecycle.screenAwake());
}

TEST(BackKey, OffArmNothingListens) {
    ShellRig rig({.arch = "x86_64"});
    rig.startShell();
    // Moves to a screen where the key would open the options on ARM, so the missing overlay below
    // means something.
    rig.tap("mm_mc_6/play_btn");
    EXPECT_FALSE(rig.lifecycle.reportBackKey());
    rig.lifecycle.reportFocusLost();
    EXPECT_TRUE(rig.shell->openOverlays().empty());
    EXPECT_EQ(rig.shell->soundVolume(), 1);
    EXPECT_FALSE(rig.lifecycle.screenAwake());
    // No listeners at all, rather than listeners that choose to do nothing.
    EXPECT_TRUE(rig.lifecycle.backKey.empty());
    EXPECT_TRUE(rig.lifecycle.focusLost.empty());
    EXPECT_TRUE(rig.lifecycle.exiting.empty());
}

TEST(Focus, LossSilencesAndGainRestoresWithoutWriting) {
    ShellRig rig({.arch = "ARM"});
    rig.startShell();
    // With music off and sound on, the gain has to bring back two different values; turning both
    // on would fail the check.
    rig.shell->setSnd("music", 0);  // the player's choice, written
    // Counted after the player's own choice was written, so any further write comes from the focus
    // changes.
    int writes = rig.writesOf("mirloxvenda3");
    rig.clearLog();

    rig.lifecycle.reportFocusLost();
    EXPECT_EQ(rig.shell->soundVolume(), 0);
    EXPECT_EQ(rig.shell->musicVolume(), 0);
    EXPECT_EQ(rig.audio.level(rig.shell->sound.channel2), 0);
    rig.lifecycle.reportFocusGained();
    EXPECT_EQ(rig.shell->soundVolume(), 1);
    EXPECT_EQ(rig.shell->musicVolume(), 0);
    EXPECT_EQ(rig.audio.level(rig.shell->sound.channel2), 1);
    // A write while silenced would put sound 0 in the record as if the player had chosen it.
    EXPECT_EQ(rig.writesOf("mirloxvenda3"), writes);
    // Sound is set before music both times, and music is logged even though it stays at 0
    // throughout.
    EXPECT_EQ(rig.logLines(),
              (std::vector<std::string>{"soundVolume=0", "musicVolume=0", "soundVolume=1", "musicVolume=0"}));
}

}  // namespace
}  // namespace mirlox::test
