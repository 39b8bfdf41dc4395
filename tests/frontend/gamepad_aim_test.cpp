// A gamepad's D-pad or stick moves the focus to the nearest target by centre distance within 45 degrees of
// where it is pushed: a table of layouts, each with pushes and the target each one reaches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/key_focus.h"
#include "frontend/stage_rig.h"

namespace mirlox {
namespace {

struct Box {
    const char* name;
    double x, y, w, h;
};
// The direction has y growing downward, so 0, -1 is up. Its length needn't be 1, as in the push 1,
// 0.9.
struct Push {
    const char* from;
    double dx, dy;
    const char* reaches;  // nullptr: the focus stays
};
struct LayoutCase {
    const char* what;
    std::vector<Box> boxes;
    std::vector<Push> pushes;
};

// In the 45 degree layout "from" has its centre at 10, 10 and "steep" at 60, 62. That is 50 across
// and 52 down, about 46 degrees off a push right, so "shallow", at 100 across and 98 down, wins
// although it is further. A push down turns this round, and a diagonal push has both in its cone,
// where "steep" is nearer, at about 72 against 140.
const std::vector<LayoutCase> layouts = {
    {"a row of three",
     {{"a", 0, 100, 40, 40}, {"b", 100, 100, 40, 40}, {"c", 200, 100, 40, 40}},
     {{"a", 1, 0, "b"},
      {"b", 1, 0, "c"},
      {"c", 1, 0, nullptr},
      {"b", -1, 0, "a"},
      {"b", 0, 1, nullptr},
      {"a", 1, 0.9, "b"}}                                                         },
    {"the nearer of two within the cone wins, though further off the line",
     {{"from", 0, 0, 20, 20}, {"along", 200, 0, 20, 20}, {"aside", 60, 50, 20, 20}},
     {{"from", 1, 0, "aside"}, {"along", -1, 0, "aside"}}                         },
    {"just outside 45 degrees is not that way; just inside is",
     {{"from", 0, 0, 20, 20}, {"steep", 50, 52, 20, 20}, {"shallow", 100, 98, 20, 20}},
     {{"from", 1, 0, "shallow"}, {"from", 0, 1, "steep"}, {"from", 1, 1, "steep"}}},
    {"a scene: ways at the edges, an item in the middle, buttons along the top",
     {{"hint", 394, 12, 68, 36},
      {"options", 470, 12, 72, 36},
      {"left_way", 12, 258, 56, 56},
      {"jar", 250, 200, 40, 40},
      {"right_way", 480, 258, 56, 56}},
     {{"jar", -1, 0, "left_way"},
      {"jar", 1, 0, "right_way"},
      {"jar", 0, -1, "hint"},
      {"right_way", 0, -1, "options"},
      {"hint", 1, 0, "options"},
      {"left_way", 0, -1, nullptr},
      {"hint", -0.6, 0.8, "jar"}}                                                 },
};

TEST(GamepadAim, ThePushReachesTheNearestTargetWithin45Degrees) {
    for (const LayoutCase& layout : layouts) {
        SCOPED_TRACE(layout.what);
        StageRig rig;
        rig.stage.resize(550, 400);
        std::vector<TapTarget> targets;
        // The targets hold bare pointers, so these shared ones must last as long as the lookups
        // do.
        std::vector<std::shared_ptr<DisplayObject>> kept;
        for (const Box& b : layout.boxes) {
            kept.push_back(placed(rig.stage, b.name, Role::Button, b.x, b.y, b.w, b.h));
            const Rect box{b.x, b.y, b.w, b.h};
            // Both rectangles are the plain box, so the table's numbers alone decide the result.
            targets.push_back({kept.back().get(), box, box});
        }
        auto named = [&](const char* name) -> const TapTarget& {
            for (const TapTarget& t : targets)
                if (t.object->name == name) return t;
            // A name missing from the table's boxes fails the test here; the first target is
            // returned only because a reference must refer to something.
            ADD_FAILURE() << "no box " << name;
            return targets.front();
        };
        for (const Push& push : layout.pushes) {
            SCOPED_TRACE(std::string(push.from) + " pushed " + std::to_string(push.dx) + "," +
                         std::to_string(push.dy));
            const TapTarget* to = nearestToward(targets, named(push.from), push.dx, push.dy);
            // A null "reaches" needs its own branch, because a string can't be compared with a
            // null pointer. The message may read through "to", since gtest builds it only on
            // failure, when "to" isn't null.
            if (!push.reaches)
                EXPECT_EQ(to, nullptr) << "reached " << to->object->name;
            else
                EXPECT_TRUE(to && to->object->name == push.reaches)
                    << "reached " << (to ? to->object->name : "nothing");
            // the focus follows the push, and stays where nothing lies that way
            KeyFocus focus;
            // The focus is new for each push and set on the push's own box, so no push depends on
            // where an earlier one ended.
            focus.focusOn(*named(push.from).object);
            focus.aim(targets, push.dx, push.dy);
            EXPECT_EQ(focus.current(targets)->name, push.reaches ? push.reaches : push.from);
        }
    }
}

}  // namespace
}  // namespace mirlox
