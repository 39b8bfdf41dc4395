// The side strip, the options overlay and its buttons by screen, the how-to overlay and its delayed opening.
#include <algorithm>

#include "shell_rig.h"

namespace mirlox::test {
namespace {

TEST(OptionsOverlay, OptionsButtonTogglesItOnTopOfEverything) {
    ShellRig rig;
    rig.startShell();
    rig.tap("side_mc_3/opt_btn");
    ASSERT_EQ(rig.shell->openOverlays(), std::vector<std::string>{"menumc"});
    auto* overlay = rig.shell->child("menumc");
    // Above everything but the options button, which stays within reach to close it again.
    auto& kids = rig.shell->children();
    // Children later in the list lie on top, so the overlay is second from the end and the side
    // strip last.
    EXPECT_EQ(kids[kids.size() - 2].get(), overlay);
    EXPECT_EQ(kids.back(), rig.shell->side_mc);
    // 275 is the middle of the 550 units wide stage.
    EXPECT_EQ(overlay->x, 275);
    EXPECT_EQ(overlay->y, 0);
    rig.tap("side_mc_3/opt_btn");
    EXPECT_TRUE(rig.shell->openOverlays().empty());
    rig.tap("side_mc_3/opt_btn");
    rig.tap("menumc/close_btn");
    EXPECT_TRUE(rig.shell->openOverlays().empty());
    // The overlay stays open across screen changes.
    rig.tap("side_mc_3/opt_btn");
    rig.tap("mm_mc_6/play_btn");
    EXPECT_EQ(rig.shell->openOverlays(), std::vector<std::string>{"menumc"});
}

TEST(Overlays, TakeEveryTapBesideTheirPanelAndLeaveTheOptionsButtonInReach) {
    struct Case {
        const char* name;
        // A plain function pointer is enough here, since the lambdas in the table capture nothing.
        void (*open)(GameShell&);
    } cases[] = {
        {"menumc",  [](GameShell& s) { s.openOptions(); }     },
        {"howtomc", [](GameShell& s) { s.openHowTo(); }       },
        {"achimc",  [](GameShell& s) { s.openAchievements(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShellRig rig;
        rig.startShell();  // the stage is 550 by 400: pixels are design units
        c.open(*rig.shell);
        Stage& stage = rig.platform.stage;
        DisplayObject* beside = stage.hitTest(40, 362);  // the main menu's about button, beside the panel
        ASSERT_NE(beside, nullptr);
        EXPECT_EQ(beside->name, "shade_mc");
        // The overlays call their shade by the same name, so the parent tells whose shade was hit.
        EXPECT_EQ(beside->parent()->name, c.name);
        stage.tap(*beside);
        rig.settle();
        // Had the tap gone through to the about button, the window would have changed.
        EXPECT_EQ(rig.shell->currentWindow, "mm") << "the tap did not reach the screen beneath";
        EXPECT_EQ(rig.shell->openOverlays(), std::vector<std::string>{c.name});
        // The options button is hit through the shade because the side strip lies above the
        // overlay. The restart question is different and covers this button too.
        DisplayObject* options = stage.hitTest(506, 30);
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(options->name, "opt_btn");
    }
}

TEST(DesktopEscape, ActsAsTheOptionsButtonOnEveryScreenAndNeverEndsTheGame) {
    ShellRig rig;
    rig.startShell();
    // The main menu comes twice, the second time after the game screen, to show that nothing from
    // the episode screen lingers. Each pass must close the overlay again, since the next starts by
    // opening it.
    for (const char* window : {"mm", "lvl", "about", "game", "mm"}) {
        SCOPED_TRACE(window);
        rig.shell->changeWindow(window);
        rig.settle();
        // Drops the sounds of the screen change, so that the count below holds the options click
        // alone.
        rig.audio.clear();
        // True means that the key was used. On ARM the same call returns false and opens nothing.
        EXPECT_TRUE(rig.shell->desktopEscape());
        EXPECT_EQ(rig.shell->openOverlays(), std::vector<std::string>{"menumc"});
        EXPECT_EQ(rig.audio.played().size(), 1u) << "the options button's click";
        EXPECT_TRUE(rig.shell->desktopEscape());
        EXPECT_TRUE(rig.shell->openOverlays().empty());
        EXPECT_FALSE(rig.lifecycle.exitRequested());
    }
    ShellRig arm({.arch = "ARM"});
    arm.startShell();
    EXPECT_FALSE(arm.shell->desktopEscape()) << "on ARM, Escape is the device back key";
    EXPECT_TRUE(arm.shell->openOverlays().empty());
}

TEST(OptionsOverlay, ButtonsShownDependOnTheScreenItOpensOver) {
    struct Case {
        const char* window;
        // Expected visibility of the four buttons that depend on the screen. The other four show
        // everywhere and are checked in a loop of their own.
        bool menu, walk, achi, key;
    } cases[] = {
        {"mm",    false, false, true,  false},
        {"lvl",   false, false, true,  false},
        {"about", false, false, true,  false},
        {"game",  true,  true,  false, true },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.window);
        ShellRig rig;
        rig.startShell();
        rig.shell->changeWindow(c.window);
        rig.settle();
        // Opened after the screen change, because the choice of buttons follows the screen beneath
        // at opening.
        rig.shell->openOptions();
        // Counts a missing button and a hidden one alike as not shown. It goes through child(),
        // which also returns hidden objects.
        auto shown = [&](const char* name) {
            auto* b = rig.shell->child("menumc")->child(name);
            return b != nullptr && b->visible;
        };
        EXPECT_EQ(shown("menu_btn"), c.menu);
        EXPECT_EQ(shown("walk_btn"), c.walk);
        EXPECT_EQ(shown("achi_btn"), c.achi);
        EXPECT_EQ(shown("key_btn"), c.key);
        for (const char* always : {"snd_btn", "mus_btn", "how_btn", "close_btn"})
            EXPECT_TRUE(shown(always)) << always;
    }
}

TEST(OptionsOverlay, WalkthroughOpensTheSelectedEpisodesLinkAndStaysOpen) {
    ShellRig rig;
    rig.startShell(linkedSettings());
    rig.tap("mm_mc_6/play_btn");
    rig.tap("lvl_mc_11/card2/btn");
    rig.tap("lvl_mc_11/play_btn");
    rig.settle();
    rig.audio.clear();
    rig.tap("side_mc_3/opt_btn");
    // Clears a second time to drop the click of the options button, so the empty list below speaks
    // for the walkthrough button alone.
    rig.audio.clear();
    rig.tap("menumc/walk_btn");
    // The link belongs to the selected episode: card 2 was tapped, so walk2 opens.
    EXPECT_EQ(rig.browser.opened(), std::vector<std::string>{"https://example.org/walk2"});
    EXPECT_TRUE(rig.audio.played().empty());  // the walkthrough button plays no cue
    EXPECT_EQ(rig.shell->openOverlays(), std::vector<std::string>{"menumc"});
}

TEST(OptionsOverlay, WithoutALinkTheWalkthroughAsksTheEpisodeAndMakesWayForItsMark) {
    ShellRig rig;
    rig.startShell();  // the shipped settings set no links
    rig.tap("mm_mc_6/play_btn");
    rig.tap("lvl_mc_11/card2/btn");
    rig.tap("lvl_mc_11/play_btn");
    rig.settle();
    ASSERT_NE(rig.episode(), nullptr);
    rig.tap("side_mc_3/opt_btn");
    rig.audio.clear();
    rig.tap("menumc/walk_btn");
    EXPECT_TRUE(rig.browser.opened().empty());
    EXPECT_TRUE(rig.audio.played().empty());  // no cue, as for the link
    // Unlike with a link, the overlay closes here, since the episode shows its hint on the stage
    // beneath.
    EXPECT_TRUE(rig.shell->openOverlays().empty());
    const auto& calls = rig.episode()->calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "showHint"), 1);
}

// The hint button stands beside Options during an episode only; each tap asks the episode on the screen,
// with or without a walkthrough link, and leaves the browser and the overlays alone.
TEST(HintButton, DuringAnEpisodeOneTapAsksTheEpisode) {
    for (bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "with a link" : "without a link");
        ShellRig rig;
        rig.startShell(linked ? linkedSettings() : ShellSettings{});
        EXPECT_EQ(rig.find("side_mc_3/hint_btn"), nullptr) << "not on the main menu";
        rig.tap("mm_mc_6/play_btn");
        EXPECT_EQ(rig.find("side_mc_3/hint_btn"), nullptr) << "not on the selection screen";
        rig.tap("lvl_mc_11/card2/btn");
        rig.tap("lvl_mc_11/play_btn");
        rig.settle();
        ASSERT_NE(rig.episode(), nullptr);
        // Entering the episode makes sounds of its own. With those cleared, the empty list below
        // shows that the hint button has no cue.
        rig.audio.clear();
        rig.tap("side_mc_3/hint_btn");
        rig.tap("side_mc_3/hint_btn");
        const auto& calls = rig.episode()->calls;
        // Two taps give two requests: the second is neither swallowed nor taken as switching the
        // hint off.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "showHint"), 2);
        EXPECT_TRUE(rig.browser.opened().empty());
        EXPECT_TRUE(rig.audio.played().empty());
        EXPECT_TRUE(rig.shell->openOverlays().empty());
        rig.tap("side_mc_3/opt_btn");
        rig.tap("menumc/menu_btn");
        rig.settle();
        // Hidden again on the selection screen, so the button cannot ask an episode that is no
        // longer there.
        EXPECT_EQ(rig.find("side_mc_3/hint_btn"), nullptr) << "gone with the episode";
    }
}

// The hotspot key stays on as the overlay closes and opens again, its cross shown while it is off.
TEST(OptionsOverlay, TheHotspotKeySwitchesOnForTheWholeStageUntilSwitchedOff) {
    ShellRig rig;
    rig.startShell();
    rig.tap("mm_mc_6/play_btn");
    rig.tap("lvl_mc_11/play_btn");
    rig.settle();
    rig.tap("side_mc_3/opt_btn");
    EXPECT_FALSE(rig.platform.stage.hotspotKey);
    rig.tap("menumc/key_btn");
    // The state is held by the stage, not by the overlay, which is how it lasts while the overlay
    // is closed.
    EXPECT_TRUE(rig.platform.stage.hotspotKey);
    // The cross means off, so its visibility is the opposite of the stage's flag. child() is used
    // because the cross is hidden here.
    EXPECT_FALSE(rig.shell->child("menumc")->child("key_btn")->child("xmc")->visible);
    rig.tap("menumc/close_btn");
    rig.tap("side_mc_3/opt_btn");
    // The overlay was closed and opened in between, so the cross must be set from the stage's flag
    // and not back to its first state.
    EXPECT_FALSE(rig.shell->child("menumc")->child("key_btn")->child("xmc")->visible) << "still on";
    rig.tap("menumc/key_btn");
    EXPECT_FALSE(rig.platform.stage.hotspotKey);
    EXPECT_TRUE(rig.shell->child("menumc")->child("key_btn")->child("xmc")->visible);
}

TEST(HowToOverlay, ReplacesOptionsAndOpensBeneathALaterOptions) {
    ShellRig rig;
    rig.startShell();
    rig.tap("side_mc_3/opt_btn");
    rig.tap("menumc/how_btn");
    EXPECT_EQ(rig.shell->openOverlays(), std::vector<std::string>{"howtomc"});
    EXPECT_EQ(rig.shell->child("howtomc")->x, 275);
    // Checks that there is some text and leaves the wording free.
    EXPECT_FALSE(static_cast<TextField*>(rig.find("howtomc/howto_txt"))->text.empty());
    rig.tap("side_mc_3/opt_btn");
    // The names are listed from the bottom up: the how-to opened first and lies beneath the
    // options.
    EXPECT_EQ(rig.shell->openOverlays(), (std::vector<std::string>{"howtomc", "menumc"}));
    rig.tap("menumc/how_btn");  // the how-to overlay is open: this closes it and leaves the options
    EXPECT_EQ(rig.shell->openOverlays(), std::vector<std::string>{"menumc"});
    for (const char* closer : {"howtomc/close_btn", "howtomc/menu_btn"}) {
        SCOPED_TRACE(closer);
        // On the first pass the options are still open from the step above. Opening the how-to
        // replaces them, which is why nothing is left once it closes.
        rig.shell->openHowTo();
        rig.tap(closer);
        EXPECT_TRUE(rig.shell->openOverlays().empty());
    }
}

TEST(HowToOverlay, DelayedOpeningComesAfterOnePointThreeSecondsAndTogglesWhatIsThere) {
    ShellRig rig;
    rig.startShell();
    rig.shell->delayOpenHowTo();
    // A pending delay counts as activity, so the shell is not at rest until it has run out.
    EXPECT_FALSE(rig.shell->atRest());
    // Checks on both sides of the 1.3 seconds: still closed at 1.25, open at 1.35.
    rig.seconds(1.25);
    EXPECT_TRUE(rig.shell->openOverlays().empty());
    rig.seconds(0.1);
    EXPECT_EQ(rig.shell->openOverlays(), std::vector<std::string>{"howtomc"});
    EXPECT_TRUE(rig.shell->atRest());
    // The delay ends in a toggle, so a second one closes the overlay that the first one opened.
    rig.shell->delayOpenHowTo();
    rig.seconds(1.4);
    EXPECT_TRUE(rig.shell->openOverlays().empty());
}

TEST(OptionsOverlay, MenuButtonLeadsToTheSelectionScreenAndCloses) {
    ShellRig rig;
    rig.startShell();
    // Goes to the game screen directly, without play(), because only the overlay's menu button
    // matters here.
    rig.shell->changeWindow("game");
    rig.settle();
    rig.tap("side_mc_3/opt_btn");
    // Drops the click that opened the options, so the count below covers the menu button's tap
    // alone.
    rig.audio.clear();
    rig.tap("menumc/menu_btn");
    EXPECT_EQ(rig.shell->currentWindow, "lvl");
    EXPECT_NE(rig.find("lvl_mc_11"), nullptr);
    EXPECT_TRUE(rig.shell->openOverlays().empty());
    auto played = rig.audio.played();
    // Click cues are compared by the start of their name. The one tap is expected to sound two of
    // them.
    EXPECT_EQ(std::count_if(played.begin(), played.end(), [](auto& s) { return s.starts_with("sss_click"); }),
              2);
}

}  // namespace
}  // namespace mirlox::test
