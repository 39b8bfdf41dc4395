// The ending: two views, eight dialogue stops, the final sound; the finish frame is the package's own.
#include "ep1.h"

namespace ep1 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum mirlox::Cue;

// 2110 jumps over the entry frame 2151; 2285 stops and calls the host's finished (the package's finish
// frame).
//   frame  on entry          then
constexpr SceneRule scenes[] = {
    {1732, {},                stops         },
    {1745, {},                stops         },
    {1903, {},                stops         },
    {1916, {},                stops         },
    {1929, {},                stops         },
    {1987, {},                stops         },
    {2000, {},                stops         },
    {2013, {},                stops         },
    {2026, {},                stops         },
    {2039, {},                stops         },
    {2066, {cue(finalsound)}, playsOn       },
    {2110, {},                playFrom(2152)},
};
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot  key  effects, in order   then
constexpr HotspotRule hotspots[] = {
    {1732, s1732, byName, {},                 play},
    {1745, s1745, byName, {},                 play},
    {1903, s1903, byName, {cue(dialogsound)}, play},
    {1916, s1916, byName, {cue(dialogsound)}, play},
    {1929, s1929, byName, {cue(dialogsound)}, play},
    {1987, s1987, byName, {cue(dialogsound)}, play},
    {2000, s2000, byName, {cue(dialogsound)}, play},
    {2013, s2013, byName, {cue(dialogsound)}, play},
    {2026, s2026, byName, {cue(dialogsound)}, play},
    {2039, s2039, byName, {cue(dialogsound)}, play},
};
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

mirlox::rules::Area endingArea() { return {"ending", scenes, hotspots}; }

}  // namespace ep1
