// Episode 5: the stick, off 194.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry                then
constexpr SceneRule scenes[] = {
    {210, {offer(palkaBtn, palka)}, stops},
};
// The offer ties palkaBtn to the palka flag, which the pickup on 210 sets. The same button object
// also stands on 445, where the stick is used.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot  key  effects, in order  then
constexpr HotspotRule hotspots[] = {
    {210, s210, byName, {}, playFrom(194)},
};
// This is a dead end: s2_194 on the ring plays from 210, and this row is the way back.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// One stop and one exit still go through the same Area form, so content() can list this place like
// the others.
mirlox::rules::Area stickPlaceArea() { return {"episode 5: stick place", scenes, hotspots}; }

}  // namespace ep45
