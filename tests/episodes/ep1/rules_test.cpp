// Every rule of the package, run on every frame it is listed for, finds the names it uses there.
#include <random>
#include <variant>

#include "ep1_run.h"

namespace mirlox {
namespace {

// Flags and slots all false, all true, then at random: the rules' branches touch different objects.
void shuffleState(Ep1Run& run, int trial, std::mt19937& random) {
    // The generator is drawn from only from trial 2 on, because the conditions short-circuit for
    // trials 0 and 1.
    auto pick = [&] { return trial == 1 || (trial > 1 && random() % 2 == 1); };
    for (std::size_t f = 0; f < run.m.state.flags.size(); ++f) run.m.state.flags[f] = pick();
    // Objects not marked live keep their visibility, so the effect depends on the frame the caller
    // has played to first.
    for (std::size_t o = 0; o < run.m.state.objects.size(); ++o)
        if (run.m.state.objects[o].live) run.m.state.objects[o].visible = pick();
}

TEST(Ep1Rules, TheTablesAgreeAcrossAreas) {
    Ep1Run run;
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the problems.
    EXPECT_EQ(run.m.index().problems, std::vector<std::string>{});
}

TEST(Ep1Rules, EveryRuleFindsItsNamesOnItsFrames) {
    Ep1Run run;
    run.start();
    const PackageContent& content = run.m.content();
    // The fixed seed gives the same states on each run, so a failing trial can be repeated by its
    // number.
    std::mt19937 random(8);
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        for (const rules::Area& area : content.areas) {
            for (const rules::SceneRule& rule : area.scenes) {
                // A scene's rule runs on arrival, so the state is shuffled before the jump to its
                // frame.
                run.m.playFrom(2);
                shuffleState(run, trial, random);
                run.m.playFrom(rule.frame);
                ASSERT_EQ(run.errors(), std::vector<std::string>{}) << area.name << ", scene " << rule.frame;
            }
            for (const rules::HotspotRule& rule : area.hotspots) {
                run.m.playFrom(2);
                // Here the shuffle follows the arrival. Otherwise the scene's own rule could
                // overwrite the state that the hotspot's rule is meant to meet.
                run.m.playFrom(rule.frame);
                shuffleState(run, trial, random);
                // No tick runs between the jump and the click, so the test sets wasFrame itself.
                run.m.state.wasFrame = rule.frame;
                run.m.onClick(rule.hotspot.id);
                ASSERT_EQ(run.errors(), std::vector<std::string>{})
                    << area.name << ", " << run.m.objectName(rule.hotspot.id) << " on " << rule.frame;
            }
        }
        for (const rules::PickupRule& rule : content.pickups) {
            // A button may be listed for several ranges of frames; the pickup is tried on the
            // first frame of each.
            const Ranges& ranges = content.names.objects[rule.button.id].ranges;
            for (int p = 0; p < ranges.count; ++p) {
                run.m.playFrom(2);
                run.m.playFrom(ranges.at[static_cast<std::size_t>(p)].first);
                shuffleState(run, trial, random);
                run.m.attachPickup(rule.button.id);
                // The shuffle may just have hidden the button, so it is shown again before the
                // tap.
                run.m.setShown(rule.button.id, true);
                run.m.tap(rule.button.id);
                ASSERT_EQ(run.errors(), std::vector<std::string>{}) << rule.handler;
            }
        }
    }
}

// The stored list is a persisted format: each name keeps its position.
TEST(Ep1Rules, TheSavedStateKeepsItsPositions) {
    using enum ep1::Obj;
    using enum ep1::Flag;
    struct Case {
        std::variant<ep1::Flag, ep1::Obj> name;
        std::size_t index;
    };
    // Samples from both parts of the list: the flags end at 36 with kanistraispol and the slots
    // begin at 37 with bankaInv.
    const Case cases[] = {
        {banka,          0 },
        {lom1,           4 },
        {feed1,          19},
        {verevkavzyal,   22},
        {rostook,        25},
        {kanistraispol,  36},
        {bankaInv,       37},
        {tarakan1Inv,    39},
        {lom1Inv,        41},
        {bankasvodoiInv, 47},
        {kanistraInv,    51},
        {ticketInv,      53}
    };
    for (const Case& c : cases) {
        Ep1Run run;
        run.start();
        SCOPED_TRACE("position " + std::to_string(c.index));
        if (auto* f = std::get_if<ep1::Flag>(&c.name))
            run.set(*f);
        else
            run.show(std::get<ep1::Obj>(c.name));
        ASSERT_EQ(run.m.writeSO(), std::nullopt);
        const Value& list = *run.stores.open("mirlox1")->get("savedObject");
        ASSERT_EQ(list.size(), 54u);
        // Exactly one entry may be true. With lom1 set, entry 4 is true and the other 53 are
        // false, so a moved name fails twice.
        for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].get<bool>(), i == c.index) << i;
    }
}

}  // namespace
}  // namespace mirlox
