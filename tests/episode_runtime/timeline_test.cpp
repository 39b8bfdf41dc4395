// The timeline on the value: frame scripts, jumps, placements, and the episode's life on and off the screen.
#include <gtest/gtest.h>

#include "fixture_run.h"

namespace mirlox {
namespace {

using namespace fixture;
using enum fixture::Obj;
using enum fixture::Flag;

TEST(EpisodeTimelineValue, LoadedWaitsHiddenOnFrameOne) {
    FixtureRun run;
    EXPECT_EQ(run.m.state.frame, 1);
    EXPECT_FALSE(run.m.state.playing);
    EXPECT_FALSE(run.m.state.shown);
    EXPECT_TRUE(run.m.state.placeArmed);
    EXPECT_FALSE(run.m.state.watching);
    // Zero is not a frame of the timeline, so it differs from whatever frame the playhead is on
    // and marks that frame as not yet wired.
    EXPECT_EQ(run.m.state.wasFrame, 0);
    EXPECT_EQ(run.m.state.tik, 0);
    run.m.tick();
    EXPECT_EQ(run.m.state.frame, 1) << "a stopped timeline stands";
}

TEST(EpisodeTimelineValue, JumpRunsTheTargetScriptInsideTheJumpAndAJumpToTheSameFrameRunsNone) {
    FixtureRun run;
    run.start();
    run.m.settle();
    // The way to the hall may cue sounds of its own; they are cleared so that the list below
    // belongs to frame 4 alone.
    run.audio.clear();
    run.m.playFrom(4);  // frame 4 cues papersound and stops
    EXPECT_EQ(run.audio.played(), std::vector<std::string>{"paper_snd"}) << "the script ran inside the jump";
    EXPECT_FALSE(run.m.state.playing);

    run.m.playFrom(4);
    // The recording was not cleared in between, so a size of 1 means the second jump added
    // nothing. The frame's stop did not run either, which is why the timeline is playing now.
    EXPECT_EQ(run.audio.played().size(), 1u) << "no entry, no script";
    EXPECT_TRUE(run.m.state.playing);
    run.m.tick();
    EXPECT_EQ(run.m.state.frame, 5) << "the next tick enters the following frame";
}

TEST(EpisodeTimelineValue, ObjectsAreMadeAfreshOnlyWhenThePlayheadEntersTheirPlacementFromOutside) {
    FixtureRun run;
    run.start();
    run.m.settle();  // the hall, 3
    // Entering at 5 places the door visible. Frame 6 then hides it, and that change is what the
    // following jumps either keep or lose.
    run.m.playFrom(5);
    EXPECT_TRUE(run.shown(door)) << "placed visible";
    run.m.tick();  // 6 hides the door
    run.m.tick();  // 7
    EXPECT_FALSE(run.shown(door)) << "kept while the playhead stays inside 5-7";
    run.m.playFrom(5);
    EXPECT_FALSE(run.shown(door)) << "a jump inside the range keeps it";
    run.m.playFrom(3);
    // Outside 5-7 the door does not merely hide, it is gone, so there is no hidden state left to
    // return to.
    EXPECT_FALSE(run.m.exists(static_cast<ObjId>(door)));
    run.m.playFrom(7);
    EXPECT_TRUE(run.shown(door)) << "entered from outside: made afresh";

    // lever has two placements side by side: stepping from one to the other makes it afresh
    run.m.playFrom(3);
    // Hidden on 3, then shown on 4: the second placement does not inherit what was done to the
    // first.
    run.m.setShown(static_cast<ObjId>(lever), false);
    run.m.playFrom(4);
    EXPECT_TRUE(run.shown(lever));
}

TEST(EpisodeTimelineValue, LeavingAPlacementDropsTheObjectsWiring) {
    FixtureRun run;
    run.start();
    run.m.settle();
    // keyBtn comes from the scene script and is wired on entry; s3 and s2_3 are added by the
    // watcher, which needs the ticks of settle.
    ASSERT_EQ(run.m.view().tappable, (std::vector<std::string>{"keyBtn", "s3", "s2_3"}));
    run.m.playFrom(4);
    run.m.settle();
    EXPECT_EQ(run.m.view().tappable, std::vector<std::string>{"s4"});
    // No tick follows this jump, so the watcher has not yet wired the frame and the old
    // attachments of s3 and s2_3 would be visible if they had survived.
    run.m.playFrom(3);
    EXPECT_EQ(run.m.view().tappable, std::vector<std::string>{"keyBtn"})
        << "only the scene script's pickup so far";
}

TEST(EpisodeTimelineValue, LifecycleTalksToTheHostInOrder) {
    FixtureRun run;
    run.start();
    // True means the episode came to rest; the taps below need the wiring that this brings.
    ASSERT_TRUE(run.m.settle());
    EXPECT_TRUE(run.m.state.shown);
    EXPECT_EQ(run.m.state.frame, 3);
    run.tap(s3);
    run.m.settle();    // the door, 7
    run.tap(doorBtn);  // on to 9, whose wiring keeps failing: walk on by hand
    run.m.playFrom(10);
    run.m.settle();
    run.tap(s10);  // to the finish frame
    // The complete list is compared, so an extra or repeated call to the host fails as well as a
    // wrong order.
    EXPECT_EQ(run.host.calls,
              (std::vector<std::string>{"loadSave", "delayOpenHowTo", "getAchi ep4hand", "finished"}));
    EXPECT_EQ(run.m.state.frame, 12);
    EXPECT_FALSE(run.m.state.playing) << "the finish frame stops";

    // A copy of the whole document, taken before the removal, to compare against afterwards.
    const Value stored = run.store().data();
    run.m.onRemoved();
    EXPECT_EQ(run.store().data(), stored) << "no autosave on removal";
    EXPECT_FALSE(run.m.state.watching);
    EXPECT_TRUE(run.m.state.placeArmed);
    // Taken after the removal, so a single further count by the watcher would show.
    int tik = run.m.state.tik;
    run.m.tick();
    EXPECT_EQ(run.m.state.tik, tik) << "the watcher stopped";
}

TEST(EpisodeTimelineValue, ReplacingACachedEpisodeWiresItsFrameAgainOnTheFirstTick) {
    FixtureRun run;
    run.start();
    run.m.settle();
    run.m.onRemoved();
    run.m.onAdded();
    // Putting the episode back clears wasFrame while the playhead stays on 3. The mismatch keeps
    // it from being at rest until a tick has wired the frame again.
    EXPECT_EQ(run.m.state.wasFrame, 0);
    EXPECT_FALSE(run.m.atRest());
    run.m.tick();
    EXPECT_TRUE(run.m.atRest());
    EXPECT_EQ(run.m.state.wasFrame, 3);
}

TEST(EpisodeTimelineValue, CopiedStatesReplayAndCompareAsWholeValues) {
    FixtureRun run;
    run.start();
    run.m.settle();
    // A plain copy is a full snapshot: assigning it back to m.state rewinds the play. The
    // recorders and the store live outside the state and are not rewound.
    const EpisodeState hall = run.m.state;
    run.tap(keyBtn);
    const EpisodeState withKey = run.m.state;
    EXPECT_NE(withKey, hall);

    run.m.state = hall;  // back to the copy: tap the other way
    run.tap(s3);
    run.m.settle();
    EXPECT_EQ(run.m.state.frame, 7);
    EXPECT_NE(run.m.state, withKey);

    run.m.state = hall;
    run.tap(keyBtn);
    EXPECT_EQ(run.m.state, withKey) << "the same tap on the same state gives the same state";
    // Equal values must have equal hashes. The inequality below holds for these two states and is
    // no general promise of a hash.
    EXPECT_EQ(hashOf(run.m.state), hashOf(withKey));
    EXPECT_NE(hashOf(hall), hashOf(withKey));
}

}  // namespace
}  // namespace mirlox
