// The intro: the story plays from 1273 with three stops, each left by its one hotspot, on to the first scene.
#include "ep3.h"

namespace ep3 {
namespace {
using namespace mirlox::rules;
using enum Obj;

//   frame  on entry  then
constexpr SceneRule scenes[] = {
    {1463, {}, stops        },
    {1477, {}, stops        },
    {1518, {}, stops        },
    {1565, {}, playFrom(171)},
};
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot  key  effects  then
constexpr HotspotRule hotspots[] = {
    {1463, s1463, byName, {}, play},
    {1477, s1477, byName, {}, play},
    {1518, s1518, byName, {}, play},
};
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

mirlox::rules::Area introArea() { return {"intro", scenes, hotspots}; }

}  // namespace ep3
