// Every rule of every package, run on every frame it is listed for, finds the names it uses there; the
// tables agree across areas; every scene has a way on; what lives follows the frame; the stored list keeps
// its positions.
#include <random>

#include "package_table.h"

namespace mirlox {
namespace {

struct PackageRules : ::testing::TestWithParam<Package> {
    const Package& p = GetParam();
    AnyRun run{p.content(), {}, p.slotsOnlyFrame};
};

// Flags and slots all false, all true, then at random: the rules' branches touch different objects.
void shuffleState(AnyRun& run, int trial, std::mt19937& random) {
    auto pick = [&] { return trial == 1 || (trial > 1 && random() % 2 == 1); };
    for (std::size_t f = 0; f < run.m.state.flags.size(); ++f) run.m.state.flags[f] = pick();
    for (std::size_t o = 0; o < run.m.state.objects.size(); ++o)
        if (run.m.state.objects[o].live) run.m.state.objects[o].visible = pick();
}

TEST_P(PackageRules, TheTablesAgreeAcrossAreas) {
    EXPECT_EQ(run.m.index().problems, std::vector<std::string>{});
    EXPECT_EQ(run.m.content().pickups.size(), p.pickups);
    // only hotspots and buttons are wired: the tables' key checks count on it
    for (const rules::Area& area : run.m.content().areas)
        for (const rules::HotspotRule& rule : area.hotspots) {
            ObjectKind kind = run.m.content().names.objects[rule.hotspot.id].kind;
            EXPECT_TRUE(kind == ObjectKind::hotspot || kind == ObjectKind::button)
                << run.m.objectName(rule.hotspot.id);
        }
}

TEST_P(PackageRules, EveryRuleFindsItsNamesOnItsFrames) {
    run.startWith(p.part, false);
    const PackageContent& content = run.m.content();
    std::mt19937 random(8);
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        for (const rules::Area& area : content.areas) {
            for (const rules::SceneRule& rule : area.scenes) {
                run.m.playFrom(p.slotsOnlyFrame);
                shuffleState(run, trial, random);
                run.m.playFrom(rule.frame);
                ASSERT_EQ(run.errors(), std::vector<std::string>{}) << area.name << ", scene " << rule.frame;
            }
            for (const rules::HotspotRule& rule : area.hotspots) {
                run.m.playFrom(p.slotsOnlyFrame);
                run.m.playFrom(rule.frame);
                ASSERT_EQ(run.m.doFrame(rule.frame), std::nullopt) << "wiring " << rule.frame;
                shuffleState(run, trial, random);
                run.m.state.wasFrame = rule.frame;
                run.m.onClick(rule.hotspot.id);
                ASSERT_EQ(run.errors(), std::vector<std::string>{})
                    << area.name << ", " << run.m.objectName(rule.hotspot.id) << " on " << rule.frame;
            }
        }
        for (const rules::PickupRule& rule : content.pickups) {
            // a handler for one placement runs there; one for every placement runs on each
            const Ranges& ranges = content.names.objects[rule.button.id].ranges;
            for (int at = 0; at < ranges.count; ++at) {
                int frame = ranges.at[static_cast<std::size_t>(at)].first;
                if (rule.frame != 0 && ranges.placementAt(rule.frame) != at) continue;
                if (rule.frame != 0) frame = rule.frame;
                run.m.playFrom(p.slotsOnlyFrame);
                run.m.playFrom(frame);
                shuffleState(run, trial, random);
                run.m.attachPickup(rule.button.id);
                run.m.setShown(rule.button.id, true);
                run.m.tap(rule.button.id);
                ASSERT_EQ(run.errors(), std::vector<std::string>{}) << rule.handler << " on " << frame;
            }
        }
    }
}

// A scene the player cannot leave would end the play there: every scene wires a hotspot or offers a pickup.
TEST_P(PackageRules, EverySceneHasAWayOn) {
    const PackageContent& content = run.m.content();
    int scenes = 0;
    for (const rules::Area& area : content.areas)
        for (const rules::SceneRule& rule : area.scenes) {
            if (rule.then.kind != rules::Then::Kind::stops) continue;
            ++scenes;
            bool offers =
                std::any_of(content.pickups.begin(), content.pickups.end(), [&](const auto& pickup) {
                    return run.m.index().pickupAt(content.names, pickup.button.id, rule.frame) == &pickup;
                });
            EXPECT_TRUE(offers || !run.m.index().wiringAt[static_cast<std::size_t>(rule.frame)].empty())
                << rule.frame << " has no way on";
        }
    EXPECT_EQ(scenes, p.stopScenes);
}

// A frame entry makes and takes away only the objects the two frames place: after entries between frames
// far apart and the ticks that follow them, exactly the objects the playhead's frame places live, each in
// the placement that holds it there.
TEST_P(PackageRules, WhatLivesIsWhatTheFramePlaces) {
    run.startWith(p.part, false);
    const PackageContent& content = run.m.content();
    auto check = [&](const std::string& how) {
        for (std::size_t i = 0; i < content.names.objects.size(); ++i) {
            const ObjectState& o = run.m.state.objects[i];
            const int placement = content.names.objects[i].ranges.placementAt(run.m.state.frame);
            ASSERT_EQ(o.live, placement >= 0)
                << content.names.objects[i].name << " on " << run.m.state.frame << " " << how;
            if (o.live) {
                ASSERT_EQ(o.placement, placement) << content.names.objects[i].name;
            }
        }
    };
    std::mt19937 random(17);
    for (int step = 0; step < 600; ++step) {
        const int frame = 1 + static_cast<int>(random() % static_cast<unsigned>(content.names.lastFrame));
        run.m.playFrom(frame);
        check("after the jump to " + std::to_string(frame));
        for (int t = static_cast<int>(random() % 4); t > 0; --t) run.m.tick();
        check("after ticks from " + std::to_string(frame));
    }
}

// The stored list is a persisted format: each name keeps its position, a name listed twice both of its.
TEST_P(PackageRules, TheSavedStateKeepsItsPositions) {
    for (const SavedAt& c : p.saved) {
        SCOPED_TRACE("position " + std::to_string(c.at.front()));
        AnyRun fresh(p.content(), {}, p.slotsOnlyFrame);
        fresh.startWith(p.savedPart, false);
        if (c.name.isFlag)
            fresh.set(c.name.id);
        else
            fresh.show(c.name.id);
        ASSERT_EQ(fresh.m.writeSO(), std::nullopt);
        const Value& list = *fresh.stores.open(p.store)->get("savedObject");
        ASSERT_EQ(list.size(), p.savedSize);
        for (std::size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(list[i].get<bool>(), std::find(c.at.begin(), c.at.end(), i) != c.at.end()) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPackage, PackageRules, ::testing::ValuesIn(packages()), packageName);

}  // namespace
}  // namespace mirlox
