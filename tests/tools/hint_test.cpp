// The in-game walkthrough's search on the small episode with a trap: from every state it names a step on a
// shortest way to the finish, never one into the trap, in slices as at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "episode_look/scene_dressing.h"
#include "episode_runtime/recording_host.h"
#include "episode_search/hint_search.h"
#include "episode_search/hinted_timeline.h"
#include "explorer/findings.h"
#include "test_platform.h"
#include "tools/follow_hints.h"
#include "tools/trap_fixture/trap_fixture.h"

namespace mirlox::episode_search {
namespace {

// the trap and the way to each state come from the explorer's findings
using explorer::actionsOf;
using explorer::Findings;
using explorer::findingsOf;
using explorer::shortestPath;
using trapfixture::Obj;

struct Fixture {
    PackageContent content = trapfixture::content();
    Walk w = walk(content, "");
    Findings f = findingsOf(content, w, std::vector<std::string_view>{"fixclock"});
    WayTable table = tableOf(content);

    static WayTable tableOf(const PackageContent& content) {
        WayTableBuilder builder(content, "");
        while (!builder.advance(std::chrono::microseconds(50))) {
        }
        return std::move(*builder.take());
    }

    EpisodeState stateOf(NodeId n) const { return replay(content, "", actionsOf(w, shortestPath(w, n))); }
    std::string name(ObjId o) const { return std::string(content.names.objects[o].name); }
};

TEST(Hint, FromEveryStateNamesAShortestWayAndNeverTheTrap) {
    Fixture fx;
    ASSERT_TRUE(fx.w.complete);
    ASSERT_FALSE(fx.f.traps.empty());
    // the states from which some play reaches the finish, from the walk's edges backwards
    std::vector<bool> trapped(fx.w.nodes.size(), true);
    for (bool grew = true; grew;) {
        grew = false;
        for (NodeId n = 0; n < fx.w.nodes.size(); ++n)
            if (trapped[n] && fx.w.nodes[n].kind == NodeKind::finish) trapped[n] = false, grew = true;
        for (const Edge& e : fx.w.edges)
            if (trapped[e.from] && !trapped[e.to]) trapped[e.from] = false, grew = true;
    }
    int checked = 0, none = 0;
    for (NodeId n = 0; n < fx.w.nodes.size(); ++n) {
        if (fx.w.nodes[n].kind == NodeKind::finish || fx.w.nodes[n].kind == NodeKind::endless) continue;
        SCOPED_TRACE("state " + std::to_string(n) + " on frame " + std::to_string(fx.w.nodes[n].frame));
        EpisodeState s = fx.stateOf(n);
        Hint h = hintFor(fx.content, s);
        if (trapped[n]) {
            EXPECT_EQ(h.kind, Hint::Kind::none);
            ++none;
            continue;
        }
        ASSERT_NE(h.kind, Hint::Kind::none);
        EXPECT_EQ(followToFinish(fx.content, s), h.taps);
        EXPECT_EQ(hintFor(fx.content, s, &fx.table).taps, h.taps);  // the table's way is as short
        ++checked;
    }
    EXPECT_GT(checked, 10);
    EXPECT_GT(none, 3);  // the trap's own states
}

TEST(Hint, NamesTheNextTapOfTheSolutionAndKeepsAwayFromTheWell) {
    Fixture fx;
    Player player(fx.content);
    player.start("");
    EpisodeState s = player.state();
    Hint h = hintFor(fx.content, s);
    ASSERT_EQ(h.kind, Hint::Kind::tap);
    EXPECT_EQ(fx.name(h.object), "keyBtn");
    EXPECT_EQ(h.taps, 3);

    player.tap(s, static_cast<ObjId>(Obj::keyBtn));
    const EpisodeState holdingKey = player.state();
    player.tap(holdingKey, static_cast<ObjId>(Obj::s2_2));  // to the well, key in hand
    ASSERT_EQ(player.state().frame, 8);
    h = hintFor(fx.content, player.state());
    ASSERT_EQ(h.kind, Hint::Kind::tap);
    EXPECT_NE(fx.name(h.object), "wellBtn");  // dropping the key there loses the way out
    EXPECT_EQ(h.taps, 3);

    // on the walk to the garden the bird can be tapped, but the way out is to let the walk play on
    Outcome o = player.tap(holdingKey, static_cast<ObjId>(Obj::s2));
    ASSERT_EQ(o.kind, NodeKind::window);
    h = hintFor(fx.content, player.state());
    EXPECT_EQ(h.kind, Hint::Kind::wait);
    EXPECT_EQ(h.taps, 1);
}

TEST(Hint, InSlicesGivesTheAnswerOfTheWholeSearch) {
    Fixture fx;
    EpisodeState s = fx.stateOf(fx.w.start);
    Hint whole = hintFor(fx.content, s);
    HintSearch search(fx.content);
    search.start(s);
    int slices = 0;
    while (!search.advance(std::chrono::microseconds(0))) ++slices;
    EXPECT_GT(slices, 0);  // a budget of nothing still moves on, a few states a slice
    EXPECT_FALSE(search.running());
    EXPECT_EQ(search.answer(), whole);
    EXPECT_EQ(search.answer().kind, Hint::Kind::tap);
}

TEST(Hint, NoneOffTheScreenAndAtTheFinish) {
    Fixture fx;
    EpisodeState s = fx.stateOf(fx.w.start);
    EpisodeState off = s;
    off.watching = false;
    EXPECT_EQ(hintFor(fx.content, off).kind, Hint::Kind::none);
    for (NodeId n = 0; n < fx.w.nodes.size(); ++n) {
        if (fx.w.nodes[n].kind != NodeKind::finish) continue;
        EXPECT_EQ(hintFor(fx.content, fx.stateOf(n)).kind, Hint::Kind::none);
    }
}

TEST(Hint, TheWalkthroughMarksTheNextTapOnTheSceneWithoutHoldingUpATickUntilTheNextTap) {
    TestPlatform tp;
    RecordingHost host;
    HintedTimeline timeline(trapfixture::content(), {tp.log, tp.audio, tp.stores});
    timeline.dressWith(std::make_unique<SceneDressing>(timeline.machine().content(), PackageLook{}));
    tp.platform.stage.addChild(timeline.timeline());
    timeline.run(host, "");
    for (int i = 0; i < 200 && !timeline.machine().atRest(); ++i) tp.platform.tick();
    const EpisodeState before = timeline.machine().state;
    DisplayObject* mark = timeline.timeline()->child("hint_mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->visible);

    timeline.showHint();
    // without a way file the search runs in slices of the ticks; how many this machine needs is its speed's
    // affair, not the rules': the answer comes, on copies
    for (int ticks = 0; timeline.hintPending() && ticks < 1000; ++ticks) tp.platform.tick();
    ASSERT_FALSE(timeline.hintPending());
    EXPECT_EQ(timeline.machine().state.frame, before.frame) << "worked out on copies";
    EXPECT_EQ(timeline.machine().state.flags, before.flags);

    DisplayObject* key = timeline.timeline()->child("keyBtn");
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(mark->visible);
    EXPECT_EQ(mark->role, Role::Hint);
    EXPECT_EQ(key->role, Role::Item);
    EXPECT_EQ(mark->caption, "Pick up the " + key->caption) << "in the label's words, without the taps left";
    EXPECT_EQ(mark->x, key->x);
    EXPECT_EQ(mark->y, key->y);
    timeline.showHint();  // asked again: how far it is
    EXPECT_FALSE(timeline.hintPending());
    EXPECT_EQ(mark->caption, "Pick up the " + key->caption + " \u00b7 3 taps left");
    EXPECT_EQ(timeline.hintNow().object, "keyBtn");  // the scripted answer is the one shown
    EXPECT_EQ(timeline.hintNow().taps, 3);
    EXPECT_NE(std::find(tp.lines.begin(), tp.lines.end(), "walkthrough: tap keyBtn, 3 taps to the end"),
              tp.lines.end());

    tp.platform.stage.tap(*key);
    EXPECT_FALSE(mark->visible) << "the mark goes at the next tap";
}

}  // namespace
}  // namespace mirlox::episode_search
