// The pickup handlers of np4 and the two names its stored list holds twice.
#include "ep45_run.h"

namespace mirlox {
namespace {
using enum ep45::Obj;
using enum ep45::Flag;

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
