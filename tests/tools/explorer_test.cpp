// The explorer on a small episode with a trap, a scene no play reaches, a broken wiring and a rule that
// touches an object that is not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "episode_search/walker.h"
#include "explorer/findings.h"
#include "explorer/graphviz_map.h"
#include "explorer/report.h"
#include "explorer/solution_script.h"
#include "tools/trap_fixture/trap_fixture.h"

namespace mirlox::explorer {
namespace {

std::string name(trapfixture::Obj o) {
    return std::string(trapfixture::packageNames.objects[static_cast<ObjId>(o)].name);
}

struct Explored {
    PackageContent content = trapfixture::content();
    Walk w = episode_search::walk(content, "");
    Findings f = findingsOf(content, w, std::vector<std::string_view>{"ep1train"});

    std::string taps(const Path& p) const { return tapsText(content, w, p); }
    bool flag(const EpisodeState& s, trapfixture::Flag flag) const {
        return s.flags[static_cast<FlagId>(flag)];
    }
};

TEST(Explorer, FindsTheTrapAndEveryStateInIt) {
    Explored e;
    ASSERT_TRUE(e.w.complete);
    ASSERT_FALSE(e.f.traps.empty());
    EXPECT_EQ(exitStatus(e.f), 1);
    // the shortest way into the trap: take the key, go to the well, drop it
    EXPECT_EQ(e.taps(e.f.traps.front().path), "keyBtn s2_2 wellBtn");
    std::set<int> trapScenes;
    for (const Trap& t : e.f.traps) {
        SCOPED_TRACE(e.taps(t.path));
        EpisodeState s = replay(e.content, "", actionsOf(e.w, t.path));
        EXPECT_EQ(s.frame, e.w.nodes[t.node].frame);
        EXPECT_TRUE(e.flag(s, trapfixture::Flag::dropped));
        trapScenes.insert(s.frame);
    }
    EXPECT_EQ(trapScenes, (std::set<int>{2, 5, 8, 11}));
}

TEST(Explorer, ReportsTheSolutionUnreachedScenesAndTableFaults) {
    Explored e;
    ASSERT_TRUE(e.f.finishReachable);
    EXPECT_EQ(e.taps(e.f.solution), "keyBtn s2 doorBtn");
    EXPECT_EQ(e.f.unreachedScenes, std::vector<int>{14});
    EXPECT_TRUE(std::find(e.f.unwatchedFrames.begin(), e.f.unwatchedFrames.end(), 14) !=
                e.f.unwatchedFrames.end());
    // the close-up is reached only by the tap on the bird while the walk plays
    EXPECT_TRUE(e.f.scenesReached.contains(11));
    EXPECT_GT(e.f.windowStates, 0u);

    ASSERT_EQ(e.f.wiringFailures.size(), 1u);
    EXPECT_EQ(e.f.wiringFailures[0].frame, 11);
    EXPECT_EQ(e.f.wiringFailures[0].object, name(trapfixture::Obj::ghost));
    EXPECT_TRUE(e.f.wiringFailures[0].watched);
    ASSERT_EQ(e.f.missingObjects.size(), 1u);
    EXPECT_EQ(e.f.missingObjects[0].what, "cloud is not on frame 5");
    EXPECT_TRUE(hasTableFaults(e.f));

    std::vector<std::string> earned;
    for (const Found& a : e.f.earned) earned.push_back(a.what);
    EXPECT_EQ(earned, std::vector<std::string>{"ep1train"});  // by waiting in the hall
    EXPECT_EQ(e.f.unearned, std::vector<std::string>{"ep1perfect"});

    std::string report = reportText({"Trap fixture", ""}, e.content, e.w, e.f);
    for (const char* line :
         {"cannot be reached from ", "shortest solution: 3 taps", "no play reaches: 14",
          "  fault: frame 11: ghost is not on it", "  fault: cloud is not on frame 5 (after: s2 s2_5)",
          "scene 8, holding: nothing; flags set: key dropped", "no play can earn: ep1perfect"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(report.find(line), std::string::npos) << report;
    }
}

TEST(Explorer, ScriptsATapDuringAnAnimationWithItsTicks) {
    Explored e;
    // the shortest way to the close-up: tap s2, one tick into the walk, tap the bird
    Path toCloseUp;
    for (NodeId n = 0; n < e.w.nodes.size(); ++n) {
        Path p = shortestPath(e.w, n);
        if (e.w.nodes[n].kind == NodeKind::rest && e.w.nodes[n].frame == 11 &&
            (toCloseUp.empty() || p.size() < toCloseUp.size()))
            toCloseUp = p;
    }
    ASSERT_EQ(e.taps(toCloseUp), "s2 birdBtn(during 4)");
    std::string script = playFromSelection(e.content, e.w, toCloseUp, 1);
    EXPECT_NE(script.find("tap s2\ntick 1\ntap birdBtn\nsettle\n"), std::string::npos) << script;
    EXPECT_TRUE(script.starts_with("tap card1/btn\nsettle\ntap lvl_mc_11/play_btn\n")) << script;

    std::string map = graphvizMap(e.content, e.w, e.f);
    EXPECT_NE(map.find("f2 -> f11 [label=\"s2, then birdBtn (during the animation)\", style=dashed]"),
              std::string::npos)
        << map;
    EXPECT_NE(map.find("f14 [label=\"14\", style=\"rounded,dashed\""), std::string::npos) << map;
    EXPECT_NE(map.find("f2 -> f8 [label=\"s2_2\"]"), std::string::npos) << map;
}

}  // namespace
}  // namespace mirlox::explorer
