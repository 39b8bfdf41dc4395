// The pointer and the keys on a stage, as every front end delivers them: press, release and hover looks,
// a hold on an empty spot, focus keys, and a touch that never hovers.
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
