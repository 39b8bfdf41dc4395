// Episode 4: the second ring, scenes 60, 61, 91, 92 and 93, reached from 6.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry  then
constexpr SceneRule scenes[] = {
    {60,  {}, stops       },
    {61,  {}, stops       },
    {91,  {}, stops       },
    {92,  {}, stops       },
    {93,  {}, stops       },
    {67,  {}, playFrom(60)},
    {75,  {}, playFrom(61)},
    {83,  {}, playFrom(61)},
    {90,  {}, playFrom(6) },
    {101, {}, playFrom(93)},
    {108, {}, playFrom(92)},
};
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// Rows from 67 on end clips. s61 plays to 67 and returns to 60; s2_60 plays from 68 to 75 and
// arrives at 61. Row 83 ends a clip that s3_6 starts in the first ring.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot  key  effects, in order  then
constexpr HotspotRule hotspots[] = {
    {60, s60,   byName, {}, play         },
    {60, s2_60, byName, {}, playFrom(68) },
    {60, s3_60, byName, {}, playFrom(91) },
    {61, s61,   byName, {}, play         },
    {61, s2_61, byName, {}, playFrom(84) },
    {91, s91,   byName, {}, playFrom(60) },
    {91, s2_91, byName, {}, playFrom(92) },
    {92, s92,   byName, {}, playFrom(94) },
    {92, s2_92, byName, {}, playFrom(91) },
    {93, s93,   byName, {}, playFrom(111)},
    {93, s2_93, byName, {}, playFrom(102)},
    {93, s3_93, byName, {}, playFrom(109)},
};
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// s2_61 is the way back to the first ring: it plays from 84 to 90, which goes to 6. s92 and s2_93
// are a pair, 94 to 101 and 102 to 108, joining 92 and 93.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// 93 is the door to the rooms area: s93 opens 111 and s3_93 opens 109, and both return here by a
// jump to 93.
mirlox::rules::Area secondRingArea() { return {"episode 4: second ring", scenes, hotspots}; }

}  // namespace ep45
