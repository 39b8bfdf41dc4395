// Episode 4: the intro plays from 1431 and waits three times for a tap.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry  then
constexpr SceneRule scenes[] = {
    {1454, {}, stops      },
    {1472, {}, stops      },
    {1498, {}, stops      },
    {1519, {}, playFrom(6)},
};
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot  key  effects, in order  then
constexpr HotspotRule hotspots[] = {
    {1454, s1454, byName, {}, play},
    {1472, s1472, byName, {}, play},
    {1498, s1498, byName, {}, play},
};
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

mirlox::rules::Area ep4IntroArea() { return {"episode 4: intro", scenes, hotspots}; }

}  // namespace ep45
