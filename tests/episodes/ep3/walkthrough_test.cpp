// A whole play of episode 3, from a fresh start through the intro to the end.
#include "walkthrough.h"

#include "ep3_run.h"

namespace mirlox {
namespace {
using enum ep3::Obj;
using enum ep3::Flag;
using ep3::Step;
using ep3::walkthrough;

TEST(Ep3Walkthrough, PlaysFromTheIntroToTheEnd) {
    Ep3Run run;
    run.start();
    EXPECT_EQ(run.m.state.frame, 1463);  // the intro's first stop
    EXPECT_EQ(run.host.calls, (std::vector<std::string>{"loadSave"}));
    EXPECT_EQ(run.held(), std::vector<std::string>{});

    int step = 0;
    for (const Step& s : walkthrough()) {
        SCOPED_TRACE("step " + std::to_string(step++) + ": " + run.name(s.tap) + " on " +
                     std::to_string(run.m.state.frame));
        run.tap(s.tap);
        ASSERT_EQ(run.m.state.frame, s.rest);
    }

    EXPECT_FALSE(run.m.state.playing);
    EXPECT_EQ(run.host.calls,
              (std::vector<std::string>{"loadSave", "getAchi ep3sleep", "getAchi ep3frog", "finished"}));
    EXPECT_EQ(run.held(), std::vector<std::string>{"sklyankafullInv"});  // still shown at the end
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
    auto played = run.audio.played();
    EXPECT_NE(std::find(played.begin(), played.end(), "paper_snd"), played.end());

    // Every flag a rule sets has been set on the way; the sixteen that none sets are stored as false.
    ASSERT_EQ(run.m.writeSO(), std::nullopt);
    const Value& stored = *run.stores.open("mirlox3")->get("savedObject");
    const std::vector<std::size_t> neverSet = {3, 4, 7, 20, 24, 25, 30, 31, 32, 33, 37, 47, 52, 60, 64, 67};
    ASSERT_EQ(stored.size(), 94u);
    for (std::size_t i = 0; i < 68; ++i)
        EXPECT_EQ(stored[i].get<bool>(), std::find(neverSet.begin(), neverSet.end(), i) == neverSet.end())
            << "flag at position " << i + 1;
    for (std::size_t i = 68; i < 94; ++i) EXPECT_EQ(stored[i].get<bool>(), i == 92) << "slot at " << i + 1;
}

}  // namespace
}  // namespace mirlox
