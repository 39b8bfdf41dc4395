// Second area: its entry 344 and the full vial's place 528, the junctions and the walks between them, the
// crowbar and the jar, the claw and the shell.
#include "ep3.h"

namespace ep3 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

// On 391 the claw holds the shell until the jar has been used on it, then the jar.
//   frame  on entry                                                                  then
constexpr SceneRule scenes[] = {
    {344,  {},                                                                        stops        },
    {351,  {},                                                                        stops        },
    {358,  {},                                                                        playFrom(344)},
    {366,  {},                                                                        stops        },
    {373,  {},                                                                        playFrom(351)},
    {388,  {},                                                                        playFrom(366)},
    {389,  {},                                                                        stops        },
    {390,  {offer(lomBtn, lom), offer(bankaBtn390, banka)},                           stops        },
    {391,  {hideWhile(rakushkaBtn391, bankaUsed), showWhile(bankaBtn391, bankaUsed)}, stops        },
    {392,  {showWhileHeld(bankaBtn, bankaInv)},                                       stops        },
    {393,  {offer(rakushkaBtn, rakushka)},                                            stops        },
    {394,  {},                                                                        stops        },
    {395,  {},                                                                        stops        },
    {402,  {},                                                                        stops        },
    {409,  {},                                                                        playFrom(395)},
    {417,  {},                                                                        stops        },
    {424,  {},                                                                        playFrom(402)},
    {432,  {},                                                                        stops        },
    {439,  {},                                                                        playFrom(417)},
    {528,  {showWhileHeld(sklyankaBtn, sklyankafullInv)},                             stops        },
    {1213, {},                                                                        playFrom(393)},
};
// The check covers the objects named in the entry effects as well as the frame, so a row can't be
// copied to another view unchanged. The jar shows why: it is bankaBtn390 where it lies on 390,
// bankaBtn where it is used on 392 and bankaBtn391 in the claw on 391, three objects for one item.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// Walks between junctions depend on these jumps. From 351, s2_351 just lets the timeline run; it
// reaches 358, whose rule sends it to 344, where it stops. In the same way 373 returns to 351, 409
// to 395, 424 to 402 and 439 to 417. Taking out such a row would let the walk run on into the
// frames of the next one.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// Everything a frame does on entry has to stand in one row. 390 offers two items, so both offer()
// calls share its list, and each tests its own flag: with lom taken and banka not, the crowbar's
// button is hidden while the jar's is still wired. Splitting them into two rows for 390 fails the
// build here.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot    key      effects, in order                         then
constexpr HotspotRule hotspots[] = {
    {344, s344,        byName,  {},                                       playFrom(528)                        },
    {344, s2_344,      byName,  {},                                       playFrom(345)                        },
    {344, s3_344,      byName,  {},                                       playFrom(391)                        },
    {528, sklyankaBtn, byFrame, {},                                       playFrom(1625)                       },
    {528, s528,        byName,  {},                                       playFrom(344)                        },
    {528, ss528,       byName,  {},                                       playFrom(344)                        },
    {351, s351,        byName,  {},                                       playFrom(394)                        },
    {351, s2_351,      byName,  {},                                       play                                 },
    {351, s3_351,      byName,  {},                                       playFrom(359)                        },
    {394, s394,        byName,  {},                                       playFrom(395)                        },
    {394, s2_394,      byName,  {},                                       playFrom(351)                        },
    {395, s395,        byName,  {},                                       playFrom(394)                        },
    {395, s2_395,      byName,  {},                                       playFrom(498)                        },
    {395, s3_395,      byName,  {},                                       playFrom(396)                        },
    {402, s402,        byName,  {},                                       play                                 },
    {402, s2_402,      byName,  {},                                       playFrom(410)                        },
    {402, s3_402,      byName,  {},                                       {playFromIf(drovagoryat, 445, 440)}  },
    {417, s417,        byName,  {},                                       play                                 },
    {417, s2_417,      byName,  {},                                       playFrom(425)                        },
    {417, s3_417,      byName,  {},                                       {playFromIf(lampochkaUsed, 513, 512)}},
    {417, s4_417,      byName,  {},                                       {playFromIf(lampochkaUsed, 513, 512)}},
    {432, s432,        byName,  {},                                       playFrom(433)                        },
    {432, s2_432,      byName,  {},                                       playFrom(521)                        },
    {366, s366,        byName,  {},                                       playFrom(389)                        },
    {366, s2_366,      byName,  {},                                       {playFromIf(cvetockpopil, 530, 519)} },
    {366, s3_366,      byName,  {},                                       playFrom(367)                        },
    {366, s4_366,      byName,  {},                                       playFrom(375)                        },
    {389, ss389,       byName,  {},                                       playFrom(366)                        },
    {389, ss2_389,     byName,  {},                                       playFrom(390)                        },
    {390, ss390,       byName,  {},                                       playFrom(366)                        },
    {391, ss391,       byName,  {},                                       playFrom(344)                        },
    {391, klshnyaBtn,  byFrame, {},                                       {playFromIf(bankaUsed, 393, 392)}    },
    {392, bankaBtn,    byFrame, {useItem(bankaUsed, bankaInv, bankaBtn)}, playFrom(1063)                       },
    {392, s392,        byName,  {},                                       playFrom(391)                        },
    {393, s393,        byName,  {},                                       playFrom(391)                        },
};
// Most buttons here are tied to a single view, but sklyankaBtn is not: roles.cpp lists it on 530
// as an item, and on 531 and 528 as a place to use one. The row here answers it on 528 only, where
// the scene rule shows it while sklyankafullInv is held; what it does on the other frames has to
// be wired in rows for those frames.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// A target need not have a row in this file. Some lie inside a walk, as 345, which runs on to the
// stop at 351, or 359, which runs on to 366. Others belong to other areas, as 498 or 521. The
// jar's clip starts at 1063 and ends at 1213, whose scene rule brings the player to 393 to take
// the shell.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// A click whose result depends on progress stays one row and chooses inside playFromIf, the set
// case first. On 391, klshnyaBtn leads to 392 while bankaUsed is unset, so the jar can be used
// there, and straight to 393 afterwards. Writing the two cases as two rows would give one click
// two answers and stop the build.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The only name this file gives to the rest of the package; package.cpp calls it eighth in
// areas(), right after twoHeadsArea(), and that order is part of the content. The tables can be
// called scenes and hotspots in each area file because they sit in an unnamed namespace, and they
// last for the whole run, so the Area returned here can refer to them.
mirlox::rules::Area pathsArea() { return {"paths", scenes, hotspots}; }

}  // namespace ep3
