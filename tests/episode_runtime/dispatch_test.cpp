// The click dispatcher (two keys, then the click sound) and the pickup handlers beside it.
#include <gtest/gtest.h>

#include "fixture_run.h"

namespace mirlox {
namespace {

using namespace fixture;
using enum fixture::Obj;
using enum fixture::Flag;

// The fixture comes to rest on frame 3 before a test body starts, and the records are wiped so
// that a test sees its own effects. A failed ASSERT in SetUp makes gtest skip the body.
struct Hall : ::testing::Test {
    FixtureRun run;
    void SetUp() override {
        run.start();
        ASSERT_TRUE(run.m.settle());
        run.lines.clear();
        run.audio.clear();
        run.host.calls.clear();
    }
};

// The second key is the object's name plus the frame at the moment of the tap. The door is tapped
// on 7, so the key is doorBtn7; formed after the jump to 9 it would be doorBtn9, and the doorBtn7
// case would not run.
TEST_F(Hall, BothKeysRunInOrderWithTheSecondKeyFormedBeforeTheFirstCaseJumps) {
    run.tap(s3);
    run.m.settle();
    run.lines.clear();
    run.audio.clear();
    run.tap(doorBtn);  // by name: creak and jump to 9; then "doorBtn7" still runs
    EXPECT_EQ(run.lines.front(), "CLICKED doorBtn7");
    EXPECT_EQ(run.audio.played(), (std::vector<std::string>{"scrip_snd", "takeitem_snd"}));
    EXPECT_TRUE(run.has(opened));
    EXPECT_EQ(run.host.calls, std::vector<std::string>{"getAchi ep4hand"});
    EXPECT_EQ(run.m.state.frame, 9);
}

TEST_F(Hall, AFailingAchievementReportNeverReachesTheRules) {
    // RecordingHost notes the getAchi call and then throws. The machine has to turn that into one
    // err: line, with the flag and both sounds as in the test above.
    run.host.achievementsFail = true;
    run.tap(s3);
    run.m.settle();
    run.audio.clear();
    run.tap(doorBtn);
    EXPECT_TRUE(run.has(opened));
    EXPECT_EQ(run.audio.played(), (std::vector<std::string>{"scrip_snd", "takeitem_snd"}))
        << "the click goes on";
    EXPECT_EQ(run.linesStarting("err:"), std::vector<std::string>{"err:no games service"});
}

TEST_F(Hall, AClickWithoutAnyCaseOnlySounds) {
    // Goes straight to onClick instead of through tap; neither lever nor lever3 has a case.
    run.m.onClick(static_cast<ObjId>(lever));
    EXPECT_EQ(run.lines, std::vector<std::string>{"CLICKED lever3"});
    EXPECT_EQ(run.audio.played(), std::vector<std::string>{"takeitem_snd"});
    EXPECT_EQ(run.m.state.frame, 3);
}

TEST_F(Hall, AFailingCaseEndsTheClick) {
    run.m.playFrom(10);
    run.m.settle();
    run.lines.clear();
    run.audio.clear();
    run.tap(trap);  // sets a, touches the door (not on 10), would set b; "trap10" would set b too
    EXPECT_TRUE(run.has(a)) << "what was done stays done";
    EXPECT_FALSE(run.has(b)) << "the rest of the case and the second key are skipped";
    EXPECT_TRUE(run.audio.played().empty()) << "no click sound";
    EXPECT_EQ(run.lines, (std::vector<std::string>{"CLICKED trap10", "err:door is not on frame 10"}));
}

TEST_F(Hall, APlayFromOfTheSceneItStandsOnPlaysOnIntoTheNextFrame) {
    run.tap(s2_3);
    EXPECT_EQ(run.audio.played(), (std::vector<std::string>{"scrip_snd", "takeitem_snd"}));
    EXPECT_EQ(run.m.state.frame, 3);
    EXPECT_TRUE(run.m.state.playing);
    run.audio.clear();
    // The tap left the frame at 3 with playing on, so it takes this tick to reach 4.
    run.m.tick();
    EXPECT_EQ(run.m.state.frame, 4);
    EXPECT_EQ(run.audio.played(), std::vector<std::string>{"paper_snd"})
        << "frame 4's script runs at that tick";
}

TEST_F(Hall, APickupBypassesTheDispatcherAndTheSceneRebuildsItsViewFromTheFlag) {
    run.tap(keyBtn);
    EXPECT_TRUE(run.has(key));
    EXPECT_TRUE(run.shown(keyInv));
    EXPECT_FALSE(run.shown(keyBtn));
    EXPECT_EQ(run.audio.played(), std::vector<std::string>{"shorh_snd"}) << "no click sound after a pickup";
    EXPECT_TRUE(run.linesStarting("CLICKED").empty());
    EXPECT_EQ(run.m.view().held, std::vector<std::string>{"keyInv"});

    run.tap(keyBtn);  // hidden now: nothing happens
    EXPECT_EQ(run.audio.played().size(), 1u);

    // Leaving for 4 and coming back makes the button anew, so what the pickup did to the old one
    // is lost and the flag has to hide it again.
    run.m.playFrom(4);
    run.m.playFrom(3);
    EXPECT_FALSE(run.shown(keyBtn)) << "made afresh, then hidden by the scene because the key is taken";
    // The emptiness check comes first because front() on an empty vector is undefined.
    EXPECT_TRUE(run.m.view().tappable.empty() || run.m.view().tappable.front() != "keyBtn");
}

}  // namespace
}  // namespace mirlox
