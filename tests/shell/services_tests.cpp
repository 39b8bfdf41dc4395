// Achievements and analytics: the log lines, the id mapping, the shell's own list of earned achievements.
#include "shell_rig.h"

namespace mirlox::test {
namespace {

// The rig switches the services off by default, so this test sets nothing. Start-up lines are
// cleared first because the whole log is compared, in order.
TEST(Achievements, WithoutGamesServicesOnlyThreeLines) {
    ShellRig rig;
    rig.startShell();
    rig.clearLog();
    rig.shell->getAchi(Achievement::ep3frog);
    EXPECT_EQ(rig.logLines(),
              (std::vector<std::string>{"ACHIVEMENT: ep3frog", "Not signed in!", "not logged in!"}));
}

// Without a games service the desktop shows its own banner for a new achievement, for a few seconds only.
TEST(Achievements, ANewOneShowsABannerThatGoesByItselfAndAServiceShowsItsOwn) {
    // The two flags are opposites: with a service present the shell must leave the showing to it,
    // otherwise it puts up its own banner.
    struct Case {
        bool service;
        bool banner;
    };
    for (const Case& c : {
             Case{false, true },
             Case{true,  false}
    }) {
        SCOPED_TRACE(c.service);
        ShellRig rig;
        // The rig's constructor turned the service off, and the shell asks for its sign-in during
        // start-up, so presence has to be decided before startShell.
        rig.playGames.isPresent = c.service;
        rig.startShell();
        rig.shell->getAchi(Achievement::ep3frog);
        DisplayObject* banner = rig.shell->child("achievement_banner");
        // Comparing the two truth values stops the test at an unexpected null before the banner is
        // read.
        ASSERT_EQ(banner != nullptr, c.banner);
        // With a service there is no banner to follow, so the remaining checks belong to the other
        // case.
        if (!banner) continue;
        EXPECT_EQ(banner->caption, "Achievement: Episode 3: The frog");
        EXPECT_TRUE(banner->tapsIgnored);
        EXPECT_TRUE(rig.shell->openOverlays().empty()) << "no overlay: it takes no taps and shuts nothing";
        // Runs 120 ticks of simulated time, not five real seconds.
        rig.seconds(5);
        EXPECT_EQ(rig.shell->child("achievement_banner"), nullptr);
        // By now the first banner has gone, so a null below proves that the repeated achievement
        // raised none and is not just the old one expiring.
        rig.shell->getAchi(Achievement::ep3frog);
        EXPECT_EQ(rig.shell->child("achievement_banner"), nullptr) << "an achievement earned before";
    }
}

TEST(Achievements, SignedInUnlocksByIdAndGameCenterGetsTheSameId) {
    ShellRig rig;
    rig.playGames.isPresent = true;
    rig.playGames.isSignedIn = true;
    rig.gameCenter.isPresent = true;
    rig.gameCenter.isAuthenticated = true;
    ShellSettings settings;
    // Just one key is mapped. The two calls below therefore show both ways an identifier is found:
    // ep1ok through the table, ep5ok by falling back to its own key.
    settings.playGamesIds["ep1ok"] = "CgkIabcdefghijklmn";
    rig.startShell(settings);
    rig.clearLog();
    rig.shell->getAchi(Achievement::ep1ok);
    rig.shell->getAchi(Achievement::ep5ok);  // no identifier set: the key is its own
    // Being signed in replaces the two refusal lines with a single unlock line, so each
    // achievement writes two lines here, not three.
    EXPECT_EQ(rig.logLines(),
              (std::vector<std::string>{"ACHIVEMENT: ep1ok", "Unlocking achievement id CgkIabcdefghijklmn",
                                        "ACHIVEMENT: ep5ok", "Unlocking achievement id ep5ok"}));
    EXPECT_EQ(rig.playGames.unlocks, (std::vector<std::string>{"CgkIabcdefghijklmn", "ep5ok"}));
    // The count is asserted first because reports[0] is read next and must exist.
    ASSERT_EQ(rig.gameCenter.reports.size(), 2u);
    EXPECT_EQ(rig.gameCenter.reports[0], (FakeGameCenter::Report{"CgkIabcdefghijklmn", 100}));
}

TEST(Achievements, StartUpSignsInAndLogsTheServicesNotifications) {
    ShellRig rig;
    rig.playGames.isPresent = true;
    // Both services are present but neither is marked as signed in, so start-up has to send one
    // request to each.
    rig.gameCenter.isPresent = true;
    rig.startShell();
    EXPECT_EQ(rig.playGames.signInRequests, 1);
    EXPECT_EQ(rig.gameCenter.authRequests, 1);
    EXPECT_TRUE(rig.gameCenter.completionBanners);
    // Start-up may have logged lines, and the comparison below covers the full log, so it starts
    // from an empty one.
    rig.clearLog();
    // Twelve signals are fired and twelve lines expected, in the same order. A listener left
    // unconnected, or connected twice, shifts the list and fails the test.
    rig.playGames.signInSucceeded.fire("p1", "Ann");
    rig.playGames.signInFailed.fire("SIGN_IN", "no network");
    rig.playGames.unlockSucceeded.fire("id7");
    rig.playGames.unlockFailed.fire("UNLOCK", "denied");
    rig.playGames.viewDismissed.fire();
    rig.gameCenter.authSucceeded.fire();
    rig.gameCenter.authFailed.fire("nope");
    rig.gameCenter.authViewReady.fire();
    rig.gameCenter.viewOpened.fire();
    rig.gameCenter.viewClosed.fire();
    rig.gameCenter.reportSucceeded.fire("ep1ok");
    // The three arguments are message, code and achievement; the log line names them msg, cd and
    // ach in that order.
    rig.gameCenter.reportFailed.fire("bad", "12", "ep1ok");
    EXPECT_EQ(rig.logLines(),
              (std::vector<std::string>{"Player signed in! : p1[Ann]", "ERROR: SIGN_IN: no network",
                                        "The achievement 'id7' was unlocked!", "ERROR: UNLOCK: denied",
                                        "Games View dismissed.", "Auth succeeded!", "Auth failed:nope",
                                        "Auth UI ready!", "gamecenter view opened.",
                                        "gamecenter view closed.", "achievement report success:ep1ok",
                                        "achievement report failed:msg=bad,cd=12,ach=ep1ok"}));
}

// Each half has its own shell. In the first the service opens its view and the menu stays the sole
// overlay; in the second, without a service, achimc opens on top of the menu.
TEST(Achievements, TheAchievementsButtonShowsTheServiceViewOrTheShellsOwnList) {
    {
        ShellRig rig;
        rig.playGames.isPresent = true;
        rig.playGames.isSignedIn = true;
        rig.startShell();
        rig.tap("side_mc_3/opt_btn");
        rig.tap("menumc/achi_btn");
        EXPECT_EQ(rig.playGames.achievementViews, 1);
        EXPECT_EQ(rig.shell->openOverlays(), std::vector<std::string>{"menumc"});
    }
    {
        ShellRig rig;
        rig.startShell();
        rig.shell->getAchi(Achievement::ep2button);
        rig.shell->getAchi(Achievement::ep1ok);
        // Earning the same achievement again must not add a second entry, which the stored list at
        // the end proves.
        rig.shell->getAchi(Achievement::ep1ok);
        rig.tap("side_mc_3/opt_btn");
        rig.tap("menumc/achi_btn");
        EXPECT_EQ(rig.shell->openOverlays(), (std::vector<std::string>{"menumc", "achimc"}));
        EXPECT_EQ(rig.find("achimc/ep2button")->caption, "earned");
        EXPECT_EQ(rig.find("achimc/ep1ok")->caption, "earned");
        EXPECT_EQ(rig.find("achimc/ep5ok")->caption, "not earned");
        // Closing the list removes that overlay alone; the menu beneath it stays open.
        rig.tap("achimc/close_btn");
        EXPECT_EQ(rig.shell->openOverlays(), std::vector<std::string>{"menumc"});
        // ep2button was earned first but is expected second, so the stored list does not keep the
        // order of earning.
        EXPECT_EQ(rig.stores.open("mirloxachievements")->data()["earned"], (Value{"ep1ok", "ep2button"}));
    }
}

TEST(Analytics, ReportsOnlyWhenPresent) {
    // The same walk through the screens is made both times, so the presence flag alone accounts
    // for the difference in what is recorded.
    for (bool present : {true, false}) {
        SCOPED_TRACE(present);
        ShellRig rig;
        rig.analytics.isPresent = present;
        ShellSettings settings;
        settings.analyticsMeasurementId = "G-TEST";
        rig.startShell(settings);
        rig.tap("mm_mc_6/play_btn");
        rig.tap("lvl_mc_11/play_btn");
        // Starting an episode loads its package in real time, so the test waits for the shell to
        // come to rest before it reads the log and the screen views.
        rig.settle();
        auto lines = rig.logLines();
        // The log also holds lines from start-up and from other parts of the shell, so one line is
        // searched for. It is built from the three parts of the event: play, level and Episode 1.
        bool logged = std::find(lines.begin(), lines.end(), "Tracked button event: play level Episode 1") !=
                      lines.end();
        EXPECT_EQ(logged, present);
        if (present) {
            EXPECT_EQ(rig.analytics.trackers, std::vector<std::string>{"G-TEST"});
            // The three views follow the path taken: the start screen, the selection after the
            // first tap, the episode after the second.
            EXPECT_EQ(rig.analytics.screenViews, (std::vector<std::string>{"start", "lvl", "game"}));
            EXPECT_EQ(rig.analytics.events, (std::vector<RecordingAnalytics::Event>{
                                                {"play", "level", "Episode 1"}
            }));
        } else {
            EXPECT_TRUE(rig.analytics.trackers.empty());
            EXPECT_TRUE(rig.analytics.screenViews.empty());
            EXPECT_TRUE(rig.analytics.events.empty());
            // Beyond the one event looked for above, no tracking line of any sort may appear when
            // analytics is absent.
            for (auto& l : lines) EXPECT_FALSE(l.starts_with("Tracked")) << l;
        }
    }
}

}  // namespace
}  // namespace mirlox::test
