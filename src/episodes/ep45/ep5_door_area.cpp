// Episode 5: the door area off 194: pointer, cork, box, alarm clock, scissors, leather, moon, portal.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry                                                                                 then
constexpr SceneRule scenes[] = {
    {620, {},                                                                                        stops        },
    {683, {},                                                                                        stops        },
    {670, {},                                                                                        stops        },
    {672, {},                                                                                        stops        },
    {703, {},                                                                                        stops        },
    {707, {},                                                                                        stops        },
    {704, {},                                                                                        stops        },
    {810, {},                                                                                        stops        },
    {668, {showWhile(ukazatell, ukazatelUsedd), showWhile(door, ukazatelUsedd)},                     stops        },
    {669, {showWhileHeld(ukazatellBtn, ukazatelInv)},                                                stops        },
    {671, {offer(probkaBtn, probka)},                                                                stops        },
    {674, {showWhileHeld(korobkaBtn674, korobkaInv)},                                                stops        },
    {673, {hideWhile(budilnikBtn673, budilnik)},                                                     stops        },
    {675, {offer(budilnikBtn675, budilnik)},                                                         stops        },
    {705, {showWhileHeld(nojniciBtn, nojniciInv)},                                                   stops        },
    {710, {hideWhile(kojaBtn, koja)},                                                                stops        },
    {706, {offer(kojaBtn, koja)},                                                                    stops        },
    {709, {showWhileHeld(lunaBtn, lunaInv)},                                                         stops        },
    {715, {showWhileHeld(tarakaniyusBtn, tarakaniyusInv), showWhile(tarakaniyuss, tarakaniyusUsed)}, stops        },
    {723, {},                                                                                        playFrom(811)},
    {730, {},                                                                                        playFrom(796)},
};
// 668 shows ukazatell and door by ukazatelUsedd, the flag named in the useItem row on 669. These
// effects run on entry, so the change is seen when play comes back to 668, for example from 683.
// The item of 675 has a second button on 673: both follow the flag budilnik, so once it is taken
// on 675 the copy on 673 is hidden too. A new button for an item that can be seen from two frames
// needs the same flag.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// 723 and 730 end clips that lie apart from their continuation on the timeline. Using the item on
// 709 plays from 724 to 730, which sends play to 796, and it runs on to the stop at 810. Using the
// item on 715 plays from 717 to 723, which sends play to 811, and the ending area has its first
// stop at 826. Without these two rows play would run straight on into whatever frame comes next,
// 724 after 723 and 731 after 730.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// Rows with an empty effect list are still needed, because their stops is what holds play on the
// frame until a click. Frames inside a clip, such as 725 to 729, have no row and play through. So
// deleting the row for 703, say, would let play run on into 704 instead of waiting there.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot       key      effects, in order                                           then
constexpr HotspotRule hotspots[] = {
    {620, s620,           byName,  {},                                                         playFrom(194)                        },
    {620, s2_620,         byName,  {},                                                         playFrom(668)                        },
    {668, s668,           byName,  {},                                                         playFrom(620)                        },
    {668, s2_668,         byName,  {},                                                         {playFromIf(ukazatelUsedd, 683, 669)}},
    {668, s3_668,         byName,  {},                                                         playFrom(670)                        },
    {668, door,           byFrame, {},                                                         playFrom(703)                        },
    {669, ukazatellBtn,   byFrame, {useItem(ukazatelUsedd, ukazatelInv, ukazatellBtn)},        playFrom(683)                        },
    {669, s669,           byName,  {},                                                         playFrom(668)                        },
    {683, s683,           byName,  {},                                                         playFrom(668)                        },
    {670, s670,           byName,  {},                                                         playFrom(668)                        },
    {670, s2_670,         byName,  {},                                                         playFrom(671)                        },
    {670, s3_670,         byName,  {},                                                         {playFromIf(korobkaUsed, 673, 672)}  },
    {671, s671,           byName,  {},                                                         playFrom(670)                        },
    {672, s672,           byName,  {},                                                         playFrom(670)                        },
    {672, s2_672,         byName,  {},                                                         playFrom(674)                        },
    {674, korobkaBtn674,  byName,  {useItem(korobkaUsed, korobkaInv, korobkaBtn674)},          playFrom(675)                        },
    {674, s674,           byName,  {},                                                         playFrom(672)                        },
    {673, s673,           byName,  {},                                                         playFrom(670)                        },
    {673, s2_673,         byName,  {},                                                         playFrom(675)                        },
    {675, s675,           byName,  {},                                                         playFrom(673)                        },
    {703, s703,           byName,  {},                                                         playFrom(668)                        },
    {703, s2_703,         byName,  {},                                                         playFrom(707)                        },
    {707, s707,           byName,  {},                                                         playFrom(703)                        },
    {707, s2_707,         byName,  {},                                                         {playFromIf(lunaUsed, 810, 709)}     },
    {707, s3_707,         byName,  {},                                                         {playFromIf(nojniciUsed, 710, 704)}  },
    {704, s704,           byName,  {},                                                         playFrom(707)                        },
    {704, s2_704,         byName,  {},                                                         playFrom(705)                        },
    {705, nojniciBtn,     byFrame, {useItem(nojniciUsed, nojniciInv, nojniciBtn)},             playFrom(710)                        },
    {705, s705,           byName,  {},                                                         playFrom(704)                        },
    {710, s710,           byName,  {},                                                         playFrom(707)                        },
    {710, kojaBtn,        byFrame, {},                                                         playFrom(706)                        },
    {706, s706,           byName,  {},                                                         playFrom(710)                        },
    {709, lunaBtn,        byFrame, {set(lunaUsed), hide(lunaInv), cue(shorhsound)},            playFrom(724)                        },
    {709, s709,           byName,  {},                                                         playFrom(707)                        },
    {810, portalBtn,      byFrame, {},                                                         playFrom(715)                        },
    {810, s810,           byName,  {},                                                         playFrom(707)                        },
    {715, tarakaniyusBtn, byFrame, {useItem(tarakaniyusUsed, tarakaniyusInv, tarakaniyusBtn)}, playFrom(717)                        },
    {715, s715,           byName,  {},                                                         playFrom(810)                        },
};
// The buttons given to offer have no row here: probkaBtn on 671, budilnikBtn675 on 675 and kojaBtn
// on 706. kojaBtn does appear on 710, but there it just leads to the closer frame 706, where the
// item is offered. The door hotspot on 668 carries no condition of its own; the scene table holds
// it back by showing it while ukazatelUsedd is set.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// Each playFromIf gives the frame for a set flag first and the frame for a clear flag second. On
// 670, with korobkaUsed clear, the click goes to 672, then 674, where using korobkaInv leads to
// 675. From 675 the way back is 673, and from then on 670 goes straight to 673. The branches on
// 668 and on 707 work the same way, with 669, 709 and 705 as the frames where the item is used;
// 705 is reached through 704.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// The lunaBtn row spells out its effects instead of calling useItem. It sets lunaUsed, hides
// lunaInv and gives a cue, but does not touch lunaBtn itself: play leaves for 724 at once, and
// with lunaUsed set the click on 707 goes to 810, so 709 is not reached from there again.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The area is a chain in which one used item opens the next stretch. ukazatelInv on 669 brings out
// the door on 668, which leads to 703 and 707; from 707 the item used on 709 opens 810, and
// portalBtn there leads to 715. The item used on 715 takes play out of the area for the ending,
// while s620 is the plain way out, back to 194.
mirlox::rules::Area doorArea() { return {"episode 5: door area", scenes, hotspots}; }

}  // namespace ep45
