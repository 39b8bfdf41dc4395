// Episode 5: the path off 458: the head in the ice, the basin, the poster, the caterpillar, the crowbar.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;
using enum mirlox::Achievement;

//   frame  on entry                                                           then
constexpr SceneRule scenes[] = {
    {477, {},                                                                  stops},
    {478, {},                                                                  stops},
    {481, {},                                                                  stops},
    {677, {},                                                                  stops},
    {504, {},                                                                  stops},
    {508, {},                                                                  stops},
    {685, {},                                                                  stops},
    {686, {},                                                                  stops},
    {479, {hideWhile(headinice, hatUsed), showWhile(headiniceinhat, hatUsed)}, stops},
    {480, {showWhileHeld(hatBtn, hatInv)},                                     stops},
    {711, {hideWhile(tazikk, tazik)},                                          stops},
    {712, {offer(tazikBtn, tazik)},                                            stops},
    {505, {hideWhile(plakatvisit, plakat)},                                    stops},
    {506, {offer(plakatBtn, plakat)},                                          stops},
    {507, {showWhile(kokon, skotchUsed), hideWhile(gusenica, skotchUsed)},     stops},
    {684, {showWhileHeld(skotchBtn, skotchInv)},                               stops},
    {688, {offer(lomBtn, lom)},                                                stops},
};
// 479 and 507 each hold two pictures of one thing, and a single flag swaps them. With hatUsed
// clear, 479 shows headinice; with it set, headiniceinhat. The two effects must name the same
// flag, or both pictures or neither could be on screen. On 507 skotchUsed does this for gusenica
// and kokon.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// No row here jumps: every frame in the table stops, so movement in this area comes from the
// hotspots. The check starts to matter for this table when a row is given a playFrom.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// 711 and 712 show one item from two distances, as do 505 and 506. The near frame offers it and
// the far frame hides its picture by the same flag: once tazik is set on 712, going back to 711
// finds tazikk hidden, and with it the click that leads to 712.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot  key      effects, in order                                                    then
constexpr HotspotRule hotspots[] = {
    {477, s477,      byName,  {},                                                                  playFrom(478)                     },
    {477, s2_477,    byName,  {},                                                                  playFrom(458)                     },
    {478, s478,      byName,  {},                                                                  playFrom(479)                     },
    {478, s2_478,    byName,  {},                                                                  playFrom(477)                     },
    {479, s479,      byName,  {},                                                                  playFrom(478)                     },
    {479, s2_479,    byName,  {},                                                                  {playFromIf(hatUsed, 481, 480)}   },
    {479, s3_479,    byName,  {},                                                                  playFrom(504)                     },
    {480, hatBtn,    byFrame, {useItem(hatUsed, hatInv, hatBtn), jumpTo(481), achieve(ep5winter)}, stays                             },
    {480, s480,      byName,  {},                                                                  playFrom(479)                     },
    {481, s481,      byName,  {},                                                                  playFrom(479)                     },
    {481, s2_481,    byName,  {},                                                                  playFrom(677)                     },
    {677, s677,      byName,  {},                                                                  playFrom(711)                     },
    {677, s2_677,    byName,  {},                                                                  playFrom(481)                     },
    {711, s711,      byName,  {},                                                                  playFrom(677)                     },
    {711, tazikk,    byFrame, {},                                                                  playFrom(712)                     },
    {712, s712,      byName,  {},                                                                  playFrom(711)                     },
    {504, s504,      byName,  {},                                                                  playFrom(479)                     },
    {504, s2_504,    byName,  {},                                                                  playFrom(505)                     },
    {505, s505,      byName,  {},                                                                  playFrom(504)                     },
    {505, s2_505,    byName,  {},                                                                  playFrom(506)                     },
    {505, s3_505,    byName,  {},                                                                  playFrom(507)                     },
    {506, s506,      byName,  {},                                                                  playFrom(505)                     },
    {507, s507,      byName,  {},                                                                  playFrom(505)                     },
    {507, s2_507,    byName,  {},                                                                  {playFromIf(skotchUsed, 508, 684)}},
    {684, skotchBtn, byFrame, {useItem(skotchUsed, skotchInv, skotchBtn)},                         playFrom(508)                     },
    {684, s684,      byName,  {},                                                                  playFrom(507)                     },
    {508, s508,      byName,  {},                                                                  playFrom(505)                     },
    {508, s2_508,    byName,  {},                                                                  playFrom(685)                     },
    {685, s685,      byName,  {},                                                                  playFrom(508)                     },
    {685, s2_685,    byName,  {},                                                                  playFrom(686)                     },
    {686, s686,      byName,  {},                                                                  playFrom(685)                     },
    {686, s2_686,    byName,  {},                                                                  playFrom(688)                     },
    {688, s688,      byName,  {},                                                                  playFrom(686)                     },
};
// hatBtn and skotchBtn have rows because here the items are used; tazikBtn on 712, plakatBtn on
// 506 and lomBtn on 688 are offered and have none. The offered items are spent in other areas:
// tazik on 714, plakat on 693 and lom on 698. Changing one of these flags or inventory pieces
// therefore reaches beyond this path.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// hatBtn on 480 is the one row that moves by an effect. The list uses up the hat, jumps to 481 and
// then records the achievement, so its last column is stays. A playFrom there would move a second
// time, after the jump has already been made. Effects run in the order written, so the flag is set
// before 481 is entered.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// s2_507 and s2_479 choose between the frame where an item is used and the frame behind it. With
// skotchUsed clear, s2_507 goes to 684; using the tape there plays from 508, and later clicks go
// to 508 at once. The back click on 508 leads to 505 and not to 507, so leaving does not pass the
// caterpillar again.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The path enters from 458 at 477 and forks at 479. One branch goes through the hat on 480 and on
// by 481, 677 and 711 to the basin on 712. The other goes by 504 and 505 to the poster on 506, or
// past the caterpillar on 507 and 684 to the crowbar on 688. The second branch does not test
// hatUsed, so the two can be walked in either order.
mirlox::rules::Area iceHeadPathArea() { return {"episode 5: ice-head path", scenes, hotspots}; }

}  // namespace ep45
