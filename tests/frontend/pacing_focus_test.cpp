// Real time into fixed ticks, and the keyboard's focus over the tap targets.
#include <gtest/gtest.h>

#include "frontend/key_focus.h"
#include "frontend/stage_rig.h"
#include "frontend/tick_pacer.h"

namespace mirlox {
namespace {

// The cases share one pacer and must stay in time order: each call takes the ticks it reports, so
// asking twice at one moment gives 1 and then 0.
TEST(TickPacer, GivesTheTicksThatCameDueAndLetsALongStallGo) {
    TickPacer pacer(24, 4);
    pacer.start(10.0);
    const double step = 1.0 / 24;
    struct Case {
        const char* what;
        double at;
        int ticks;
    } cases[] = {
        {"before the first",    10.0 + step / 2,    0},
        {"the first",           10.0 + step * 1.01, 1},
        {"same moment again",   10.0 + step * 1.01, 0},
        {"two more",            10.0 + step * 3.01, 2},
        {"a stall of a second", 11.0 + step * 3,    4},
        {"then one at a time",  11.0 + step * 4.01, 1}
    };
    // At the stall 27 steps have passed since the start and 3 ticks were handed out, so about 24
    // are due. Only 4 come out and the rest are dropped, or the last case, 1.01 steps later, would
    // give more than 1. The extra hundredth of a step keeps rounding from putting a time just
    // short of its tick.
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pacer.due(c.at), c.ticks);
    }
    double wait = pacer.untilNext(11.0 + step * 4.01);
    EXPECT_GT(wait, 0);
    EXPECT_LE(wait, step);
}

class Focus : public ::testing::Test {
  protected:
    StageRig rig;
    int taps = 0;
    std::vector<std::shared_ptr<DisplayObject>> grid;  // two rows of three, added out of reading order
    void SetUp() override {
        // The heights within a row differ by 2, so sorting by y alone would put "b" after "c" and
        // "f" before "d". Tests also use the position here: grid[1] is "a".
        for (auto [name, x, y] : {
                 std::tuple{"c", 300, 50 },
                 {"a", 50,  50 },
                 {"b", 170, 52 },
                 {"d", 50,  200},
                 {"e", 170, 200},
                 {"f", 300, 198}
        }) {
            grid.push_back(placed(rig.stage, name, Role::Button, x, y, 60, 30));
            countTaps(*grid.back(), taps);
        }
    }
    std::string focused(const KeyFocus& f) {
        auto* o = f.current(tapTargets(rig.stage));
        return o ? o->name : "";
    }
};

TEST_F(Focus, TabGoesInReadingOrderAndWraps) {
    KeyFocus f;
    std::string seen;
    // With six buttons, the first step goes from no focus to "a" and the seventh wraps back to it.
    for (int i = 0; i < 7; ++i) {
        f.step(tapTargets(rig.stage), true);
        seen += focused(f);
    }
    EXPECT_EQ(seen, "abcdefa");
    f.step(tapTargets(rig.stage), false);
    EXPECT_EQ(focused(f), "f");
}

TEST_F(Focus, ArrowsGoToTheNearestThatWay) {
    KeyFocus f;
    f.step(tapTargets(rig.stage), true);  // a
    struct Case {
        int dx, dy;
        const char* then;
    } moves[] = {
        {1,  0,  "b"},
        {0,  1,  "e"},
        {1,  0,  "f"},
        {1,  0,  "f"},
        {0,  -1, "c"},
        {-1, 0,  "b"}
    };
    // Each move starts where the last one ended. The second push right from "f" finds nothing
    // there and leaves the focus alone.
    for (auto& m : moves) {
        f.move(tapTargets(rig.stage), m.dx, m.dy);
        SCOPED_TRACE(m.then);
        EXPECT_EQ(focused(f), m.then);
    }
}

TEST_F(Focus, FocusOnAnObjectThatLeftIsGone) {
    KeyFocus f;
    f.step(tapTargets(rig.stage), true);
    // Hidden but still on the stage, the object already loses the focus; the second check comes
    // after the fixture has let go of it too.
    grid[1]->visible = false;  // "a"
    EXPECT_EQ(focused(f), "");
    rig.stage.removeChild(*grid[1]);
    grid[1].reset();
    EXPECT_EQ(focused(f), "");
}

TEST_F(Focus, VisitsOnlyWhatCanBeSeenAndTapped) {
    rig.stage.resize(550, 400);
    countTaps(*placed(rig.stage, "offscreen", Role::Button, 560, 50, 60, 30), taps);  // beyond the right edge
    countTaps(*placed(rig.stage, "halfway", Role::Button, 520, 120, 60, 30),
              taps);                                                 // half of it in the window
    // The panel spans 160 to 250 by 180 to 240 and so covers all of "e", which spans 170 to 230 by
    // 200 to 230.
    placed(rig.stage, "front_card", Role::Panel, 160, 180, 90, 60);  // drawn over "e"
    KeyFocus f;
    std::string seen;
    for (int i = 0; i < 7; ++i) {
        f.step(reachableTargets(rig.stage), true);
        seen += focused(f) + " ";
    }
    EXPECT_EQ(seen, "a b c halfway d f a ");
}

}  // namespace
}  // namespace mirlox
