// Episode 4: where the axe is used, off 28: the gas mask, the balloon head and the remote.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry                                         then
constexpr SceneRule scenes[] = {
    {123, {},                                                stops        },
    {125, {},                                                stops        },
    {127, {},                                                stops        },
    {130, {},                                                stops        },
    {131, {},                                                stops        },
    {133, {},                                                stops        },
    {124, {showWhileHeld(toporBtn, toporInv)},               stops        },
    {128, {hideWhile(protivogazz, protivogaz)},              stops        },
    {129, {offer(protivogazBtn, protivogaz)},                stops        },
    {132, {showWhileHeld(sharikgolovaBtn, sharikgolovaInv)}, stops        },
    {134, {hideWhile(pultBtn134, pult)},                     stops        },
    {135, {offer(pulttBtn, pult)},                           stops        },
    {533, {},                                                playFrom(125)},
    {549, {},                                                playFrom(28) },
    {557, {},                                                playFrom(28) },
    {843, {},                                                playFrom(132)},
};
// A use target such as toporBtn on 124 shows only while its item is held. A find takes two frames:
// 128 hides protivogazz once protivogaz is set, and 129 offers it through another object,
// protivogazBtn. The remote works the same way on 134 and 135.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// The four rows that don't stop close short runs of frames. Using the axe plays from 527 up to
// 533, which jumps to 125; s3_123 plays from 542 to 549 and s3_127 from 550 to 557, both ending on
// 28; ss132 plays from 828 to 843 and returns to 132. Without its closing row a run would go on
// into the frames after it.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// Rows are grouped by what they do, so 124 comes after 133 and a second rule for a frame would be
// easy to miss by eye.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot        key      effects, in order                                              then
constexpr HotspotRule hotspots[] = {
    {123, s123,            byName,  {},                                                            playFrom(124)                           },
    {123, s2_123,          byName,  {},                                                            {playFromIf(sharikgolovaUsed, 133, 130)}},
    {123, s3_123,          byName,  {},                                                            playFrom(542)                           },
    {124, toporBtn,        byFrame, {useItem(toporUsed, toporInv, toporBtn)},                      playFrom(527)                           },
    {124, s124,            byName,  {},                                                            playFrom(123)                           },
    {125, s125,            byName,  {},                                                            playFrom(127)                           },
    {125, s2_125,          byName,  {},                                                            playFrom(128)                           },
    {127, s127,            byName,  {},                                                            playFrom(125)                           },
    {127, s2_127,          byName,  {},                                                            {playFromIf(sharikgolovaUsed, 133, 130)}},
    {127, s3_127,          byName,  {},                                                            playFrom(550)                           },
    {128, s128,            byName,  {},                                                            playFrom(125)                           },
    {128, s2_128,          byName,  {},                                                            playFrom(129)                           },
    {129, s129,            byName,  {},                                                            playFrom(128)                           },
    {130, s130,            byName,  {},                                                            playFrom(132)                           },
    {130, s2_130,          byName,  {},                                                            playFrom(131)                           },
    {130, s3_130,          byName,  {},                                                            {playFromIf(toporUsed, 127, 123)}       },
    {131, s131,            byName,  {},                                                            playFrom(130)                           },
    {132, sharikgolovaBtn, byFrame, {useItem(sharikgolovaUsed, sharikgolovaInv, sharikgolovaBtn)}, playFrom(133)                           },
    {132, s132,            byName,  {},                                                            playFrom(130)                           },
    {132, ss132,           byName,  {},                                                            playFrom(828)                           },
    {133, s133,            byName,  {},                                                            {playFromIf(toporUsed, 127, 123)}       },
    {133, s2_133,          byName,  {},                                                            playFrom(134)                           },
    {134, s134,            byName,  {},                                                            playFrom(133)                           },
    {134, s2_134,          byName,  {},                                                            playFrom(135)                           },
    {135, s135,            byName,  {},                                                            playFrom(134)                           },
};
// Two places here have a before and an after frame: 123 and 127 for the axe, 130 and 133 for the
// balloon head. Each way between them tests the flag of the place it enters, not of the one it
// leaves. With only the balloon head used, s2_123 goes to 133, and s133 goes back to 123.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// The effects column comes before the jump, so toporUsed is already set when 527 starts to play.
// After that s3_130 and s133 lead to 127 instead of 123.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// Both outcomes of s2_123 share one playFromIf for this reason; a second row for the other outcome
// would fail here.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The used flags also guard the finds. In these tables 125 is entered from 533, 127 or 128, so the
// gas mask on 129 comes after the axe is used; 134 is entered from 133 or 135, so the remote comes
// after the balloon head. The way out to 28 runs through the clips that end on 549 and 557, and no
// hotspot row jumps there directly.
mirlox::rules::Area axeUseArea() { return {"episode 4: axe-use area", scenes, hotspots}; }

}  // namespace ep45
