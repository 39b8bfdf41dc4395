// The table checks catch the mistakes they are for, and the runtime sees what they cannot across areas.
#include <gtest/gtest.h>

#include "episode_runtime/content_index.h"
#include "episode_runtime/rules.h"
#include "fixture_run.h"

namespace clash {
// The macro tells the include below which name list to declare, so it has to be defined first. The
// enclosing namespace gives this list its own Obj and its own checks, apart from the fixture's.
#define MIRLOX_NAMES "episode_runtime/clash/names.def"
#include "episode_runtime/declare_names.inc"
}  // namespace clash

namespace mirlox {
namespace {

using namespace rules;

namespace fx {
using enum fixture::Obj;
using enum fixture::Flag;

// s4 is a hotspot of frame 4, so a rule for it on 3 could not be reached by a tap.
constexpr HotspotRule offItsFrame[] = {
    {3, s4, byName, {}, stays}
};
// The door is placed on 5-7, so on 3 there is nothing to hide.
constexpr HotspotRule touchesAnAbsentObject[] = {
    {3, s3, byName, {hide(door)}, stays}
};
constexpr SceneRule sceneTouchesAnAbsentObject[] = {
    {3, {show(doorBtn)}, stops}
};
// The timeline reaches frame 14 but not 15.
constexpr HotspotRule jumpsOff[] = {
    {3, s3, byName, {}, playFrom(15)}
};
// The same check covers the frame a rule is listed for, not just the targets of its jumps; frames
// start at 1.
constexpr SceneRule ruleOffTheTimeline[] = {
    {0, {}, stops}
};
// Both rows answer to the key "s33" but differ in effects, so a click would have two answers.
constexpr HotspotRule twoFrameCases[] = {
    {3, s3, byFrame, {},       stays},
    {3, s3, byFrame, {set(a)}, stays}
};
// A byName case ignores the frame, so these two rows compete for "hall" although their frames
// differ.
constexpr HotspotRule twoNameCases[] = {
    {10, hall, byName, {}, stays       },
    {11, hall, byName, {}, playFrom(11)}
};
// Unlike the rows above, these agree in effects and outcome, so it does not matter which of them
// answers.
constexpr HotspotRule sameNameCaseTwice[] = {
    {10, hall, byName, {}, stays},
    {11, hall, byName, {}, stays}
};
// One frame, two endings: the playhead cannot both stop and play on.
constexpr SceneRule twoScenes[] = {
    {3, {}, stops  },
    {3, {}, playsOn}
};

// The negated asserts test the checks themselves: a check that stopped noticing its mistake would
// break the build rather than a test run.
static_assert(!fixture::liveOnTheirFrames(offItsFrame));
static_assert(!fixture::liveOnTheirFrames(touchesAnAbsentObject));
static_assert(!fixture::liveOnTheirFrames(sceneTouchesAnAbsentObject));
static_assert(!fixture::jumpTargetsExist(jumpsOff));
static_assert(!fixture::jumpTargetsExist(ruleOffTheTimeline));
static_assert(!fixture::oneCaseEachClick(twoFrameCases));
static_assert(!fixture::oneCaseEachClick(twoNameCases));
static_assert(fixture::oneCaseEachClick(sameNameCaseTwice),
              "the same bare-name case listed on two frames is one case");
static_assert(!oneRuleEachFrame(twoScenes));

// The shared steps name their objects and frames as values, so the checks see them.
constexpr HotspotRule ifClearOff[] = {
    {3, s3, byName, {}, playFromIf(a, 5, 15)}
};
// Here the bad frame is the target for a set flag, above it is the one for a clear flag, so both
// branches have to be examined.
constexpr HotspotRule ifSetOff[] = {
    {3, s3, byName, {}, playFromIf(a, 0, 5)}
};
// The row's own ending is harmless; the bad target sits among its effects.
constexpr HotspotRule jumpAmongEffectsOff[] = {
    {3, s3, byName, {jumpTo(15), set(a)}, stays}
};
// Pickups are held in a table of their own, and their effects go through the same check.
constexpr PickupRule pickupJumpsOff[] = {
    {"onkeyBtn", keyBtn, {set(key), jumpTo(15)}}
};
constexpr SceneRule showsAbsentWhileFlag[] = {
    {3, {showWhile(door, a)}, stops}
};
constexpr SceneRule hidesAbsentWhileFlag[] = {
    {3, {hideWhile(door, a)}, stops}
};
constexpr SceneRule offersAbsentButton[] = {
    {3, {offer(doorBtn, key)}, stops}
};
// lampInv is not on 14. The step does not change that slot, but it has to read it, so it must
// exist as well.
constexpr SceneRule decidesByAbsentSlot[] = {
    {14, {showWhileHeld(keyInv, lampInv)}, stops}
};
// Flag, slot and rule are sound on 3; just the hotspot to be hidden, doorBtn, is missing there.
constexpr HotspotRule usesOnAbsentHotspot[] = {
    {3, s3, byName, {useItem(key, keyInv, doorBtn)}, stays}
};
// The reverse of the row above: the hotspot is present on 14 and the slot is missing.
constexpr HotspotRule usesAbsentSlot[] = {
    {14, keyInv, byName, {useItem(key, lampInv, keyInv)}, stays}
};
// doorBtn is absent on 3 but present on 7, so the check has to follow the jump to accept this.
constexpr HotspotRule touchesTheJumpTarget[] = {
    {3, s3, byName, {jumpTo(7), show(doorBtn)}, stays}
};
// The mirror image: doorBtn is present when the rule starts on 7 and gone once the jump has
// reached 3.
constexpr HotspotRule touchesTheFrameLeft[] = {
    {7, doorBtn, byName, {jumpTo(3), hide(doorBtn)}, stays}
};
// The counterpart to the failing tables: the same steps with objects and targets that exist pass
// both checks, so the failures above come from the names given and not from the steps.
constexpr HotspotRule allOnTheirFrames[] = {
    {3,
     s3,    byName,
     {useItem(key, keyInv, s3), showWhile(lever, a), hideWhile(keyBtn, b)},
     playFromIf(a,          7, 9)},
    {3, s2_3, byName,       {offer(keyBtn, key), showWhileHeld(lever, lampInv), jumpTo(7)},                                                         stays}
};

// The targets are the same in both rows, so a comparison that left out the flag would take them
// for one case.
constexpr HotspotRule jumpsByTwoFlags[] = {
    {10, hall, byName, {}, playFromIf(a, 3, 4)},
    {11, hall, byName, {}, playFromIf(b, 3, 4)}
};

static_assert(!fixture::jumpTargetsExist(ifClearOff));
static_assert(!fixture::jumpTargetsExist(ifSetOff));
static_assert(!fixture::jumpTargetsExist(jumpAmongEffectsOff));
static_assert(!fixture::jumpTargetsExist(pickupJumpsOff));
static_assert(!fixture::liveOnTheirFrames(showsAbsentWhileFlag));
static_assert(!fixture::liveOnTheirFrames(hidesAbsentWhileFlag));
static_assert(!fixture::liveOnTheirFrames(offersAbsentButton));
static_assert(!fixture::liveOnTheirFrames(decidesByAbsentSlot));
static_assert(!fixture::liveOnTheirFrames(usesOnAbsentHotspot));
static_assert(!fixture::liveOnTheirFrames(usesAbsentSlot));
static_assert(fixture::liveOnTheirFrames(touchesTheJumpTarget), "effects after a jump run on its target");
static_assert(!fixture::liveOnTheirFrames(touchesTheFrameLeft));
static_assert(fixture::liveOnTheirFrames(allOnTheirFrames) && fixture::jumpTargetsExist(allOnTheirFrames));
static_assert(!fixture::oneCaseEachClick(jumpsByTwoFlags), "a jump by another flag is another case");
}  // namespace fx

namespace cl {
using enum clash::Obj;
// The bare name "s210" equals "s2" followed by frame 10, so a click on s2 there could reach this
// case.
constexpr HotspotRule bareNameSpelledByAnother[] = {
    {10, s210, byName, {}, stays}
};  // s2 on 10 spells it
// The same clash from the other side: the key built from s2 and 10 is the name of another object.
constexpr HotspotRule frameKeyIsAnotherName[] = {
    {10, s2, byFrame, {}, stays}
};  // "s210"
// The keys are "s2" and "s215", which neither equal each other nor spell another click.
constexpr HotspotRule distinct[] = {
    {10, s2,  byName,  {}, stays},
    {5,  s21, byFrame, {}, stays}
};
static_assert(!clash::oneCaseEachClick(bareNameSpelledByAnother));
static_assert(!clash::oneCaseEachClick(frameKeyIsAnotherName));
static_assert(clash::oneCaseEachClick(distinct));
}  // namespace cl

TEST(RuleTables, TheFixtureTablesHaveNoProblemsTheCompilerCouldNotSee) {
    ContentIndex index(fixture::content());
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(index.problems.empty()) << index.problems.front();
}

TEST(RuleTables, ConflictsAcrossAreasAreFoundWhenThePackageIsIndexed) {
    using enum fixture::Obj;
    // The first row contradicts the fixture's own byName case for s3, which plays from 5. The
    // other two share the key "s33" and are reported although they are identical, unlike repeated
    // byName rows.
    static constexpr HotspotRule otherHall[] = {
        {3, s3, byName,  {}, playFrom(4)},
        {3, s3, byFrame, {}, stays      },
        {3, s3, byFrame, {}, stays      }
    };
    // Frame 3 already has a scene in the fixture's areas, and 13 is run by the runtime itself.
    static constexpr SceneRule otherScenes[] = {
        {3,  {}, stops},
        {13, {}, stops}
    };
    PackageContent content = fixture::content();
    // Appended last, so its rows are the later ones in a conflict and the problems carry its name.
    content.areas.push_back({"other hall", otherScenes, otherHall});
    ContentIndex index(content);
    // Order matters in this comparison: problems of the scenes come before those of the hotspots,
    // in row order.
    EXPECT_EQ(index.problems, (std::vector<std::string>{
                                  "other hall: a second scene rule for frame 3",
                                  "other hall: frame 13 has the runtime's own script",
                                  "other hall: two different cases for s3",
                                  "other hall: two cases for s33",
                              }));
    // A reported conflict does not replace anything: the index keeps the fixture's target 5, not
    // the added row's 4.
    EXPECT_EQ(index.nameCase[static_cast<ObjId>(s3)]->then, playFrom(5)) << "the first row wins";
}

}  // namespace
}  // namespace mirlox
