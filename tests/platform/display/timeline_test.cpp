// How a clip's timeline moves: entry scripts, jumps, objects on frame ranges, nested clips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/button.h"
#include "platform/display/clip.h"
#include "platform/display/stage.h"

namespace mirlox {
namespace {

// A ten-frame clip already on the stage, with a script on each frame that records its entry.
// Setting a script again replaces the recorder of that frame, so a test that does so must write
// its own trace line if it wants one.
struct TimelineTest : ::testing::Test {
    Stage stage;
    std::shared_ptr<Clip> clip = std::make_shared<Clip>("tl", 10);
    std::vector<std::string> trace;

    void SetUp() override {
        for (int f = 1; f <= 10; ++f)
            clip->setScript(f, [this, f] { trace.push_back("enter " + std::to_string(f)); });
        stage.addChild(clip);
    }
};

TEST_F(TimelineTest, PlayingEntersEachFrameOncePerTickAndWrapsAfterTheLast) {
    // begin() enters frame 1 and runs its script, which is trace[0]. Ten ticks add ten more
    // entries, hence 11, with the wrapped frame 1 at index 10.
    clip->begin();
    EXPECT_EQ(clip->currentFrame(), 1);
    for (int i = 0; i < 10; ++i) stage.tick();
    EXPECT_EQ(clip->currentFrame(), 1);  // 2..10, then round to 1
    ASSERT_EQ(trace.size(), 11u);
    EXPECT_EQ(trace[1], "enter 2");
    EXPECT_EQ(trace[9], "enter 10");
    EXPECT_EQ(trace[10], "enter 1");
}

TEST_F(TimelineTest, AJumpRunsTheTargetScriptInsideTheJump) {
    // The inner jump is finished, script of frame 7 included, before playFrom returns to this
    // script. It also has the last word: the outer call was stopAt, yet the clip ends up playing.
    clip->setScript(3, [this] {
        trace.push_back("enter 3");
        clip->playFrom(7);
        trace.push_back("after jump, at " + std::to_string(clip->currentFrame()));
    });
    clip->stopAt(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"enter 3", "enter 7", "after jump, at 7"}));
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(TimelineTest, AJumpToTheFrameShownRunsNoScriptAndOnlySetsPlaying) {
    clip->setScript(4, [this] {
        trace.push_back("enter 4");
        clip->stop();
    });
    clip->stopAt(4);
    trace.clear();
    // The script of frame 4 stops the clip, so if this jump ran it again the clip would not be
    // playing afterwards.
    clip->playFrom(4);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(clip->isPlaying());
    stage.tick();
    EXPECT_EQ(trace, std::vector<std::string>{"enter 5"});

    trace.clear();
    clip->stopAt(5);  // the same frame again: standing, no script
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(TimelineTest, AScriptThatStopsHoldsThePlayhead) {
    clip->setScript(2, [this] { clip->stop(); });
    clip->begin();
    // The first tick enters frame 2, where the script stops the clip; the other four must leave it
    // there.
    for (int i = 0; i < 5; ++i) stage.tick();
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(TimelineTest, JumpsOutsideTheTimelineAreRefusedAndLabelsNameFrames) {
    clip->addLabel("mm", 6);
    clip->stopAt("mm");
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_EQ(clip->currentLabel(), "mm");
    EXPECT_THROW(clip->playFrom(11), std::out_of_range);
    EXPECT_THROW(clip->stopAt(0), std::out_of_range);
    EXPECT_THROW(clip->playFrom("nowhere"), std::out_of_range);
    // A refused jump throws without moving the playhead, so the clip still stands where the label
    // took it.
    EXPECT_EQ(clip->currentFrame(), 6);
}

TEST_F(TimelineTest, PlacedObjectsAreMadeAfreshOnEntryFromOutsideAndKeptInside) {
    int made = 0;
    clip->place(3, 5, [&] {
        ++made;
        return std::make_shared<StateButton>("s3");
    });
    clip->stopAt(3);
    ASSERT_NE(clip->child("s3"), nullptr);
    // Hiding the button and giving it a handler marks this very object. If a later jump made a new
    // one, both marks would be gone.
    clip->child("s3")->visible = false;
    clip->child("s3")->tapped.add("dispatch", [](DisplayObject&) {});

    struct Case {
        int to;
        bool exists, fresh;
    };
    // The cases run in order, each from the frame where the last one ended. Going 3, 4, 5 and back
    // to 3 stays within the range and keeps the button, 6 drops it, and returning to 5 makes the
    // second one.
    const Case cases[] = {
        {4, true,  false},
        {5, true,  false},
        {3, true,  false},
        {6, false, false},
        {5, true,  true }
    };
    for (auto& c : cases) {
        SCOPED_TRACE("to " + std::to_string(c.to));
        int before = made;
        clip->stopAt(c.to);
        auto* s3 = clip->child("s3");
        ASSERT_EQ(s3 != nullptr, c.exists);
        if (!s3) continue;
        EXPECT_EQ(made - before, c.fresh ? 1 : 0);
        // afresh means the placed look: visible and unwired
        EXPECT_EQ(s3->visible, c.fresh);
        EXPECT_EQ(s3->tapped.empty(), c.fresh);
    }
}

TEST_F(TimelineTest, PlacedObjectsExistWhenTheirFrameScriptRuns) {
    clip->place(2, 2, [] { return std::make_shared<DisplayObject>("bankaBtn"); });
    bool seen = false;
    // Scripts look up objects placed on their own frame by name, so those have to be in place
    // before the script runs. The range 2 to 2 means the object can't have come from an earlier
    // frame.
    clip->setScript(2, [&] { seen = clip->child("bankaBtn") != nullptr; });
    clip->stopAt(2);
    EXPECT_TRUE(seen);
}

TEST_F(TimelineTest, PlacedObjectsStackBeneathObjectsAddedByCode) {
    clip->place(1, 10, [] { return std::make_shared<DisplayObject>("low"); });
    clip->place(2, 10, [] { return std::make_shared<DisplayObject>("mid"); });
    clip->begin();
    clip->addChild(std::make_shared<DisplayObject>("top"));
    // `mid` arrives last, after `top` was added, and still goes below it: placed objects keep
    // their order among themselves, under whatever code has added.
    clip->stopAt(2);
    ASSERT_EQ(clip->children().size(), 3u);
    EXPECT_EQ(clip->children()[0]->name, "low");
    EXPECT_EQ(clip->children()[1]->name, "mid");
    EXPECT_EQ(clip->children()[2]->name, "top");
}

TEST_F(TimelineTest, NestedClipsRunTheirOwnTimelines) {
    std::vector<int> innerFrames;
    clip->place(2, 10, [&] {
        auto inner = std::make_shared<Clip>("Symbol182_238", 3);
        for (int f = 1; f <= 3; ++f) inner->setScript(f, [&innerFrames, f] { innerFrames.push_back(f); });
        return inner;
    });
    // The outer clip stops on frame 2, within the range of the inner one, so every further step in
    // innerFrames is the inner clip's own. Three more ticks take it to 2, 3 and round to 1.
    clip->setScript(2, [this] { clip->stop(); });
    clip->begin();
    stage.tick();  // the outer clip enters 2 and stops; the inner one is made and enters its frame 1
    EXPECT_EQ(innerFrames, std::vector<int>{1});
    stage.tick();
    stage.tick();
    stage.tick();
    EXPECT_EQ(innerFrames, (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(clip->currentFrame(), 2);

    clip->stopAt(1);  // leaving the range takes the inner clip away; its timeline no longer runs
    stage.tick();
    EXPECT_EQ(clip->child("Symbol182_238"), nullptr);
    EXPECT_EQ(innerFrames.size(), 4u);
}

TEST_F(TimelineTest, ClipsOffTheStageStandStill) {
    clip->begin();
    // Taking the clip off neither rewinds nor stops it: the tick passes it by, and once back on
    // the stage it goes on from frame 1 to 2.
    auto keep = stage.removeChild(*clip);
    stage.tick();
    EXPECT_EQ(clip->currentFrame(), 1);
    stage.addChild(keep);
    stage.tick();
    EXPECT_EQ(clip->currentFrame(), 2);
}

// The stage keeps its list of clips between ticks: every change of the display list shows in the next tick,
// and a script that takes a clip off (and lets it go) in the middle of a tick leaves it out of that tick.
TEST_F(TimelineTest, EachTickAdvancesTheClipsOnTheStageThenParentsBeforeChildren) {
    // Each frame of these clips records the clip's name, so a tick leaves one entry for each clip
    // it advanced, in the order it reached them.
    auto ticker = [this](const std::string& name) {
        auto c = std::make_shared<Clip>(name, 5);
        for (int f = 1; f <= 5; ++f) c->setScript(f, [this, name] { trace.push_back(name); });
        return c;
    };
    stage.removeChild(*clip);
    auto group = std::make_shared<DisplayObject>("group");
    stage.addChild(group);
    auto a = ticker("a"), b = ticker("b"), inner = ticker("inner");
    group->addChild(a);
    group->addChild(b);
    stage.tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));

    trace.clear();
    // b already is a child of the group, so this moves it and doesn't add it a second time.
    group->addChildAt(b, 0);  // a move among siblings: b now comes first
    stage.tick();
    a->addChild(inner);
    stage.tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"b", "a", "b", "a", "inner"}));

    trace.clear();
    std::weak_ptr<Clip> gone = inner;
    // Leaves a as the only owner of the inner clip, so removing it from there lets it go in
    // mid-tick.
    inner.reset();
    // a has had three ticks and stands on frame 3, so the next tick enters 4 and runs this script
    // before the inner clip's turn comes.
    a->setScript(4, [&] {  // a's script takes its child off before its turn, and nobody keeps it
        trace.push_back("a");
        a->removeChildren();
    });
    stage.tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(gone.expired()) << "let go once the tick is over";

    trace.clear();
    // The local variable still owns the group, so a and b survive off the stage and carry on, in
    // the same order, when it returns.
    stage.removeChild(*group);
    stage.tick();
    EXPECT_TRUE(trace.empty());
    stage.addChild(group);
    stage.tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"b", "a"}));
}

}  // namespace
}  // namespace mirlox
