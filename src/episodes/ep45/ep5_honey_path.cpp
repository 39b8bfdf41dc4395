// Episode 5: the path off 375: the honey and the pills used, the honeycomb and the sticky tape.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry                                   then
constexpr SceneRule scenes[] = {
    {482, {},                                          stops        },
    {490, {},                                          stops        },
    {483, {},                                          stops        },
    {497, {},                                          playFrom(483)},
    {498, {showWhileHeld(medBtn, medInv)},             stops        },
    {624, {offer(sotaBtn, sota)},                      stops        },
    {638, {showWhileHeld(zakritieglazaBtn, pillsInv)}, stops        },
    {499, {offer(skotchBtn, skotch)},                  stops        },
    {661, {},                                          playFrom(499)},
};
// On 638 the button and the flag are named after zakritieglaza but the inventory piece is
// pillsInv. The scene row and the useItem row must keep the same pairing, or the button would
// follow a different item from the one it uses up.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// 497 is a relay and not a place to stand: the clip from 490 runs 491 to 497 and lands on 483. The
// back clicks on 498, 624, 638 and 499 also aim at 497 and so reach 483.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// 661 ends the clip started at 639 by using the pills, and sends play to 499.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot         key      effects, in order                                         then
constexpr HotspotRule hotspots[] = {
    {482, s482,             byName,  {},                                                       playFrom(375)                            },
    {482, s2_482,           byName,  {},                                                       playFrom(490)                            },
    {490, s490,             byName,  {},                                                       playFrom(491)                            },
    {490, s2_490,           byName,  {},                                                       playFrom(482)                            },
    {483, s483,             byName,  {},                                                       playFrom(484)                            },
    {483, s2_483,           byName,  {},                                                       {playFromIf(zakritieglazaUsed, 499, 638)}},
    {483, s3_483,           byName,  {},                                                       {playFromIf(medUsed, 624, 498)}          },
    {498, medBtn,           byFrame, {useItem(medUsed, medInv, medBtn)},                       playFrom(624)                            },
    {498, s498,             byName,  {},                                                       playFrom(497)                            },
    {624, s624,             byName,  {},                                                       playFrom(497)                            },
    {638, zakritieglazaBtn, byFrame, {useItem(zakritieglazaUsed, pillsInv, zakritieglazaBtn)}, playFrom(639)                            },
    {638, s638,             byName,  {},                                                       playFrom(497)                            },
    {499, s499,             byName,  {},                                                       playFrom(497)                            },
};
// sotaBtn on 624 and skotchBtn on 499 are offered by the scene table and have no row here.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// 483 branches twice. With medUsed clear s3_483 goes to 498, where the honey is used, and
// afterwards straight to 624; s2_483 does the same with 638 and 499.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// medBtn is keyed byFrame because it also stands on 476, where it is offered.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The honey used here is offered on 476 in the basin places, and the tape offered on 499 is used
// on 684 in the ice-head path, so the flags tie the three areas together.
mirlox::rules::Area honeyPathArea() { return {"episode 5: honey path", scenes, hotspots}; }

}  // namespace ep45
