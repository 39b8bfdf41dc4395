// Generator area: the cockroach and the whistle, the door, the jar filled and poured on the sprouts, the
// coin, the box opened with the crowbar, and the generator fed with its fuel.
#include "ep2.h"

namespace ep2 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry                                                                  then
constexpr SceneRule scenes[] = {
    {424,  {hideWhile(tarakansiluet, tarakansyeden)},                                 stops        },
    {428,  {showWhileHeld(svistockBtn, svistockInv)},                                 stops        },
    {429,  {showWhile(light, generatornakormlen)},                                    stops        },
    {430,  {},                                                                        stops        },
    {431,  {showWhileHeld(bankagreen1Btn, bankagreenInv)},                            stops        },
    {432,  {offer(coinBtn, coin)},                                                    stops        },
    {433,  {showWhile(light, generatornakormlen)},                                    stops        },
    {434,  {showWhile(light, generatornakormlen)},                                    stops        },
    {436,  {},                                                                        stops        },
    {437,  {showWhileHeld(banka1Btn, bankaInv)},                                      stops        },
    {438,  {},                                                                        stops        },
    {439,  {showWhileHeld(fuelBtn, fuelInv), showWhile(glowing, generatornakormlen)}, stops        },
    {440,  {},                                                                        stops        },
    {441,  {showWhileHeld(lomBtn, lomInv)},                                           stops        },
    {442,  {offer(fuelBtn, fuelsobrano)},                                             stops        },
    {730,  {},                                                                        playFrom(432)},
    {1274, {},                                                                        playFrom(429)},
};
// This area uses no called functions, so every object its scene rules touch is visible to the
// check. Several entry effects read state set elsewhere: generatornakormlen, set on 439, lights
// 429, 433 and 434 as well as frames 411 and 412 in the corridor.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// The two jumping rows end films started by clicks. Using svistockBtn on 428 plays from 1261 until
// 1274 sends the view to 429; pouring on 431 plays from 707 until 730 sends it to 432. Moving a
// film means changing its start in the hotspot table and its end here together.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// Entry rules rebuild a view from flags and inventory, so a placed item looks right on return: 439
// shows fuelBtn while fuelInv is held and glowing once the generator is fed, both from its one
// row.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

// The whistle leaves its slot shown; the crowbar too.
//   frame  hotspot       key      effects, in order                                                                   then
constexpr HotspotRule hotspots[] = {
    {424, s424,           byName,  {},                                                                                 playFrom(394)                           },
    {424, s2_424,         byName,  {},                                                                                 {playFromIf(tarakansyeden, 429, 428)}   },
    {424, s3_424,         byName,  {},                                                                                 playFrom(430)                           },
    {428, svistockBtn,    byFrame, {set(tarakansyeden), hide(tarakanBtn), hide(svistockBtn)},                          playFrom(1261)                          },
    {428, s428,           byName,  {},                                                                                 playFrom(424)                           },
    {429, s429,           byName,  {},                                                                                 playFrom(424)                           },
    {429, doorBtn,        byFrame, {},                                                                                 playFrom(433)                           },
    {430, s430,           byName,  {},                                                                                 playFrom(424)                           },
    {430, s2_430,         byName,  {},                                                                                 {playFromIf(rostkipotuskneli, 432, 431)}},
    {431, bankagreen1Btn, byFrame, {set(rostkipotuskneli), show(bankaInv), hide(bankagreen1Btn), hide(bankagreenInv)}, playFrom(707)                           },
    {431, s431,           byName,  {},                                                                                 playFrom(430)                           },
    {432, s432,           byName,  {},                                                                                 playFrom(430)                           },
    {433, s433,           byName,  {},                                                                                 playFrom(429)                           },
    {433, s2_433,         byName,  {},                                                                                 playFrom(434)                           },
    {434, s434,           byName,  {},                                                                                 playFrom(433)                           },
    {434, s2_434,         byName,  {},                                                                                 playFrom(438)                           },
    {434, s3_434,         byName,  {},                                                                                 playFrom(436)                           },
    {436, s436,           byName,  {},                                                                                 playFrom(434)                           },
    {436, s2_436,         byName,  {},                                                                                 playFrom(437)                           },
    {437, banka1Btn,      byFrame, {set(bankasjidkotyu), hide(bankaInv), hide(banka1Btn), show(bankagreenInv)},        stays                                   },
    {437, s437,           byName,  {},                                                                                 playFrom(436)                           },
    {438, s438,           byName,  {},                                                                                 playFrom(434)                           },
    {438, s2_438,         byName,  {},                                                                                 playFrom(439)                           },
    {438, s3_438,         byName,  {},                                                                                 playFrom(440)                           },
    {439, fuelBtn,        byFrame, {set(generatornakormlen), hide(fuelInv), hide(fuelBtn), show(glowing)},             stays                                   },
    {439, s439,           byName,  {},                                                                                 playFrom(438)                           },
    {440, s440,           byName,  {},                                                                                 playFrom(438)                           },
    {440, s2_440,         byName,  {},                                                                                 {playFromIf(otkrilyaschik, 442, 441)}   },
    {441, lomBtn,         byFrame, {set(otkrilyaschik), hide(lomBtn)},                                                 playFrom(442)                           },
    {441, s441,           byName,  {},                                                                                 playFrom(440)                           },
    {442, s442,           byName,  {},                                                                                 playFrom(440)                           },
    {707, s707,           byName,  {},                                                                                 playFrom(432)                           },
};
// Item rows set their flag and swap pictures before any jump, so the next view is entered with the
// new state. The jar passes between two inventory pictures: 437 hides bankaInv and shows
// bankagreenInv, and 431 does the reverse. If either row lost one half of the swap, the player
// would hold both jars or none. fuelBtn serves two frames, offered on 442 and used on 439, where
// its row is keyed byFrame.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// The conditional targets set the order of play. s2_424 leads to 428 until tarakansyeden is set,
// then to 429, whose doorBtn opens the way through 433 and 434 to the jar on 437 and the generator
// on 439. The filled jar is then used on 431, after which s2_430 goes to 432 and its coin.
// Swapping the two frames of a playFromIf would still pass this check but break that chain. s424
// leads back to 394 in the corridor.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// The condition belongs inside the row: s2_440 has one entry that picks 442 when otkrilyaschik is
// set and 441 otherwise. Splitting it into a row for each state would be refused here.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The corridor source uses the same names, scenes and hotspots, for its own tables; the unnamed
// namespace keeps the two sets apart, and this function is how the tables leave the file. The area
// depends on items offered in the corridor, such as the crowbar on 283 and the whistle on 426, and
// hands back the coin from 432, so changes to item names or flags usually concern both.
mirlox::rules::Area generatorArea() { return {"generator area", scenes, hotspots}; }

}  // namespace ep2
