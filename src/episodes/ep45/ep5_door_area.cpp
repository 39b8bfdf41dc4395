// Episode 5: the door area off 194: pointer, cork, box, alarm clock, scissors, leather, moon, portal.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry   then
constexpr SceneRule scenes[] = {
    {620, {},                                                                                         stops        },
    {683, {},                                                                                         stops        },
    {670, {},                                                                                         stops        },
    {672, {},                                                                                         stops        },
    {703, {},                                                                                         stops        },
    {707, {},                                                                                         stops        },
    {704, {},                                                                                         stops        },
    {810, {},                                                                                         stops        },
    {668, {call(showIf<ukazatelUsedd, ukazatell>), call(showIf<ukazatelUsedd, door>)},                stops        },
    {669, {call(showIfHeld<ukazatellBtn, ukazatelInv>)},                                              stops        },
    {671, {call(offer<probka, probkaBtn>)},                                                           stops        },
    {674, {call(showIfHeld<korobkaBtn674, korobkaInv>)},                                              stops        },
    {673, {call(hideIf<budilnik, budilnikBtn673>)},                                                   stops        },
    {675, {call(offer<budilnik, budilnikBtn675>)},                                                    stops        },
    {705, {call(showIfHeld<nojniciBtn, nojniciInv>)},                                                 stops        },
    {710, {call(hideIf<koja, kojaBtn>)},                                                              stops        },
    {706, {call(offer<koja, kojaBtn>)},                                                               stops        },
    {709, {call(showIfHeld<lunaBtn, lunaInv>)},                                                       stops        },
    {715,
     {call(showIfHeld<tarakaniyusBtn, tarakaniyusInv>), call(showIf<tarakaniyusUsed, tarakaniyuss>)},
     stops                                                                                                         },
    {723, {},                                                                                         playFrom(811)},
    {730, {},                                                                                         playFrom(796)},
};
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot  key  effects, in order  then
constexpr HotspotRule hotspots[] = {
    {620, s620,      byName,  {},                                                         playFrom(194)},
    {620, s2_620,    byName,  {},                                                         playFrom(668)},
    {668, s668,      byName,  {},                                                         playFrom(620)},
    {668, s2_668,    byName,  {call(branch<ukazatelUsedd, 683, 669>)},                    stays        },
    {668, s3_668,    byName,  {},                                                         playFrom(670)},
    {668, door,      byFrame, {},                                                         playFrom(703)},
    {669,
     ukazatellBtn,   byFrame,
     {set(ukazatelUsedd), hide(ukazatelInv), hide(ukazatellBtn), cue(shorhsound)},
     playFrom(683)                                                                                     },
    {669, s669,      byName,  {},                                                         playFrom(668)},
    {683, s683,      byName,  {},                                                         playFrom(668)},
    {670, s670,      byName,  {},                                                         playFrom(668)},
    {670, s2_670,    byName,  {},                                                         playFrom(671)},
    {670, s3_670,    byName,  {call(branch<korobkaUsed, 673, 672>)},                      stays        },
    {671, s671,      byName,  {},                                                         playFrom(670)},
    {672, s672,      byName,  {},                                                         playFrom(670)},
    {672, s2_672,    byName,  {},                                                         playFrom(674)},
    {674,
     korobkaBtn674,  byName,
     {set(korobkaUsed), hide(korobkaInv), hide(korobkaBtn674), cue(shorhsound)},
     playFrom(675)                                                                                     },
    {674, s674,      byName,  {},                                                         playFrom(672)},
    {673, s673,      byName,  {},                                                         playFrom(670)},
    {673, s2_673,    byName,  {},                                                         playFrom(675)},
    {675, s675,      byName,  {},                                                         playFrom(673)},
    {703, s703,      byName,  {},                                                         playFrom(668)},
    {703, s2_703,    byName,  {},                                                         playFrom(707)},
    {707, s707,      byName,  {},                                                         playFrom(703)},
    {707, s2_707,    byName,  {call(branch<lunaUsed, 810, 709>)},                         stays        },
    {707, s3_707,    byName,  {call(branch<nojniciUsed, 710, 704>)},                      stays        },
    {704, s704,      byName,  {},                                                         playFrom(707)},
    {704, s2_704,    byName,  {},                                                         playFrom(705)},
    {705,
     nojniciBtn,     byFrame,
     {set(nojniciUsed), hide(nojniciInv), hide(nojniciBtn), cue(shorhsound)},
     playFrom(710)                                                                                     },
    {705, s705,      byName,  {},                                                         playFrom(704)},
    {710, s710,      byName,  {},                                                         playFrom(707)},
    {710, kojaBtn,   byFrame, {},                                                         playFrom(706)},
    {706, s706,      byName,  {},                                                         playFrom(710)},
    {709, lunaBtn,   byFrame, {set(lunaUsed), hide(lunaInv), cue(shorhsound)},            playFrom(724)},
    {709, s709,      byName,  {},                                                         playFrom(707)},
    {810, portalBtn, byFrame, {},                                                         playFrom(715)},
    {810, s810,      byName,  {},                                                         playFrom(707)},
    {715,
     tarakaniyusBtn, byFrame,
     {set(tarakaniyusUsed), hide(tarakaniyusInv), hide(tarakaniyusBtn), cue(shorhsound)},
     playFrom(717)                                                                                     },
    {715, s715,      byName,  {},                                                         playFrom(810)},
};
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

mirlox::rules::Area doorArea() { return {"episode 5: door area", scenes, hotspots}; }

}  // namespace ep45
