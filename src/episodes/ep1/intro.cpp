// The intro: the story plays from 780 with six dialogue stops, and the skip straight to the first scene.
#include "ep1.h"

namespace ep1 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum mirlox::Cue;

//   frame  on entry                                   then
constexpr SceneRule scenes[] = {
    {1013, {},                                         playFrom(1015)},
    {1054, {},                                         stops         },
    {1072, {},                                         stops         },
    {1090, {},                                         stops         },
    {1109, {},                                         stops         },
    {1127, {},                                         stops         },
    {1143, {},                                         stops         },
    {1150, {call([](Ep1& e) { e.delayOpenHowTo(); })}, playFrom(212) },
};
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

// The skip is listed on 781 too: the intro starts playing inside run, so the watcher may first see 781.
//   frame  hotspot  key  effects, in order   then
constexpr HotspotRule hotspots[] = {
    {780,  s780,  byName, {},                 playFrom(212)},
    {781,  s780,  byName, {},                 playFrom(212)},
    {1054, s1054, byName, {cue(dialogsound)}, play         },
    {1072, s1072, byName, {cue(dialogsound)}, play         },
    {1090, s1090, byName, {cue(dialogsound)}, play         },
    {1109, s1109, byName, {cue(dialogsound)}, play         },
    {1127, s1127, byName, {cue(dialogsound)}, play         },
    {1143, s1143, byName, {cue(dialogsound)}, play         },
};
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

mirlox::rules::Area introArea() { return {"intro", scenes, hotspots}; }

}  // namespace ep1
