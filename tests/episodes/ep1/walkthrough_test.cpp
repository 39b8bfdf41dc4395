// A whole play of episode 1, from a fresh start through the intro to the end.
#include "walkthrough.h"

#include "ep1_run.h"

namespace mirlox {
namespace {
using enum ep1::Obj;
using enum ep1::Flag;
using ep1::Step;
using ep1::walkthrough;

// Each tap starts from the frame the previous one left, so the steps only work in the listed order
// and on one run.
TEST(Ep1Walkthrough, PlaysFromTheIntroToTheEnd) {
    Ep1Run run;
    run.start();
    EXPECT_EQ(run.m.state.frame, 1054);  // the intro stops for its first dialogue
    EXPECT_EQ(run.host.calls, (std::vector<std::string>{"loadSave"}));

    int step = 0;
    for (const Step& s : walkthrough()) {
        SCOPED_TRACE("step " + std::to_string(step++) + ": " + run.name(s.tap) + " on " +
                     std::to_string(run.m.state.frame));
        run.tap(s.tap);
        // A fatal check, since after a wrong rest every later tap would start from the wrong
        // scene.
        ASSERT_EQ(run.m.state.frame, s.rest);
        // Runs after the rest check: the tap on s2_673 must first rest on 681, then 200 ticks pass
        // before s2_681 is tapped.
        for (int i = 0; i < s.waitAfter; ++i) run.m.tick();
        if (s.tap == s1143) {
            EXPECT_EQ(run.count("delayOpenHowTo"), 1) << "the end of the intro opens the how-to";
        }
    }

    EXPECT_FALSE(run.m.state.playing);
    EXPECT_EQ(run.count("finished"), 1);
    // Counted again at the end, so a second opening after the intro would fail.
    EXPECT_EQ(run.count("delayOpenHowTo"), 1);
    EXPECT_EQ(run.count("getAchi ep1perfect"), 1);
    EXPECT_EQ(run.count("getAchi ep1train"), 1);
    EXPECT_TRUE(run.has(kanistraispol));
    // The flag is down after the use on 277, though kanistraInv still counts as held below.
    EXPECT_FALSE(run.has(kanistra));
    EXPECT_EQ(run.m.view().held,
              (std::vector<std::string>{"bankaInv", "lomInv", "bugspreyInv", "svistockInv", "kanistraInv"}));
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
    auto played = run.audio.played();
    EXPECT_NE(std::find(played.begin(), played.end(), "final_snd"), played.end());
}

}  // namespace
}  // namespace mirlox
