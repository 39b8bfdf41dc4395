// The ending: four stops, each left by its one hotspot; 2551 stops and calls the host's finished (the
// package's finish frame).
#include "ep3.h"

namespace ep3 {
namespace {
using namespace mirlox::rules;
using enum Obj;

//   frame  on entry  then
constexpr SceneRule scenes[] = {
    {1637, {}, stops         },
    {1704, {}, stops         },
    {2160, {}, stops         },
    {2176, {}, stops         },
    {2181, {}, playFrom(2356)},
};
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot  key  effects  then
constexpr HotspotRule hotspots[] = {
    {1637, s1637, byName, {}, play},
    {1704, s1704, byName, {}, play},
    {2160, s2160, byName, {}, play},
    {2176, s2176, byName, {}, play},
};
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

mirlox::rules::Area endingArea() { return {"ending", scenes, hotspots}; }

}  // namespace ep3
