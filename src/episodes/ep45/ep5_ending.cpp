// Episode 5: the ending through four taps; 1388 stops and calls the host's finished.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry          then
constexpr SceneRule scenes[] = {
    {826,  {},                stops  },
    {1216, {},                stops  },
    {1237, {},                stops  },
    {1306, {},                stops  },
    {1176, {hide(amuletInv)}, playsOn},
};
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot  key  effects, in order  then
constexpr HotspotRule hotspots[] = {
    {826,  s826,  byName, {},                playFrom(1176)},
    {1216, s1216, byName, {},                play          },
    {1237, s1237, byName, {},                play          },
    {1306, s1306, byName, {cue(finalsound)}, play          },
};
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

mirlox::rules::Area ep5EndingArea() { return {"episode 5: ending", scenes, hotspots}; }

}  // namespace ep45
