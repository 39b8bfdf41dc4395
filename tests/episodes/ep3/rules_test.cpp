// Every rule of the package, run on every frame it is listed for, finds the names it uses there; every scene
// has a way on; the stored list keeps its positions.
#include <random>
#include <variant>

#include "ep3_run.h"

namespace mirlox {
namespace {

// Flags and slots all false, all true, then at random: the rules' branches touch different objects.
void shuffleState(Ep3Run& run, int trial, std::mt19937& random) {
    auto pick = [&] { return trial == 1 || (trial > 1 && random() % 2 == 1); };
    for (std::size_t f = 0; f < run.m.state.flags.size(); ++f) run.m.state.flags[f] = pick();
    for (std::size_t o = 0; o < run.m.state.objects.size(); ++o)
        if (run.m.state.objects[o].live) run.m.state.objects[o].visible = pick();
}

TEST(Ep3Rules, TheTablesAgreeAcrossAreas) {
    Ep3Run run;
    EXPECT_EQ(run.m.index().problems, std::vector<std::string>{});
}

TEST(Ep3Rules, EveryRuleFindsItsNamesOnItsFrames) {
    Ep3Run run;
    run.start();
    const PackageContent& content = run.m.content();
    std::mt19937 random(3);
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        for (const rules::Area& area : content.areas) {
            for (const rules::SceneRule& rule : area.scenes) {
                run.m.playFrom(emptyFrame);
                shuffleState(run, trial, random);
                run.m.playFrom(rule.frame);
                ASSERT_EQ(run.errors(), std::vector<std::string>{}) << area.name << ", scene " << rule.frame;
            }
            for (const rules::HotspotRule& rule : area.hotspots) {
                run.m.playFrom(emptyFrame);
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
            const Ranges& ranges = content.names.objects[rule.button.id].ranges;
            for (int p = 0; p < ranges.count; ++p) {
                run.m.playFrom(emptyFrame);
                run.m.playFrom(ranges.at[static_cast<std::size_t>(p)].first);
                shuffleState(run, trial, random);
                run.m.attachPickup(rule.button.id);
                run.m.setShown(rule.button.id, true);
                run.m.tap(rule.button.id);
                ASSERT_EQ(run.errors(), std::vector<std::string>{}) << rule.handler;
            }
        }
    }
}

// A scene the player cannot leave would end the play there: every scene but the last wires a hotspot.
TEST(Ep3Rules, EverySceneButTheEndHasAWayOn) {
    Ep3Run run;
    int scenes = 0;
    for (const rules::Area& area : run.m.content().areas)
        for (const rules::SceneRule& rule : area.scenes) {
            if (rule.then.kind != rules::Then::Kind::stops) continue;
            ++scenes;
            EXPECT_FALSE(run.m.index().wiringAt[static_cast<std::size_t>(rule.frame)].empty()) << rule.frame;
        }
    EXPECT_EQ(scenes, 124);  // with the end, 2551, whose stop is the package's finish frame
}

// The stored list is a persisted format: each name keeps its position.
TEST(Ep3Rules, TheSavedStateKeepsItsPositions) {
    using enum ep3::Obj;
    using enum ep3::Flag;
    struct Case {
        std::variant<ep3::Flag, ep3::Obj> name;
        std::size_t index;
    };
    const Case cases[] = {
        {pepper,                  0 },
        {smile,                   3 },
        {birdhead,                11},
        {babochka,                21},
        {svistock,                35},
        {pepperUsed,              36},
        {tarakanssobachkoisieden, 45},
        {gorshokPolit,            49},
        {zelyesvareno,            61},
        {babochkaomnonom,         67},
        {perchatkiInv,            68},
        {golovavodnayaInv,        79},
        {babochkaInv,             85},
        {sklyankafullInv,         92},
        {svistockInv,             93},
    };
    for (const Case& c : cases) {
        Ep3Run run;
        run.start();
        SCOPED_TRACE("position " + std::to_string(c.index));
        if (auto* f = std::get_if<ep3::Flag>(&c.name))
            run.set(*f);
        else
            run.show(std::get<ep3::Obj>(c.name));
        ASSERT_EQ(run.m.writeSO(), std::nullopt);
        const Value& list = *run.stores.open("mirlox3")->get("savedObject");
        ASSERT_EQ(list.size(), 94u);
        for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].get<bool>(), i == c.index) << i;
    }
}

}  // namespace
}  // namespace mirlox
