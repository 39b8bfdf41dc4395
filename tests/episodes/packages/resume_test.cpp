// Every package's walkthrough, saved on each scene on the way and resumed by a later play.
#include "package_table.h"

namespace mirlox {
namespace {

struct PackagePlays : ::testing::TestWithParam<Package> {
    const Package& p = GetParam();
};

// An autosave on any scene of a play, resumed by a later play, stands on that scene with its state and
// offers what walking in would: a resume enters the scene from outside. Where the play offers what a walk
// in does, that is what the saved play offered.
TEST_P(PackagePlays, ResumesFromAnAutosaveOnEveryScene) {
    for (const Play& play : p.plays()) {
        AnyRun run(p.content(), {}, p.slotsOnlyFrame);
        run.startWith(play.part, false);
        int step = 0;
        for (const PlayStep& s : play.steps) {
            run.tap(s.tap);
            ASSERT_EQ(run.m.state.frame, s.rest);
            if (s.rest == play.end) break;  // the finished episode is not resumed
            SCOPED_TRACE(std::string(play.part) + " step " + std::to_string(step++) + ": resting on " +
                         std::to_string(s.rest));
            run.autosave();
            ASSERT_EQ(run.errors(), std::vector<std::string>{});

            AnyRun later(p.content(), run.dir.path, p.slotsOnlyFrame);
            later.startWith(play.part, true);
            EXPECT_EQ(later.m.state.frame, s.rest);
            EXPECT_TRUE(later.m.atRest());
            EXPECT_EQ(later.m.state.flags, run.m.state.flags);
            EXPECT_EQ(later.held(), run.held());
            if (play.restsAsWalkedIn) {
                EXPECT_EQ(later.m.view().tappable, run.m.view().tappable);
            }
            EpisodeState kept = run.m.state;
            run.enter(s.rest);
            EXPECT_EQ(later.m.view().tappable, run.m.view().tappable) << "as walked in";
            run.m.state = kept;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPackage, PackagePlays, ::testing::ValuesIn(packages()), packageName);

}  // namespace
}  // namespace mirlox
