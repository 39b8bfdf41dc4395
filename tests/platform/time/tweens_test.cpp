// Property tweens on the game clock: eases, delays, start values, finished and vanished targets.
#include "platform/time/tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mirlox {
namespace {

// Checks the easing curves and property access on their own, then runs tweens on a clock stepped
// by hand. Each update moves the target object's fields to the values for the current tick, so
// tests read those fields directly after ticking. Completion callbacks and the pending state show
// when a tween has finished, been cancelled or lost its object.
TEST(Ease, CurvesAtTheEndsAndKnownPoints) {
    struct Case {
        Ease curve;
        // Times outside 0 to 1 give the value of the nearer end. Halfway, QuintOut gives 1 - 0.5^5
        // = 0.96875, while BackOut is already past 1.
        double t, expected;
    } cases[] = {
        {Ease::Linear,   0,    0        },
        {Ease::Linear,   0.25, 0.25     },
        {Ease::Linear,   1,    1        },
        {Ease::QuintOut, 0,    0        },
        {Ease::QuintOut, 0.5,  0.96875  },
        {Ease::QuintOut, 1,    1        },
        {Ease::BackOut,  0,    0        },
        {Ease::BackOut,  0.5,  1.0876975},
        {Ease::BackOut,  1,    1        },
        {Ease::QuintOut, -1,   0        },
        {Ease::BackOut,  2,    1        },
    };
    // Indexed by the enum's numeric value, so the order here must match that of Ease.
    const char* names[] = {"Linear", "QuintOut", "BackOut"};
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(names[static_cast<int>(c.curve)]) + " at " + std::to_string(c.t));
        EXPECT_NEAR(ease(c.curve, c.t), c.expected, 1e-12);
    }
}

// Writing through the returned reference must reach the object itself. A different value for each
// property exposes two that are swapped.
TEST(Ease, PropertiesAreTheObjectsOwnFields) {
    DisplayObject o;
    property(o, Prop::X) = 1;
    property(o, Prop::Y) = 2;
    property(o, Prop::ScaleX) = 3;
    property(o, Prop::ScaleY) = 4;
    property(o, Prop::Alpha) = 0.5;
    EXPECT_EQ(o.x, 1);
    EXPECT_EQ(o.y, 2);
    EXPECT_EQ(o.scaleX, 3);
    EXPECT_EQ(o.scaleY, 4);
    EXPECT_EQ(o.alpha, 0.5);
}

// Four ticks a second keep the expected values round.
struct TweenRig : ::testing::Test {
    Clock clock{4};
    // Built from the clock, so it must stay declared after it.
    Tweens tweens{clock};
    std::shared_ptr<DisplayObject> object = std::make_shared<DisplayObject>("card");
    // Updates after every single step, so tweens see each tick in turn rather than one jump of n
    // ticks.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.step();
            tweens.update();
        }
    }
};

TEST_F(TweenRig, ADelayedTweenKeepsTheValueThenMovesFromWhatItFindsWhenItStarts) {
    object->x = 10;
    // The delay is two ticks and the motion four. It starts from 20 at tick 2, so tick 3 gives 20
    // + 80 / 4 = 40, tick 5 gives 80 and tick 6 gives 100.
    tweens.to(object, Prop::X, 100, 1, 0.5, Ease::Linear);
    tick();
    EXPECT_EQ(object->x, 10);
    object->x = 20;  // moved by someone else during the delay
    tick();
    EXPECT_EQ(object->x, 20) << "motion starts at 0.5 s";
    tick();
    EXPECT_DOUBLE_EQ(object->x, 40);
    tick(2);
    EXPECT_DOUBLE_EQ(object->x, 80);
    EXPECT_TRUE(tweens.pending());
    tick();
    EXPECT_EQ(object->x, 100);
    EXPECT_FALSE(tweens.pending());
}

TEST_F(TweenRig, ChainedTweensOfOnePropertyHandOver) {
    object->y = 0;
    tweens.to(object, Prop::Y, 10, 0.5, 0, Ease::QuintOut);
    // Its delay equals the first tween's duration, so both act at tick 2. Starting from 10, it is
    // halfway at 20 one tick later; a start value of 0 taken at creation would give 15.
    tweens.to(object, Prop::Y, 30, 0.5, 0.5, Ease::Linear);
    tick(2);
    EXPECT_EQ(object->y, 10);
    tick();
    EXPECT_DOUBLE_EQ(object->y, 20) << "the second starts from the first one's end";
    tick();
    EXPECT_EQ(object->y, 30);
}

TEST_F(TweenRig, BackEaseOvershootsAndSettles) {
    tweens.to(object, Prop::ScaleX, 2, 1, 0, Ease::BackOut);
    // Keeps the peak over the ticks, because the overshoot is gone by the last one.
    double highest = 0;
    for (int i = 0; i < 4; ++i) {
        tick();
        highest = std::max(highest, object->scaleX);
    }
    EXPECT_GT(highest, 2);
    EXPECT_EQ(object->scaleX, 2);
    EXPECT_FALSE(tweens.pending());
}

TEST_F(TweenRig, ATweenOfAVanishedObjectEndsSilently) {
    bool done = false;
    tweens.to(object, Prop::Alpha, 0, 1, 0, Ease::Linear, [&] { done = true; });
    tick();
    // Drops the test's own reference. A tween that kept the object alive would still be pending
    // after the next tick.
    object.reset();
    tick();
    EXPECT_FALSE(tweens.pending());
    // Runs past the tween's planned end at 1 s, where its callback would have been due.
    tick(4);
    EXPECT_FALSE(done);
}

TEST_F(TweenRig, DoneRunsAfterEveryFinalValueInCreationOrder) {
    auto other = std::make_shared<DisplayObject>("other");
    std::vector<std::string> calls;
    // Reads the other object's value too: y is already 7 here, although its tween was created
    // second.
    tweens.to(object, Prop::X, 5, 0.5, 0, Ease::QuintOut, [&] {
        calls.push_back("x=" + std::to_string(int(object->x)) + " y=" + std::to_string(int(other->y)));
    });
    tweens.to(other, Prop::Y, 7, 0.5, 0, Ease::QuintOut, [&] { calls.push_back("y"); });
    tick();
    EXPECT_TRUE(calls.empty());
    tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"x=5 y=7", "y"}));
}

TEST_F(TweenRig, CallbacksMayStartAndCancelTweens) {
    auto other = std::make_shared<DisplayObject>("other");
    Tweens::Id slow = tweens.to(other, Prop::X, 50, 2, 0, Ease::Linear, [] { FAIL() << "cancelled"; });
    tweens.to(object, Prop::X, 10, 0.25, 0, Ease::Linear, [&] {
        tweens.cancel(slow);
        // Started from inside the update at tick 1, it moves from 10 and is timed from that tick:
        // 5 at tick 2 and 0 at tick 3.
        tweens.to(object, Prop::X, 0, 0.5, 0, Ease::Linear);
    });
    tick();
    EXPECT_EQ(object->x, 10);
    // Taken after the cancel, so the check holds whether or not the slow tween moved during that
    // same update.
    double otherX = other->x;
    tick();
    EXPECT_DOUBLE_EQ(object->x, 5);
    EXPECT_EQ(other->x, otherX);
    tick();
    EXPECT_EQ(object->x, 0);
    EXPECT_FALSE(tweens.pending());
}

TEST_F(TweenRig, CancelAllStopsOnlyThatObject) {
    auto other = std::make_shared<DisplayObject>("other");
    tweens.to(object, Prop::X, 10, 1, 0, Ease::Linear);
    tweens.to(object, Prop::Y, 10, 1, 0.5, Ease::Linear);
    tweens.to(other, Prop::X, 10, 0.5, 0, Ease::Linear);
    tick();
    // After one tick x has covered a quarter of its way, 2.5, and stays there. The y tween is
    // cancelled while still in its delay, so y never leaves 0.
    tweens.cancelAll(*object);
    tick(4);
    EXPECT_DOUBLE_EQ(object->x, 2.5);
    EXPECT_EQ(object->y, 0);
    EXPECT_EQ(other->x, 10);
    EXPECT_FALSE(tweens.pending());
}

TEST(Tweens, ZeroDurationJumpsAtTheNextUpdate) {
    Clock clock;
    Tweens tweens{clock};
    auto o = std::make_shared<DisplayObject>();
    bool done = false;
    tweens.to(o, Prop::Alpha, 0.25, 0, 0, Ease::QuintOut, [&] { done = true; });
    // The clock has not been stepped, so the tween must finish at the very time it was created.
    tweens.update();
    EXPECT_EQ(o->alpha, 0.25);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace mirlox
