// Episode 4: the bird place off 36, the hand without the password and the shovel beyond it.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry                                                                                then
constexpr SceneRule scenes[] = {
    {55,  {},                                                                                       stops},
    {186, {},                                                                                       stops},
    {187, {},                                                                                       stops},
    {188, {},                                                                                       stops},
    {54,  {showWhile(pticaskranomBtn54, pticaskranomUsed)},                                         stops},
    {59,  {offer(paswordhandBtn, rukabezparolya), showWhileHeld(pticaskranomBtn, pticaskranomInv)}, stops},
    {189, {offer(lopataBtn, lopata)},                                                               stops},
};
// The bird has a separate object on each frame: pticaskranomBtn on 59 is the use target and shows
// while the item is held, while pticaskranomBtn54 on 54 appears once pticaskranomUsed is set. The
// two effects on 59 don't depend on each other, so the hand is offered there whether or not the
// bird is held.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot        key      effects, in order                                              then
constexpr HotspotRule hotspots[] = {
    {55,  s55,             byName,  {},                                                            playFrom(36)                           },
    {55,  s2_55,           byName,  {},                                                            playFrom(54)                           },
    {54,  s54,             byName,  {},                                                            playFrom(55)                           },
    {54,  s2_54,           byName,  {},                                                            {playFromIf(pticaskranomUsed, 186, 59)}},
    {59,  pticaskranomBtn, byFrame, {useItem(pticaskranomUsed, pticaskranomInv, pticaskranomBtn)}, playFrom(186)                          },
    {59,  s59,             byName,  {},                                                            playFrom(54)                           },
    {186, s186,            byName,  {},                                                            playFrom(187)                          },
    {186, s2_186,          byName,  {},                                                            playFrom(54)                           },
    {187, s187,            byName,  {},                                                            playFrom(188)                          },
    {187, s2_187,          byName,  {},                                                            playFrom(186)                          },
    {188, s188,            byName,  {},                                                            playFrom(187)                          },
    {188, s2_188,          byName,  {},                                                            playFrom(189)                          },
    {189, s189,            byName,  {},                                                            playFrom(188)                          },
};
// Using the bird on 59 sets pticaskranomUsed and goes straight to 186. The flag matters on the
// next visit: s2_186 leads back to 54, and s2_54 then returns to 186 instead of 59.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// 54 has two ways on, 59 and 186, but s2_54 is a single click, so both are held in one playFromIf.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// Behind the bird lies a straight path, 186, 187, 188 and 189, with a way back at each step. In
// these tables 186 is first entered by using the bird, so the shovel offered on 189 can't be
// reached before that. The shovel target on 120, in the balloon and shovel area, thus depends on
// this place.
mirlox::rules::Area birdPlaceArea() { return {"episode 4: bird place", scenes, hotspots}; }

}  // namespace ep45
