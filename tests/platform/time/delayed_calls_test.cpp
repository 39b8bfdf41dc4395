// Delayed calls on the game clock: when they run, in which order, and what a call may do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time/tweens.h"

namespace mirlox {
namespace {

// Steps a game clock by hand and checks when delayed calls fire. Tests queue callbacks that append
// a label to a shared list, alternate clock steps with updates, then compare the list with the
// expected order. Stepping alone runs nothing, because callbacks fire inside the update.
struct CallRig : ::testing::Test {
    Clock clock{4};
    DelayedCalls delayed{clock};
    std::vector<std::string> calls;
    std::function<void()> note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(CallRig, ACallRunsAtTheFirstUpdateAtOrAfterItsTime) {
    // At four ticks a second 0.3 s is 1.2 ticks, so the call is not yet due at tick 1 and runs at
    // tick 2.
    delayed.after(0.3, note("a"));
    clock.step();
    delayed.update();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(delayed.pending());
    clock.step();
    delayed.update();
    // A second update at the same tick shows that a call runs once.
    delayed.update();
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    EXPECT_FALSE(delayed.pending());
}

TEST_F(CallRig, DueCallsRunByTimeThenByCreation) {
    delayed.after(0.5, note("b"));
    delayed.after(0.25, note("a"));
    delayed.after(0.5, note("c"));
    delayed.after(0.75, note("later"));
    clock.step();
    clock.step();
    delayed.update();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(CallRig, ACallMayScheduleAndCancelButNewCallsWaitForTheNextUpdate) {
    // Captured by reference, since the id is assigned only after the first call has been queued.
    DelayedCalls::Id doomed = 0;
    delayed.after(0, [&] {
        calls.push_back("first");
        delayed.cancel(doomed);
        delayed.after(0, note("scheduled"));
    });
    doomed = delayed.after(0, note("cancelled"));
    delayed.update();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_TRUE(delayed.pending());
    delayed.update();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "scheduled"}));
    EXPECT_FALSE(delayed.pending());
}

// A delay of whole ticks from any tick lands on its tick, not one late by rounding.
TEST(DelayedCalls, WholeTickDelaysLandOnTheirTick) {
    for (int rate : {24, 30, 60}) {
        Clock clock{rate};
        DelayedCalls delayed{clock};
        for (int start = 0; start < 200; ++start) {
            // The clock is not reset between rounds, so starting ticks vary as well as delays. At
            // rate 30, the third round starts at tick 3, waits 3 ticks (0.1 s) and is due at tick
            // 6.
            int ticks = 1 + start % 37;
            std::int64_t ranAt = -1;
            delayed.after(static_cast<double>(ticks) / rate, [&] { ranAt = clock.ticks(); });
            std::int64_t due = clock.ticks() + ticks;
            while (ranAt < 0) {
                clock.step();
                delayed.update();
            }
            if (ranAt != due) {
                ADD_FAILURE() << "rate " << rate << " tick " << due - ticks << " + " << ticks << " ran at "
                              << ranAt;
                break;
            }
        }
    }
}

}  // namespace
}  // namespace mirlox
