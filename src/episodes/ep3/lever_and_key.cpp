// The fire head's and the ladder's use round the junction 281, the lever, the key and the water head.
#include "ep3.h"

namespace ep3 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry                                             then
constexpr SceneRule scenes[] = {
    {278, {showWhileHeld(fireHeadBtn, fireHeadInv)},             stops},
    {279, {},                                                    stops},
    {281, {},                                                    stops},
    {282, {},                                                    stops},
    {283, {},                                                    stops},
    {284, {showWhileHeld(rastnlstnicaBtn, rastnlstnicaInv)},     stops},
    {285, {offer(smilBtn, smil), offer(birdheaddBtn, birdhead)}, stops},
    {293, {showWhile(richagBtn293, richagUsed)},                 stops},
    {294, {},                                                    stops},
    {295, {},                                                    stops},
    {298, {showWhileHeld(richagBtn, richagInv)},                 stops},
    {299, {},                                                    stops},
    {307, {},                                                    stops},
    {318, {},                                                    stops},
    {326, {},                                                    stops},
    {327, {showWhileHeld(keyBtn, keyInv)},                       stops},
    {328, {offer(golovavodnayaBtn, golovavodnaya)},              stops},
    {333, {},                                                    stops},
};
// The lever is two objects. richagBtn on 298 is the one in hand and follows richagInv, while
// richagBtn293 on 293 is the one in place and follows the flag richagUsed. Using the first sets
// the flag that makes the second appear on the next entry to 293, so the two names are not
// interchangeable.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// Every row of this table stops, so for now it holds no jump to check, and movement comes from the
// hotspots below. The two that end in play rely on these stops: s2_299 runs from 299 to 307, and
// ss318 from 318 to 326.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// Many of these frames are direct neighbours, and each needs its own stop. The jump on 294 that
// plays on is caught by 295, and the one on 326 by 327. Without the row of 327 the player would be
// carried past the place where the key is used to 328, where the water head is offered.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

// 294 has no object of its own: s2_293 lives on there and is wired again, so that its case (a jump to the
// frame already shown) plays on to 295, also after a resume on 294. On 326 the unused key's way is the
// same kind of jump: it plays on to 327.
//   frame  hotspot        key      effects, in order                                              then
constexpr HotspotRule hotspots[] = {
    {278, fireHeadBtn,     byFrame, {set(fireHeadUsed), hide(fireHeadBtn), cue(shorhsound)},       playFrom(279)                           },
    {278, s278,            byName,  {},                                                            playFrom(281)                           },
    {279, s279,            byName,  {},                                                            playFrom(281)                           },
    {279, s2_279,          byName,  {},                                                            {playFromIf(birdheadUsed, 313, 312)}    },
    {281, s281,            byName,  {},                                                            {playFromIf(fireHeadUsed, 279, 278)}    },
    {281, s2_281,          byName,  {},                                                            {playFromIf(rastnlstnicaUsed, 283, 282)}},
    {281, s3_281,          byName,  {},                                                            playFrom(215)                           },
    {282, s282,            byName,  {},                                                            playFrom(281)                           },
    {282, s2_282,          byName,  {},                                                            playFrom(284)                           },
    {283, s283,            byName,  {},                                                            playFrom(295)                           },
    {283, s2_283,          byName,  {},                                                            playFrom(281)                           },
    {284, rastnlstnicaBtn, byFrame, {useItem(rastnlstnicaUsed, rastnlstnicaInv, rastnlstnicaBtn)}, playFrom(283)                           },
    {284, s284,            byName,  {},                                                            playFrom(282)                           },
    {295, s295,            byName,  {},                                                            playFrom(283)                           },
    {295, s2_295,          byName,  {},                                                            playFrom(293)                           },
    {285, s285,            byName,  {},                                                            playFrom(307)                           },
    {293, s293,            byName,  {},                                                            playFrom(295)                           },
    {293, s2_293,          byName,  {},                                                            playFrom(294)                           },
    {293, s3_293,          byName,  {},                                                            {playFromIf(richagUsed, 318, 298)}      },
    {293, s4_293,          byName,  {},                                                            playFrom(299)                           },
    {294, s2_293,          byName,  {},                                                            playFrom(294)                           },
    {298, richagBtn,       byFrame, {useItem(richagUsed, richagInv, richagBtn)},                   playFrom(318)                           },
    {298, s298,            byName,  {},                                                            playFrom(293)                           },
    {299, s299,            byName,  {},                                                            playFrom(293)                           },
    {299, s2_299,          byName,  {},                                                            play                                    },
    {307, s307,            byName,  {},                                                            playFrom(285)                           },
    {307, s2_307,          byName,  {},                                                            playFrom(293)                           },
    {318, s318,            byName,  {},                                                            playFrom(293)                           },
    {318, ss318,           byName,  {},                                                            play                                    },
    {326, s326,            byName,  {},                                                            {playFromIf(keyUsed, 333, 326)}         },
    {326, s2_326,          byName,  {},                                                            playFrom(293)                           },
    {327, keyBtn,          byFrame, {useItem(keyUsed, keyInv, keyBtn)},                            playFrom(333)                           },
    {327, s327,            byName,  {},                                                            playFrom(326)                           },
    {328, s328,            byName,  {},                                                            playFrom(333)                           },
    {333, s333,            byName,  {},                                                            playFrom(326)                           },
    {333, s2_333,          byName,  {},                                                            playFrom(328)                           },
};
// The fireHeadBtn row is spelled out with set, hide and cue where the other item rows call
// useItem, and it does not touch fireHeadInv. The entry rule of 278 looks at that object alone and
// would show the button again on a second visit. s281 prevents this within the table, since it
// leads to 279 once fireHeadUsed is set.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// A flag and its two targets belong together with the row that sets the flag. richagBtn jumps to
// 318, the same frame s3_293 picks once richagUsed is set; before that it picks 298, where the
// lever can be used. keyBtn and s326 share 333 in this way, and rastnlstnicaBtn and s2_281 share
// 283. If one target moves, the other has to follow, or a later visit ends somewhere else than the
// first.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// The two rows for s2_293 differ in frame, so they count as two clicks. The one on 294 must not be
// dropped as a duplicate: no other row here names 294, and the player would have no way on. In
// this table 328 is entered from 333 alone, and 333 first through the key, so the water head can
// be had only after keyUsed is set.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The frames of the areas interleave: 295 and 298 are ruled here, while 296 belongs to
// head_and_pepper.cpp. A new row for a frame in this range therefore needs a look at both files,
// because the checks above compare rows within one table and would not notice a clash between the
// two.
mirlox::rules::Area leverAndKeyArea() { return {"lever and key", scenes, hotspots}; }

}  // namespace ep3
