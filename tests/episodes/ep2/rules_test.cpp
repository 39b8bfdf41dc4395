// Every rule of the package, run on every frame it is listed for, finds the names it uses there; the stored
// list keeps its positions.
#include <random>
#include <variant>

#include "ep2_run.h"

namespace mirlox {
namespace {

// Flags and slots all false, all true, then at random: the rules' branches touch different objects.
void shuffleState(Ep2Run& run, int trial, std::mt19937& random) {
    // Trial 0 gives false throughout and trial 1 true, neither drawing a number; from trial 2 on
    // the parity of a fresh draw decides each flag and object.
    auto pick = [&] { return trial == 1 || (trial > 1 && random() % 2 == 1); };
    for (std::size_t f = 0; f < run.m.state.flags.size(); ++f) run.m.state.flags[f] = pick();
    // Objects that are not live are skipped without a draw and keep the visibility they had.
    for (std::size_t o = 0; o < run.m.state.objects.size(); ++o)
        if (run.m.state.objects[o].live) run.m.state.objects[o].visible = pick();
}

TEST(Ep2Rules, TheTablesAgreeAcrossAreas) {
    Ep2Run run;
    EXPECT_EQ(run.m.index().problems, std::vector<std::string>{});
    // only hotspots and buttons are wired: the tables' key checks count on it
    for (const rules::Area& area : run.m.content().areas)
        for (const rules::HotspotRule& rule : area.hotspots) {
            ObjectKind kind = run.m.content().names.objects[rule.hotspot.id].kind;
            EXPECT_TRUE(kind == ObjectKind::hotspot || kind == ObjectKind::button)
                << run.m.objectName(rule.hotspot.id);
        }
}

TEST(Ep2Rules, EveryRuleFindsItsNamesOnItsFrames) {
    Ep2Run run;
    run.start();
    const PackageContent& content = run.m.content();
    // The fixed seed repeats the same sequence on each run of the test. One generator serves all
    // the trials, so the state in trial 7 depends on the draws of the trials before it and cannot
    // be reached by starting the loop at 7.
    std::mt19937 random(8);
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        for (const rules::Area& area : content.areas) {
            for (const rules::SceneRule& rule : area.scenes) {
                // Frame 2 comes first so that each rule's frame is reached from the same place.
                // The shuffle sits between the two jumps because the arrival on the rule's frame
                // has to meet the shuffled state.
                run.m.playFrom(2);
                shuffleState(run, trial, random);
                run.m.playFrom(rule.frame);
                ASSERT_EQ(run.errors(), std::vector<std::string>{}) << area.name << ", scene " << rule.frame;
            }
            for (const rules::HotspotRule& rule : area.hotspots) {
                run.m.playFrom(2);
                run.m.playFrom(rule.frame);
                // Here the shuffle follows the arrival, so the click works on the shuffled state
                // and not on what entering the scene has set up.
                shuffleState(run, trial, random);
                run.m.state.wasFrame = rule.frame;
                run.m.onClick(rule.hotspot.id);
                ASSERT_EQ(run.errors(), std::vector<std::string>{})
                    << area.name << ", " << run.m.objectName(rule.hotspot.id) << " on " << rule.frame;
            }
        }
        for (const rules::PickupRule& rule : content.pickups) {
            // The frames to try come from the button's placements: the first frame of each range,
            // so a button with two ranges is tapped twice in a trial.
            const Ranges& ranges = content.names.objects[rule.button.id].ranges;
            for (int p = 0; p < ranges.count; ++p) {
                run.m.playFrom(2);
                run.m.playFrom(ranges.at[static_cast<std::size_t>(p)].first);
                shuffleState(run, trial, random);
                // These two calls must follow the shuffle, which may have hidden the button: trial
                // 0 hides every live object.
                run.m.attachPickup(rule.button.id);
                run.m.setShown(rule.button.id, true);
                run.m.tap(rule.button.id);
                ASSERT_EQ(run.errors(), std::vector<std::string>{}) << rule.handler;
            }
        }
    }
}

// The stored list is a persisted format: each name keeps its position, the repeated slots both of theirs.
TEST(Ep2Rules, TheSavedStateKeepsItsPositions) {
    using enum ep2::Obj;
    using enum ep2::Flag;
    struct Case {
        std::variant<ep2::Flag, ep2::Obj> name;
        std::vector<std::size_t> at;
    };
    const Case cases[] = {
        {banka,                  {0}     },
        {matches,                {1}     },
        {svistock1,              {16}    },
        {stonebirdused,          {28}    },
        {seedheadviroslo,        {36}    },
        {telejkawithrockonfloor, {46}    },
        {liftopen,               {53}    },
        {generatornakormlen,     {59}    },
        {birdvishla,             {72}    },
        {bankaInv,               {73}    },
        {coinInv,                {79, 92}},
        {StoneBirdInv,           {83}    },
        {anotherbirdInv,         {86}    },
        {birdflyInv,             {91, 95}},
        {bankagreenInv,          {93}    },
        {telejkawithrockInv,     {97}    },
    };
    for (const Case& c : cases) {
        // Each name gets a fresh play, so a flag or slot set for an earlier case cannot appear as
        // a second true entry.
        Ep2Run run;
        run.start();
        SCOPED_TRACE("position " + std::to_string(c.at.front()));
        if (auto* f = std::get_if<ep2::Flag>(&c.name))
            run.set(*f);
        else
            run.show(std::get<ep2::Obj>(c.name));
        ASSERT_EQ(run.m.writeSO(), std::nullopt);
        const Value& list = *run.stores.open("mirlox2")->get("savedObject");
        ASSERT_EQ(list.size(), 98u);
        // Checks the entries both ways: for coinInv, 79 and 92 must be true and the other 96
        // false.
        for (std::size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(list[i].get<bool>(), std::find(c.at.begin(), c.at.end(), i) != c.at.end()) << i;
    }
}

}  // namespace
}  // namespace mirlox
