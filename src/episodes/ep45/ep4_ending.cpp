// Episode 4: the ending that the headlights start; 1815 stops and calls the host's finished.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry          then
constexpr SceneRule scenes[] = {
    {925,  {},                playFrom(1727)},
    {1727, {cue(finalsound)}, playsOn       },
};
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

}  // namespace

mirlox::rules::Area ep4EndingArea() { return {"episode 4: ending", scenes, {}}; }

}  // namespace ep45
