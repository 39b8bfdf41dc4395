// A whole play of episode 2, from a fresh start through the intro to the end, and resuming it anywhere.
#include "walkthrough.h"

#include "ep2_run.h"

namespace mirlox {
namespace {
using enum ep2::Obj;
using enum ep2::Flag;

TEST(Ep2Walkthrough, PlaysFromTheIntroToTheEnd) {
    Ep2Run run;
    run.start();
    EXPECT_EQ(run.m.state.frame, 1122);  // the intro's first stop
    EXPECT_EQ(run.host.calls, (std::vector<std::string>{"loadSave"}));

    int step = 0;
    for (const Step& s : walkthrough()) {
        SCOPED_TRACE("step " + std::to_string(step++) + ": " + run.name(s.tap) + " on " +
                     std::to_string(run.m.state.frame));
        run.tap(s.tap);
        ASSERT_EQ(run.m.state.frame, s.rest);
    }

    EXPECT_FALSE(run.m.state.playing);
    EXPECT_EQ(run.calls("finished"), 1);
    EXPECT_EQ(run.calls("getAchi ep210kg"), 1);
    EXPECT_EQ(run.calls("getAchi ep2button"), 1);
    // every puzzle of the way is solved
    for (ep2::Flag f :
         {birdvishla, liftopen, catfeed, professorViros, eyescannerused, rockonplace, zontikused, razmorozhen,
          handfall, tarakansyeden, generatornakormlen, coinispolzovana, ptichkalegit, muchalegit,
          kotopaukuschel, rostkipotuskneli, otkrilyaschik, ticketvzyat})
        EXPECT_TRUE(run.has(f)) << static_cast<int>(f);
    // what stays held: the jar poured back, the crowbar, the whistle and the ticket
    EXPECT_EQ(run.m.view().held,
              (std::vector<std::string>{"bankaInv", "lomInv", "svistockInv", "ticketInv"}));
    EXPECT_EQ(run.errors(), std::vector<std::string>{});
}

// An autosave on any scene of the play, resumed by a later play, stands on that scene with its state.
TEST(Ep2Walkthrough, ResumesFromAnAutosaveOnEveryScene) {
    Ep2Run run;
    run.start();
    int step = 0;
    for (const Step& s : walkthrough()) {
        run.tap(s.tap);
        ASSERT_EQ(run.m.state.frame, s.rest);
        if (s.rest == 1574) break;  // the finished episode is not resumed
        SCOPED_TRACE("step " + std::to_string(step++) + ": resting on " + std::to_string(s.rest));
        run.autosave();
        ASSERT_EQ(run.errors(), std::vector<std::string>{});

        Ep2Run later(run.dir.path);
        later.start(true);
        EXPECT_EQ(later.m.state.frame, s.rest);
        EXPECT_TRUE(later.m.atRest());
        EXPECT_EQ(later.m.state.flags, run.m.state.flags);
        EXPECT_EQ(later.m.view().held, run.m.view().held);
        // and offers what walking in would: a resume enters the scene from outside
        EpisodeState kept = run.m.state;
        run.enter(s.rest);
        EXPECT_EQ(later.m.view().tappable, run.m.view().tappable);
        run.m.state = kept;
    }
}

}  // namespace
}  // namespace mirlox
