// A whole play of episode 2, from a fresh start through the intro to the end.
#include "walkthrough.h"

#include "ep2_run.h"

namespace mirlox {
namespace {
using enum ep2::Obj;
using enum ep2::Flag;
using ep2::Step;
using ep2::walkthrough;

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

}  // namespace
}  // namespace mirlox
