// Episode 4: the balloon, the shovel and the headlights off 13, once the winding key is used.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry                                                                                                             then
constexpr SceneRule scenes[] = {
    {116, {hideWhile(toporBtn, topor)},                                                                                          stops},
    {118, {},                                                                                                                    stops},
    {119, {},                                                                                                                    stops},
    {120, {showWhileHeld(lopataBtn, lopataInv)},                                                                                 stops},
    {121, {hideWhile(sharikboxBtn, sharikgolova), hideWhile(boxwithbaloon, sharikgolova), showWhile(boxonground, sharikgolova)}, stops},
    {122, {offer(baloonBtn, sharikgolova)},                                                                                      stops},
    {193, {showWhileHeld(fariBtn, fariInv)},                                                                                     stops},
    {617, {showWhileHeld(fariBtn, fariInv)},                                                                                     stops},
};
// On 121 one flag, sharikgolova, drives three objects. Until it is set, boxwithbaloon and
// sharikboxBtn show and boxonground doesn't; once the offer on 122 is taken, s122 returns to 121
// and the picture is reversed. Change the three effects together, or both boxes could show at once
// or neither.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// A rule covers its own frame only, so 193 and 617 each repeat the showWhileHeld for fariBtn.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot     key      effects, in order                                          then
constexpr HotspotRule hotspots[] = {
    {116, s116,         byName,  {},                                                        playFrom(13)                      },
    {116, s2_116,       byName,  {},                                                        {playFromIf(lopataUsed, 119, 118)}},
    {116, toporBtn,     byFrame, {},                                                        playFrom(126)                     },
    {118, s118,         byName,  {},                                                        playFrom(116)                     },
    {118, s2_118,       byName,  {},                                                        playFrom(120)                     },
    {118, s3_118,       byName,  {},                                                        playFrom(121)                     },
    {120, lopataBtn,    byFrame, {useItem(lopataUsed, lopataInv, lopataBtn)},               playFrom(119)                     },
    {120, s120,         byName,  {},                                                        playFrom(118)                     },
    {121, s121,         byName,  {},                                                        {playFromIf(lopataUsed, 119, 118)}},
    {121, sharikboxBtn, byFrame, {},                                                        playFrom(122)                     },
    {122, s122,         byName,  {},                                                        playFrom(121)                     },
    {119, s119,         byName,  {},                                                        playFrom(116)                     },
    {119, s2_119,       byName,  {},                                                        playFrom(193)                     },
    {193, fariBtn,      byFrame, {useItem(fariUsed, fariInv, fariBtn), show(fariglazaBtn)}, playFrom(898)                     },
    {193, s193,         byName,  {},                                                        playFrom(119)                     },
    {193, s2_193,       byName,  {},                                                        playFrom(617)                     },
    {617, fariBtn,      byFrame, {useItem(fariUsed, fariInv, fariBtn)},                     playFrom(898)                     },
    {617, s617,         byName,  {},                                                        playFrom(193)                     },
};
// 118 and 119 are the same place before and after the shovel. Using it on 120 sets lopataUsed and
// jumps to 119, and from then on s2_116 picks 119 as well, where it picked 118 before.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// A target needs to be on the timeline, not in this table: 13, 126 and 898 have no scene row here.
// From 116, toporBtn opens 126 in the axe and winding-key area, and s126 returns to 116 because
// zavodnoikluchUsed is set by then.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The steps build on each other: the shovel used on 120 opens 119, s2_119 leads on to 193, and
// s2_193 to 617. The headlights fit on either of those two frames, and both uses set fariUsed and
// play from 898.
mirlox::rules::Area balloonAndShovelArea() { return {"episode 4: balloon and shovel places", scenes, hotspots}; }

}  // namespace ep45
