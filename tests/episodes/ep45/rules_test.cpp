// Every rule of the package, run on every frame it is listed for, finds the names it uses there; the saved
// list keeps its positions.
#include <random>
#include <variant>

#include "ep45_run.h"

namespace mirlox {
namespace {
using enum ep45::Obj;
using enum ep45::Flag;

// Flags and slots all false, all true, then at random: the rules' branches touch different objects.
void shuffleState(Ep45Run& run, int trial, std::mt19937& random) {
    auto pick = [&] { return trial == 1 || (trial > 1 && random() % 2 == 1); };
    for (std::size_t f = 0; f < run.m.state.flags.size(); ++f) run.m.state.flags[f] = pick();
    for (std::size_t o = 0; o < run.m.state.objects.size(); ++o)
        if (run.m.state.objects[o].live) run.m.state.objects[o].visible = pick();
}

TEST(Ep45Rules, TheTablesAgreeAcrossAreas) {
    Ep45Run run;
    EXPECT_EQ(run.m.index().problems, std::vector<std::string>{});
    EXPECT_EQ(run.m.content().pickups.size(), 44u);
}

TEST(Ep45Rules, EveryRuleFindsItsNamesOnItsFrames) {
    Ep45Run run;
    run.start("ep4");
    const PackageContent& content = run.m.content();
    std::mt19937 random(8);
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        for (const rules::Area& area : content.areas) {
            for (const rules::SceneRule& rule : area.scenes) {
                run.m.playFrom(2);
                shuffleState(run, trial, random);
                run.m.playFrom(rule.frame);
                ASSERT_EQ(run.errors(), std::vector<std::string>{}) << area.name << ", scene " << rule.frame;
            }
            for (const rules::HotspotRule& rule : area.hotspots) {
                run.m.playFrom(2);
                run.m.playFrom(rule.frame);
                shuffleState(run, trial, random);
                run.m.state.wasFrame = rule.frame;
                run.m.onClick(rule.hotspot.id);
                ASSERT_EQ(run.errors(), std::vector<std::string>{})
                    << area.name << ", " << run.m.objectName(rule.hotspot.id) << " on " << rule.frame;
            }
        }
        for (const rules::PickupRule& rule : content.pickups) {
            run.m.playFrom(2);
            run.m.playFrom(rule.frame);
            shuffleState(run, trial, random);
            run.m.attachPickup(rule.button.id);
            run.m.setShown(rule.button.id, true);
            run.m.tap(rule.button.id);
            ASSERT_EQ(run.errors(), std::vector<std::string>{}) << rule.handler;
        }
    }
}

// The pickup handlers work by the one convention: the flag, the slot shown, the button hidden, the cue.
TEST(Ep45Rules, EveryPickupTakesItsItem) {
    for (const rules::PickupRule& rule : ep45::pickups()) {
        SCOPED_TRACE(rule.handler);
        Ep45Run run;
        run.start(rule.frame < 194 ? "ep4" : "ep5");
        run.enter(rule.frame);
        ASSERT_EQ(run.m.state.frame, rule.frame);
        auto button = static_cast<ep45::Obj>(rule.button.id);
        ASSERT_TRUE(run.tappable(button));
        auto before = run.m.view().held;
        run.tap(button);
        EXPECT_EQ(run.m.view().held.size(), before.size() + 1);
        if (run.live(button)) {
            EXPECT_FALSE(run.shown(button));
        }
        EXPECT_EQ(run.played("shorh_snd"), 1);
        EXPECT_EQ(run.played("takeitem_snd"), 0);  // no click sound after a pickup
        // on the next entry the scene hides the button
        run.enter(rule.frame);
        EXPECT_FALSE(run.shown(button));
        EXPECT_FALSE(run.tappable(button));
    }
}

// The stored list is a persisted format: each name keeps its position, and the two names listed twice are
// written at both of theirs.
TEST(Ep45Rules, TheSavedStateKeepsItsPositions) {
    struct Case {
        std::variant<ep45::Flag, ep45::Obj> name;
        std::vector<std::size_t> at;
    };
    const Case cases[] = {
        {pepper,         {0}       },
        {pult,           {1}       },
        {lunavoldu,      {57}      },
        {pepperUsed,     {58}      },
        {night,          {104}     },
        {pticuvzyal,     {124}     },
        {pultInv,        {125}     },
        {kanistraInv,    {129, 146}},
        {palkaInv,       {145, 149}},
        {lomInv,         {147}     },
        {amuletInv,      {170}     },
        {tarakaniyusInv, {171}     },
    };
    for (const Case& c : cases) {
        Ep45Run run;
        run.start("ep5");
        SCOPED_TRACE("position " + std::to_string(c.at[0]));
        if (auto* f = std::get_if<ep45::Flag>(&c.name))
            run.set(*f);
        else
            run.show(std::get<ep45::Obj>(c.name));
        ASSERT_EQ(run.m.writeSO(), std::nullopt);
        const Value& list = *run.stores.open("mirlox4ep5")->get("savedObject");
        ASSERT_EQ(list.size(), 172u);
        for (std::size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(list[i].get<bool>(), std::find(c.at.begin(), c.at.end(), i) != c.at.end()) << i;
    }
}

// A store whose two copies of a name differ: each position is restored on its own, so the later one wins.
TEST(Ep45Rules, TheLaterOfTwoDifferingCopiesIsRestored) {
    struct Case {
        ep45::Obj slot;
        std::size_t first, second;
    };
    for (const Case c : {
             Case{kanistraInv, 129, 146},
             Case{palkaInv,    145, 149}
    }) {
        for (bool later : {false, true}) {
            SCOPED_TRACE(std::to_string(c.first) + (later ? ": later shown" : ": earlier shown"));
            Ep45Run run;
            run.start("ep4");
            std::vector<bool> values(172, false);
            values[later ? c.second : c.first] = true;
            Store* store = run.stores.open("mirlox4ep4");
            store->set("savedObject", Value(values));
            store->set("goTo", Value(6));
            store->flush();
            run.stores.waitIdle();

            Ep45Run resumed(run.dir.path);
            resumed.start("ep4", true);
            ASSERT_EQ(resumed.m.state.frame, 6);
            EXPECT_EQ(resumed.shown(c.slot), later);
        }
    }
}

}  // namespace
}  // namespace mirlox
