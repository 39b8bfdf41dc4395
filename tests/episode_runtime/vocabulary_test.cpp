// The table checks catch the mistakes they are for, and the runtime sees what they cannot across areas.
#include <gtest/gtest.h>

#include "episode_runtime/content_index.h"
#include "episode_runtime/rules.h"
#include "fixture_run.h"

namespace clash {
#define MIRLOX_NAMES "episode_runtime/clash/names.def"
#include "episode_runtime/declare_names.inc"
}  // namespace clash

namespace mirlox {
namespace {

using namespace rules;

namespace fx {
using enum fixture::Obj;
using enum fixture::Flag;

constexpr HotspotRule offItsFrame[] = {
    {3, s4, byName, {}, stays}
};
constexpr HotspotRule touchesAnAbsentObject[] = {
    {3, s3, byName, {hide(door)}, stays}
};
constexpr SceneRule sceneTouchesAnAbsentObject[] = {
    {3, {show(doorBtn)}, stops}
};
constexpr HotspotRule jumpsOff[] = {
    {3, s3, byName, {}, playFrom(15)}
};
constexpr SceneRule ruleOffTheTimeline[] = {
    {0, {}, stops}
};
constexpr HotspotRule twoFrameCases[] = {
    {3, s3, byFrame, {},       stays},
    {3, s3, byFrame, {set(a)}, stays}
};
constexpr HotspotRule twoNameCases[] = {
    {10, hall, byName, {}, stays       },
    {11, hall, byName, {}, playFrom(11)}
};
constexpr HotspotRule sameNameCaseTwice[] = {
    {10, hall, byName, {}, stays},
    {11, hall, byName, {}, stays}
};
constexpr SceneRule twoScenes[] = {
    {3, {}, stops  },
    {3, {}, playsOn}
};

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
}  // namespace fx

namespace cl {
using enum clash::Obj;
constexpr HotspotRule bareNameSpelledByAnother[] = {
    {10, s210, byName, {}, stays}
};  // s2 on 10 spells it
constexpr HotspotRule frameKeyIsAnotherName[] = {
    {10, s2, byFrame, {}, stays}
};  // "s210"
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
    EXPECT_TRUE(index.problems.empty()) << index.problems.front();
}

TEST(RuleTables, ConflictsAcrossAreasAreFoundWhenThePackageIsIndexed) {
    using enum fixture::Obj;
    static constexpr HotspotRule otherHall[] = {
        {3, s3, byName,  {}, playFrom(4)},
        {3, s3, byFrame, {}, stays      },
        {3, s3, byFrame, {}, stays      }
    };
    static constexpr SceneRule otherScenes[] = {
        {3,  {}, stops},
        {13, {}, stops}
    };
    PackageContent content = fixture::content();
    content.areas.push_back({"other hall", otherScenes, otherHall});
    ContentIndex index(content);
    EXPECT_EQ(index.problems, (std::vector<std::string>{
                                  "other hall: a second scene rule for frame 3",
                                  "other hall: frame 13 has the runtime's own script",
                                  "other hall: two different cases for s3",
                                  "other hall: two cases for s33",
                              }));
    EXPECT_EQ(index.nameCase[static_cast<ObjId>(s3)]->then, playFrom(5)) << "the first row wins";
}

}  // namespace
}  // namespace mirlox
