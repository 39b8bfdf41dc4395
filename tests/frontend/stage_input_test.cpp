// The pointer and the keys on a stage, as every front end delivers them: press, release and hover looks,
// a hold on an empty spot, focus keys, a touch that never hovers, where a picture names itself and when the
// pointer is a hand.
#include "frontend/stage_input.h"

#include <gtest/gtest.h>

#include "frontend/stage_rig.h"
#include "platform/display/button.h"

namespace mirlox {
namespace {

class Input : public ::testing::Test {
  protected:
    StageRig rig;
    StageInput input{rig.stage};
    std::shared_ptr<StateButton> play;
    int taps = 0;

    void SetUp() override {
        rig.stage.resize(1100, 800);
        auto root = placed(rig.stage, "GameShell", Role::None, 0, 0, 0, 0);
        root->scaleX = root->scaleY = 2;
        play =
            placed<StateButton>(*root, "play_btn", Role::None, 215, 200, 120, 40);  // at 430..670, 400..480
        play->label = "Play";
        countTaps(*play, taps);
    }
};

TEST_F(Input, PressAndReleaseOnAButtonTapItAndTheLookFollowsThePointer) {
    EXPECT_TRUE(input.pointerMoved(550, 440, false));
    EXPECT_EQ(play->state, StateButton::State::Over);
    EXPECT_TRUE(input.pointerDown(550, 440, 0));
    EXPECT_EQ(play->state, StateButton::State::Down);
    input.pointerUp(550, 440, false);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(play->state, StateButton::State::Over);

    input.pointerDown(550, 440, 1);  // let go elsewhere: no tap, and the look comes back up
    input.pointerUp(50, 50, false);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(play->state, StateButton::State::Up);

    input.pointerDown(550, 440, 2);  // a touch lifts without leaving a hover behind
    input.pointerUp(550, 440, true);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(play->state, StateButton::State::Up);
    EXPECT_FALSE(input.pointerMoved(550, 440, true));
    EXPECT_EQ(play->state, StateButton::State::Up);

    EXPECT_TRUE(input.click(550, 440, 3));
    EXPECT_FALSE(input.click(50, 50, 4)) << "nothing there";
    EXPECT_EQ(taps, 3);
}

TEST_F(Input, AHoldOnAnEmptySpotBecomesALongPressUnlessItDrags) {
    struct Case {
        const char* what;
        int moveX;       // where the pointer goes while held
        double letGoAt;  // when time is passed
        bool longPress;
    } cases[] = {
        {"held long enough", 100, 0.5, true },
        {"let go too soon",  100, 0.4, false},
        {"dragged",          160, 0.6, false}
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(input.pointerDown(100, 100, 0)) << "nothing pressed on an empty spot";
        EXPECT_EQ(input.longPressDue(), StageInput::longPress);
        input.pointerMoved(c.moveX, 100, false);
        input.passTime(c.letGoAt);
        EXPECT_EQ(input.longPressing(), c.longPress);
        input.pointerUp(c.moveX, 100, false);
        EXPECT_FALSE(input.longPressing());
        EXPECT_EQ(input.longPressDue(), -1);
    }
    input.pointerDown(550, 440, 0);
    EXPECT_EQ(input.longPressDue(), -1) << "a press on a button is no hold";
    input.pointerUp(550, 440, false);
}

// The mouse names what it rests on; a finger names a held item it tapped for two seconds from its press, and
// nothing else it taps.
TEST_F(Input, APictureIsNamedUnderTheMouseAndForTwoSecondsAfterAFingerTapsAHeldItem) {
    auto strip = placed(*play->parent(), "strip", Role::None, 0, 300, 550, 60);
    auto jar =
        placed(*strip, "bankaInv", Role::Slot, 20, 10, 40, 40);  // at 40..120, 620..700, taking no taps
    auto rope = placed(*strip, "verevkaInv", Role::Slot, 80, 10, 40, 40);  // at 160..240, and listened to
    int ropeTaps = 0;
    countTaps(*rope, ropeTaps);
    auto named = [&](double now) {
        auto p = input.namingPoint(now);
        return p ? std::to_string(static_cast<int>(p->x)) + " " + std::to_string(static_cast<int>(p->y))
                 : "none";
    };
    EXPECT_EQ(named(0), "none");
    input.pointerMoved(80, 660, false);
    EXPECT_EQ(named(100), "80 660") << "the mouse names what it rests on, however long";
    input.pointerLeft();
    EXPECT_EQ(named(100), "none");

    struct Case {
        const char* what;
        int x, y;          // where the finger presses and lifts
        const char* at0;   // named at the press
        const char* at19;  // 1.9 seconds after it
        const char* at21;  // 2.1 seconds after it
    } cases[] = {
        {"a held item",           80,  660, "80 660",  "80 660",  "none"},
        {"a held item that taps", 200, 660, "200 660", "200 660", "none"},
        {"a button",              550, 440, "none",    "none",    "none"},
        {"an empty spot",         300, 100, "none",    "none",    "none"},
        {"a held item, by click", 82,  661, "82 661",  "82 661",  "none"},
    };
    double t = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what).ends_with("click")) {
            input.click(c.x, c.y, t);
        } else {
            input.pointerDown(c.x, c.y, t);
            input.pointerUp(c.x, c.y, true);
        }
        EXPECT_EQ(named(t), c.at0);
        EXPECT_EQ(named(t + 1.9), c.at19);
        EXPECT_EQ(named(t + 2.1), c.at21);
        t += 10;
    }
    EXPECT_EQ(ropeTaps, 1);

    input.pointerDown(80, 660, t);  // a finger that slides off the item, or onto it, names nothing
    input.pointerUp(300, 100, true);
    EXPECT_EQ(named(t), "none");
    input.pointerDown(300, 660, t);
    input.pointerUp(80, 660, true);
    EXPECT_EQ(named(t), "none");
    input.click(80, 660, t + 5);
    input.click(550, 440, t + 6);
    EXPECT_EQ(named(t + 6), "none") << "a tap elsewhere ends the name";
}

TEST_F(Input, ThePointerIsAHandWhereTheMouseRestsOnATarget) {
    auto dot =
        placed(*play->parent(), "dot", Role::None, 400, 50, 10, 10);  // at 800..820, 100..120; taps 788..832
    int dotTaps = 0;
    countTaps(*dot, dotTaps);
    struct Case {
        const char* what;
        int x, y;
        bool touch;
        bool hand;
    } cases[] = {
        {"on the button",          550, 440, false, true },
        {"by a small target",      790, 90,  false, true },
        {"beside it",              300, 100, false, false},
        {"a finger on the button", 550, 440, true,  false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        input.pointerMoved(c.x, c.y, c.touch);
        EXPECT_EQ(input.pointingAtTarget(), c.hand);
        EXPECT_EQ(input.reachesTarget(c.x, c.y), c.hand || c.touch);
    }
    input.pointerMoved(550, 440, false);
    play->visible = false;  // the button goes while the mouse rests there
    EXPECT_FALSE(input.pointingAtTarget());
    play->visible = true;
    input.pointerLeft();
    EXPECT_FALSE(input.pointingAtTarget());
}

TEST_F(Input, TheFocusKeysMoveOverTheTargetsAndTapTheFocusedOne) {
    input.key(StageKey::Tap);
    EXPECT_EQ(taps, 0) << "no focus yet";
    EXPECT_TRUE(input.focusBox().empty());
    input.key(StageKey::Next);
    EXPECT_FALSE(input.focusBox().empty());
    input.key(StageKey::Tap);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace mirlox
