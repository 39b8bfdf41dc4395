// The screen as a screen reader hears it: the controls in the keyboard's order with their names and states,
// and the lines said as the frames change.
#include "frontend/accessible_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/key_focus.h"
#include "frontend/stage_rig.h"
#include "frontend/tap_targets.h"
#include "platform/display/button.h"

namespace mirlox {
namespace {

// A scene of a little screen: a way and an item, a switch, a greyed link, an episode card named by its words,
// a caption and a line of story.
struct HeardScreen {
    // Each test builds its own HeardScreen, so a change such as hiding the cross or covering the
    // way does not carry over into another test.
    StageRig rig;
    std::shared_ptr<DisplayObject> way, jar, cross, story, card, caption;
    std::shared_ptr<StateButton> sound;
    int taps = 0;

    // The parts are not placed in the order expected of the keyboard. The jar is placed before the
    // way and both stand at y 200, yet the way at x 20 is heard before the jar at x 300, so a list
    // that merely followed placing order would fail.
    HeardScreen() {
        rig.stage.resize(550, 400);
        caption = placed(rig.stage, "scene_caption", Role::Caption, 60, 10, 430, 28);
        caption->caption = "Under the old tree";
        caption->tapsIgnored = true;  // words over the scene, as the scene's own parts are
        story = placed(rig.stage, "scene_story", Role::Panel, 10, 38, 376, 20);
        story->caption = "No fuel, no flight home.";
        story->tapsIgnored = true;
        jar = placed(rig.stage, "bankaBtn", Role::Item, 300, 200, 40, 40);
        jar->caption = "jar";
        countTaps(*jar, taps);
        way = placed(rig.stage, "s212", Role::Hotspot, 20, 200, 60, 60);
        // The name heard is not this caption as it stands: the arrow is expected to turn into "Go
        // to" and "The" to lose its capital, giving "Go to the junction".
        way->caption = "\u2192 The junction";
        countTaps(*way, taps);
        sound = placed<StateButton>(rig.stage, "snd_btn", Role::Button, 400, 80, 120, 40);
        sound->label = "Sound";
        countTaps(*sound, taps);
        // The cross is a child of the switch, and it alone carries the state here: while it shows,
        // the switch is heard as off.
        cross = placed(*sound, "xmc", Role::Mark, 90, 8, 24, 24);
        auto link = placed<StateButton>(rig.stage, "f_btn", Role::Unavailable, 20, 344, 78, 36);
        link->label = "Our page";
        // The card itself has no role. Its face takes the taps but has no words, so its name has
        // to come from the captions beside it: "Episode 3" and "locked" give "Episode 3, locked".
        // Both captions lie within the face and ignore taps.
        card = placed(rig.stage, "card3", Role::None, 150, 280, 200, 60);
        auto face = placed(*card, "btn", Role::Card, 0, 0, 200, 60);
        countTaps(*face, taps);
        auto name = placed(*card, "name_txt", Role::Caption, 0, 4, 200, 20);
        name->caption = "Episode 3";
        name->tapsIgnored = true;
        auto lock = placed(*card, "lock_mc", Role::Mark, 80, 26, 30, 30);
        lock->caption = "locked";
        lock->tapsIgnored = true;
    }
    // Describes the stage afresh on each call, so a test can change an object and then ask again.
    ScreenDescription describe() { return describeScreen(rig.stage); }
};

TEST(AccessibleScreen, EachControlIsNamedInWordsWithItsStateInTheKeyboardsOrder) {
    HeardScreen s;
    // Returns the list by value, so it outlives the temporary screen it is taken from and can be
    // looped over directly below.
    auto heard = [&s] { return accessibleScreen(s.rig.stage, s.describe()).controls; };
    auto controls = heard();
    struct Want {
        std::string path, name;
        // Empty for a control that is no switch, which differs from false, a switch that is off.
        std::optional<bool> on;
        bool disabled;
    };
    const std::vector<Want> wanted = {
        {"stage/snd_btn",   "Sound",              false,        false},
        {"stage/s212",      "Go to the junction", std::nullopt, false},
        {"stage/bankaBtn",  "Pick up the jar",    std::nullopt, false},
        {"stage/card3/btn", "Episode 3, locked",  std::nullopt, false},
        {"stage/f_btn",     "Our page",           std::nullopt, true },
    };
    // The loop below indexes both lists together, so a wrong count must end the test here.
    ASSERT_EQ(controls.size(), wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        SCOPED_TRACE(wanted[i].path);
        EXPECT_EQ(controls[i].path, wanted[i].path);
        EXPECT_EQ(controls[i].name, wanted[i].name);
        EXPECT_EQ(controls[i].on, wanted[i].on);
        EXPECT_EQ(controls[i].disabled, wanted[i].disabled);
    }
    // Tab visits the same targets in the same order
    KeyFocus focus;
    auto targets = reachableTargets(s.rig.stage);
    // Stops one short of the list: the greyed link comes last and is heard as disabled, but is not
    // expected as a stop for Tab. The first step of a fresh focus must land on the first target.
    for (std::size_t i = 0; i + 1 < wanted.size(); ++i) {
        focus.step(targets, true);
        EXPECT_EQ(s.rig.stage.pathOf(*focus.current(targets)), wanted[i].path);
    }
    // the switch says its state as its cross comes and goes; a covered control is not heard
    s.cross->visible = false;
    EXPECT_EQ(heard()[0].on, true);
    // The panel spans the full width from y 180 to 280, so the way, at y 200 to 260, lies wholly
    // beneath it.
    placed(s.rig.stage, "board_mc", Role::Panel, 0, 180, 550, 100);
    for (const AccessibleControl& c : heard()) EXPECT_NE(c.path, "stage/s212") << "heard under a panel";
}

TEST(Announcer, SaysWhatASeeingPlayerSeesChange) {
    HeardScreen s;
    Announcer announcer;
    // One description feeds both the announcer and the control list, so the two always speak of
    // the same frame.
    auto next = [&] {
        ScreenDescription d = s.describe();
        return announcer.next(d, accessibleScreen(s.rig.stage, d));
    };
    // Placed hidden and without size, so the first steps must say nothing of it.
    auto mark = placed(s.rig.stage, "mark_mc", Role::Hint, 0, 0, 0, 0);
    mark->visible = false;
    mark->tapsIgnored = true;
    struct Step {
        const char* what;
        std::function<void()> change;
        // The exact lines expected, in order; an empty list means silence.
        std::vector<std::string> said;
    };
    // The steps share one screen and one announcer, so each starts from what the last one left and
    // they cannot be reordered. The line hidden in one step is said again in the next only because
    // a frame without it was heard in between.
    const std::vector<Step> steps = {
        {"a new view: its title and its story",                 [] {},                                           {"Under the old tree", "No fuel, no flight home."}       },
        {"the same frame again says nothing",                   [] {},                                           {}                                                       },
        {"a pickup's line",                                     [&] { s.story->caption = "You take the jar."; }, {"You take the jar."}                                    },
        {"the walkthrough's answer holding the control's name",
         [&] {
             mark->visible = true;
             mark->caption = "Go to the junction";
             // Lays the mark exactly over the way's box, 60 by 60 at (20, 200). Nothing else here
             // ties the hint to that control, whose name the next step expects to be added.
             mark->x = 20, mark->y = 200, mark->bounds = {0, 0, 60, 60};
         },                                                                                                      {"Hint: Go to the junction"}                             },
        {"an answer in other words is told the control's name",
         [&] { mark->caption = "Try this one"; },
         {"Hint: Try this one: Go to the junction"}                                                                                                                       },
        {"a refusal and an achievement at once",
         [&] {
             // The story's line and the banner change before a single call, and the story's is
             // expected first. The mark is still showing, but its hint must not be repeated.
             s.story->caption = "That does not fit.";
             auto banner = placed(s.rig.stage, "achievement_banner", Role::Panel, 135, 60, 280, 30);
             banner->caption = "Achievement: Episode 1 finished";
             banner->tapsIgnored = true;
         },                                                                                                      {"That does not fit.", "Achievement: Episode 1 finished"}},
        {"a line that goes and comes back is said again",       [&] { s.story->visible = false; },               {}                                                       },
        {"",                                                    [&] { s.story->visible = true; },                {"That does not fit."}                                   },
        {"another view: its new title",                         [&] { s.caption->caption = "Among the roots"; }, {"Among the roots"}                                      },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Call next() just once per step: it moves the announcer on, and a second call on the same
        // frame would return nothing.
        EXPECT_EQ(next(), step.said);
    }
}

// A prop drawn over a place to use an item (the talker over his mouth) leaves that place in reach of a press,
// of the keyboard and of the accessible layer.
TEST(AccessibleScreen, APropOverAPlaceToUseAnItemLeavesItInReach) {
    StageRig rig;
    rig.stage.resize(550, 400);
    int taps = 0;
    auto mouth = placed(rig.stage, "doskaaBtn", Role::Target, 250, 180, 80, 60);
    mouth->caption = "Talker's mouth";
    countTaps(*mouth, taps);
    // The prop covers x 205 to 375 and y 70 to 290, so the whole target is under it, including its
    // centre (290, 210) probed below.
    placed(rig.stage, "talk", Role::Prop, 205, 70, 170, 220)->caption = "talker";
    EXPECT_EQ(targetAt(rig.stage, 290, 210), mouth.get());
    auto reachable = reachableTargets(rig.stage);
    // Exactly one target also means that the prop is no stop of its own.
    ASSERT_EQ(reachable.size(), 1u);
    EXPECT_EQ(reachable[0].object, mouth.get());
    // a panel over it still covers it
    placed(rig.stage, "board_mc", Role::Panel, 0, 150, 550, 140);
    // Checks only that the press no longer reaches the mouth, not what it finds instead.
    EXPECT_NE(targetAt(rig.stage, 290, 210), mouth.get());
}

}  // namespace
}  // namespace mirlox
