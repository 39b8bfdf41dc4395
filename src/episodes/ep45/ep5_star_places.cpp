// Episode 5: the hanging star knocked down, the star used, and the honey at 457.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry                                                                 then
constexpr SceneRule scenes[] = {
    {413, {hideWhile(zvezdavisit413, palkaUsed), hideWhile(zvezdaaaBtn, palkaUsed)}, stops        },
    {445, {showWhileHeld(palkaBtn, palkaInv)},                                       stops        },
    {446, {offer(zvezdaBtn, zvezda)},                                                stops        },
    {451, {showWhileHeld(starBtn, zvezdaInv)},                                       stops        },
    {452, {showWhileHeld(starBtn, zvezdaInv)},                                       stops        },
    {453, {},                                                                        stops        },
    {454, {},                                                                        stops        },
    {455, {},                                                                        stops        },
    {456, {},                                                                        stops        },
    {457, {offer(medBtn, med)},                                                      stops        },
    {781, {},                                                                        playFrom(446)},
};
// Once palkaUsed is set, 413 hides both the hanging star and the button that leads to 445, so the
// stick cannot be used a second time from there. The star itself is then offered on 446.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// Using the stick on 445 plays from 752, and 781 carries on to 446. No hotspot row here leaves
// 446: the pickup of zvezdaBtn jumps to 413 itself.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// 451 and 452 are the same step met from two sides, 278 and 405, so a change to one entry rule
// usually belongs in the other too.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot    key      effects, in order                                            then
constexpr HotspotRule hotspots[] = {
    {413, s413,        byName,  {},                                                          playFrom(415)                },
    {413, s2_413,      byName,  {},                                                          playFrom(453)                },
    {413, zvezdaaaBtn, byFrame, {},                                                          playFrom(445)                },
    {445, palkaBtn,    byFrame, {useItem(palkaUsed, palkaInv, palkaBtn), hide(zvezdavisit)}, playFrom(752)                },
    {445, s445,        byName,  {},                                                          playFrom(413)                },
    {453, s453,        byName,  {},                                                          playFrom(413)                },
    {451, starBtn,     byFrame, {useItem(zvezdaUsed, zvezdaInv, starBtn)},                   playFrom(454)                },
    {451, s451,        byName,  {},                                                          playFrom(278)                },
    {452, starBtn,     byFrame, {useItem(zvezdaUsed, zvezdaInv, starBtn)},                   playFrom(455)                },
    {452, s452,        byName,  {},                                                          playFrom(405)                },
    {454, s454,        byName,  {},                                                          playFrom(278)                },
    {454, s2_454,      byName,  {},                                                          playFrom(456)                },
    {455, s455,        byName,  {},                                                          playFrom(405)                },
    {455, s2_455,      byName,  {},                                                          playFrom(456)                },
    {456, s456,        byName,  {},                                                          {playFromIf(night, 455, 454)}},
    {456, s2_456,      byName,  {},                                                          playFrom(474)                },
    {456, s3_456,      byName,  {},                                                          playFrom(457)                },
    {457, s457,        byName,  {},                                                          playFrom(456)                },
};
// starBtn lives on both 451 and 452, and both rows set zvezdaUsed. Using the star on one side
// therefore opens the other as well: after 451, a click on 405 goes straight to 455 instead of
// 452.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// 454 and 455 both lead to 456, so its way back has to be worked out. With night set it plays from
// 455, whose exit is 405; with night clear it plays from 454, whose exit is 278. Swapping the two
// numbers would bring the player out on the wrong side of the ring.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// A click is told apart by frame as well as hotspot, which is why starBtn can have two rows.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The ring leads here through 413 from 415, and through 278 and 405 by the zvezdaUsed flag.
mirlox::rules::Area starPlacesArea() { return {"episode 5: star places", scenes, hotspots}; }

}  // namespace ep45
