// The frame watcher: wiring of each new frame, its retry, the over look of invisible hotspots, autosave.
#include <gtest/gtest.h>

#include "fixture_run.h"

namespace mirlox {
namespace {

using namespace fixture;
using enum fixture::Obj;
using enum fixture::Flag;

// Standing on the door scene, wired.
void toTheDoor(FixtureRun& run) {
    // An ASSERT that fails here returns from this helper but not from the test that called it, so
    // the caller carries on from wherever the playhead stands.
    run.start();
    run.m.settle();
    run.tap(s3);
    ASSERT_TRUE(run.m.settle());
    ASSERT_EQ(run.m.state.frame, 7);
}

TEST(FrameWatcher, FailedWiringIsRetriedEveryTickUntilThePlayheadMovesOn) {
    FixtureRun run;
    toTheDoor(run);
    run.tap(doorBtn);  // to 9, which lists s9 and then ghost, which lives on 10 only
    run.lines.clear();
    for (int i = 0; i < 3; ++i) {
        run.m.tick();
        // The frame is recorded as wired only after its whole list succeeded. While wasFrame stays
        // 0 the next tick tries again, which gives one error line for each of the three ticks.
        EXPECT_EQ(run.m.state.wasFrame, 0);
    }
    EXPECT_EQ(run.linesStarting("err:"), std::vector<std::string>(3, "err:ghost is not on frame 9"));
    EXPECT_EQ(run.m.view().tappable, std::vector<std::string>{"s9"})
        << "the objects before the failure stay wired";
    EXPECT_FALSE(run.m.atRest());

    run.tap(s9);  // its click sees wasFrame 0
    // The key is the name followed by wasFrame, so s9 on frame 9 is logged as "s90" and not "s99".
    EXPECT_EQ(run.linesStarting("CLICKED"), std::vector<std::string>{"CLICKED s90"});
    run.lines.clear();
    ASSERT_TRUE(run.m.settle());
    EXPECT_EQ(run.m.state.frame, 10);
    EXPECT_TRUE(run.linesStarting("err:").empty());
}

TEST(FrameWatcher, AFrameThatJumpsAwayAtOnceIsNeverWired) {
    FixtureRun run;
    toTheDoor(run);
    run.tap(s7);  // 8 jumps on to 10 inside its own entry
    ASSERT_TRUE(run.m.settle());
    EXPECT_EQ(run.m.state.frame, 10);
    // Frame 8 was entered and left within the jump, before a tick could wire it, so its hotspot s8
    // must have no attachment.
    for (const Attachment& a : run.m.state.attached) EXPECT_NE(a.object, static_cast<ObjId>(s8));
}

TEST(FrameWatcher, InvisibleHotspotsLoseTheirOverLookWhenWired) {
    FixtureRun run;
    toTheDoor(run);
    EXPECT_TRUE(run.object(s7).overClear) << "a hotspot's up look is fully transparent";
    EXPECT_FALSE(run.object(doorBtn).overClear) << "a button with a look of its own keeps its over look";
}

TEST(FrameWatcher, WiringTheSameObjectAgainGivesOneDispatch) {
    FixtureRun run;
    run.start();
    run.m.playFrom(10);
    run.m.settle();
    run.tap(hall);  // hall is listed on 10 and again on 11
    ASSERT_TRUE(run.m.settle());
    ASSERT_EQ(run.m.state.frame, 11);
    // Cleared after the move to 11, so the lines and sounds checked below come from the second tap
    // alone. Two attachments of hall would show as doubled entries.
    run.lines.clear();
    run.audio.clear();
    run.tap(hall);
    EXPECT_EQ(run.linesStarting("CLICKED"), std::vector<std::string>{"CLICKED hall11"});
    EXPECT_EQ(run.audio.played(), std::vector<std::string>{"takeitem_snd"});
}

TEST(FrameWatcher, AutosavesEvery41TicksAndRunDoesNotResetTheCount) {
    FixtureRun run;
    run.start();
    run.m.settle();
    Store& store = run.store();
    // Erases goTo and ticks until it reappears, returning the number of ticks taken, or 0 if 100
    // ticks bring no save.
    auto ticksUntilSave = [&] {
        store.erase("goTo");
        for (int i = 1; i <= 100; ++i) {
            run.m.tick();
            if (store.get("goTo")) return i;
        }
        return 0;
    };
    int first = ticksUntilSave();
    // The ticks spent in start and settle already count, so the first wait has no fixed length.
    // The second begins right after a save and measures the full interval.
    EXPECT_GT(first, 0);
    EXPECT_EQ(ticksUntilSave(), 41);
    EXPECT_EQ(store.get("goTo")->get<int>(), 3);

    for (int i = 0; i < 30; ++i) run.m.tick();
    ASSERT_EQ(run.m.state.tik, 30);
    run.m.onRemoved();
    run.m.onAdded();
    run.m.run(run.host, "");
    EXPECT_EQ(run.m.state.tik, 30);
    // The 30 ticks counted before the removal carry over, leaving 41 - 30 = 11. The save made by
    // onRemoved does not disturb this, because the helper erases goTo before it counts.
    EXPECT_EQ(ticksUntilSave(), 11) << "the first autosave of the second play comes early";
}

TEST(FrameWatcher, AFailedAutosaveKeepsTheStoreAndIsLogged) {
    FixtureRun run;
    run.start();
    run.m.settle();
    run.m.playFrom(14);  // lampInv is not on 14
    // Stopped so that the tick below cannot move the playhead off 14, where the save is bound to
    // fail.
    run.m.stop();
    Value before = run.store().data();
    // With the count at 40 the next tick is the 41st and tries to save.
    run.m.state.tik = 40;
    run.m.tick();
    // The whole document is compared: a failed save must not leave a new goTo beside an old list.
    EXPECT_EQ(run.store().data(), before);
    EXPECT_EQ(run.linesStarting("err:autosave"),
              std::vector<std::string>{"err:autosave: lampInv is not on frame 14"});
}

}  // namespace
}  // namespace mirlox
