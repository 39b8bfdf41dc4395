// Episode 5: the man with the hat off 218, the doors beyond him, the amulet and the whisker.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

// 619: the teeth show by a flag that no rule sets: they stay hidden.
//   frame  on entry                                                                                                                               then
constexpr SceneRule scenes[] = {
    {626,  {},                                                                                                                                     stops        },
    {628,  {},                                                                                                                                     stops        },
    {629,  {},                                                                                                                                     stops        },
    {679,  {},                                                                                                                                     stops        },
    {692,  {},                                                                                                                                     stops        },
    {694,  {},                                                                                                                                     stops        },
    {968,  {},                                                                                                                                     stops        },
    {619,  {hideWhile(cheloveksshlyapoi, osinoegnezdoUsed), showWhile(chelovekvshlyape, osinoegnezdoUsed), showWhile(zubi, chelustvstavnayaUsed)}, stops        },
    {622,  {showWhileHeld(osinoegnezdoBtn622, osinoegnezdoInv)},                                                                                   stops        },
    {625,  {offer(hatBtn, hat)},                                                                                                                   stops        },
    {627,  {showWhileHeld(chelustBtn, chelustInv)},                                                                                                stops        },
    {678,  {hideWhile(korobkaBtn678, korobka), hideWhile(nojniciBtn678, nojnici)},                                                                 stops        },
    {680,  {showWhileHeld(pencilBtn, pencilInv)},                                                                                                  stops        },
    {681,  {offer(ukazatelBtn, ukazatel)},                                                                                                         stops        },
    {682,  {offer(korobkaBtn, korobka), offer(nojniciBtn682, nojnici)},                                                                            stops        },
    {693,  {showWhileHeld(plakatBtn, plakatInv)},                                                                                                  stops        },
    {695,  {hideWhile(stoit, lomUsed), showWhile(stradaet, lomUsed), hideWhile(nojniciBtn695, nojnici)},                                           stops        },
    {696,  {offer(nojniciBtn, nojnici)},                                                                                                           stops        },
    {697,  {hideWhile(stoit, lomUsed), showWhile(stradaet, lomUsed), showWhile(doorBtn, lomUsed), hideWhile(doskovBtn, lomUsed)},                  stops        },
    {698,  {showWhileHeld(lomBtn, lomInv)},                                                                                                        stops        },
    {699,  {showWhileHeld(amuletBtn, amuletInv)},                                                                                                  stops        },
    {708,  {hideWhile(AntennaBtn, tarakaniyus), hideWhile(antennaa, tarakaniyus)},                                                                 stops        },
    {700,  {offer(tarakaniyusBtn, tarakaniyus)},                                                                                                   stops        },
    {701,  {showWhileHeld(kojaBtn701, kojaInv)},                                                                                                   stops        },
    {702,  {offer(amuletBtn, amulet)},                                                                                                             stops        },
    {636,  {},                                                                                                                                     playFrom(628)},
    {973,  {},                                                                                                                                     playFrom(697)},
    {1152, {},                                                                                                                                     playFrom(625)},
    {1175, {},                                                                                                                                     playFrom(694)},
};
// A used item changes several objects at once, so one flag drives a whole group. On 697 lomUsed
// hides stoit and doskovBtn and shows stradaet and doorBtn; 695 makes the same swap of stoit and
// stradaet, so the two frames agree. Since doskovBtn leads to 698 and doorBtn leads past it, the
// pair must keep opposite conditions, or the player could have both ways on or none. On 619
// osinoegnezdoUsed swaps cheloveksshlyapoi for chelovekvshlyape in the same manner.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// The four rows at the end close clips that follow a used item and bring play back to a standing
// frame. Using osinoegnezdoInv on 622 plays from 1085 to 1152 and lands on 625. chelustInv on 627
// plays from 630 to 636 and lands on 628. plakatInv on 693 plays from 1153 to 1175 and lands on
// 694. lomInv on 698 plays from 927, waits on 968 for a click, and then runs to 973, which lands
// on 697.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// The flag nojnici is shared by four buttons on four frames. It is offered twice, by nojniciBtn682
// on 682 and by nojniciBtn on 696, and 678 and 695 hide their distant copies by the same flag. So
// taking the scissors in one place clears them from the other. On 682 the box and the scissors are
// offered side by side in a single row, each with its own flag, and one can be taken while the
// other stays.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot           key      effects, in order                                                 then
constexpr HotspotRule hotspots[] = {
    {619, s619,               byName,  {},                                                               {playFromIf(night, 415, 218)}           },
    {619, s2_619,             byName,  {},                                                               playFrom(678)                           },
    {619, s3_619,             byName,  {},                                                               {playFromIf(chelustUsed, 629, 626)}     },
    {619, s4_619,             byName,  {},                                                               {playFromIf(osinoegnezdoUsed, 625, 622)}},
    {622, osinoegnezdoBtn622, byName,  {useItem(osinoegnezdoUsed, osinoegnezdoInv, osinoegnezdoBtn622)}, playFrom(1085)                          },
    {622, s622,               byName,  {},                                                               playFrom(619)                           },
    {625, s625,               byName,  {},                                                               playFrom(619)                           },
    {626, s626,               byName,  {},                                                               playFrom(619)                           },
    {626, s2_626,             byName,  {},                                                               playFrom(627)                           },
    {627, chelustBtn,         byFrame, {useItem(chelustUsed, chelustInv, chelustBtn)},                   playFrom(630)                           },
    {627, s627,               byName,  {},                                                               playFrom(626)                           },
    {628, s628,               byName,  {},                                                               playFrom(629)                           },
    {629, s629,               byName,  {},                                                               playFrom(619)                           },
    {629, s2_629,             byName,  {},                                                               playFrom(692)                           },
    {678, s678,               byName,  {},                                                               playFrom(619)                           },
    {678, s2_678,             byName,  {},                                                               playFrom(682)                           },
    {678, s3_678,             byName,  {},                                                               {playFromIf(pencilUsed, 681, 679)}      },
    {679, s679,               byName,  {},                                                               playFrom(678)                           },
    {679, s2_679,             byName,  {},                                                               playFrom(680)                           },
    {680, pencilBtn,          byFrame, {useItem(pencilUsed, pencilInv, pencilBtn)},                      playFrom(681)                           },
    {680, s680,               byName,  {},                                                               {playFromIf(pencilUsed, 681, 679)}      },
    {681, s681,               byName,  {},                                                               playFrom(678)                           },
    {682, s682,               byName,  {},                                                               playFrom(678)                           },
    {692, s692,               byName,  {},                                                               playFrom(629)                           },
    {692, s2_692,             byName,  {},                                                               {playFromIf(kojaUsed, 702, 701)}        },
    {692, s3_692,             byName,  {},                                                               {playFromIf(plakatUsed, 694, 693)}      },
    {693, plakatBtn,          byFrame, {useItem(plakatUsed, plakatInv, plakatBtn)},                      playFrom(1153)                          },
    {693, s693,               byName,  {},                                                               playFrom(692)                           },
    {694, doorBtn,            byFrame, {},                                                               playFrom(694)                           },
    {694, s694,               byName,  {},                                                               playFrom(692)                           },
    {695, s695,               byName,  {},                                                               playFrom(694)                           },
    {695, s2_695,             byName,  {},                                                               playFrom(696)                           },
    {695, s3_695,             byName,  {},                                                               playFrom(697)                           },
    {696, s696,               byName,  {},                                                               playFrom(695)                           },
    {697, s697,               byName,  {},                                                               playFrom(695)                           },
    {697, doorBtn,            byFrame, {},                                                               {playFromIf(amuletUsed, 708, 699)}      },
    {697, doskovBtn,          byFrame, {},                                                               playFrom(698)                           },
    {698, lomBtn,             byFrame, {useItem(lomUsed, lomInv, lomBtn)},                               playFrom(927)                           },
    {698, s698,               byName,  {},                                                               playFrom(697)                           },
    {968, s968,               byName,  {},                                                               play                                    },
    {699, amuletBtn,          byFrame, {set(amuletUsed), hide(amuletBtn), cue(shorhsound)},              playFrom(708)                           },
    {699, s699,               byName,  {},                                                               playFrom(697)                           },
    {708, AntennaBtn,         byFrame, {},                                                               playFrom(700)                           },
    {708, s708,               byName,  {},                                                               playFrom(697)                           },
    {700, s700,               byName,  {},                                                               playFrom(708)                           },
    {701, kojaBtn701,         byName,  {useItem(kojaUsed, kojaInv, kojaBtn701)},                         playFrom(702)                           },
    {701, s701,               byName,  {},                                                               playFrom(692)                           },
    {702, s702,               byName,  {},                                                               playFrom(692)                           },
};
// Buttons that are offered have no row here: hatBtn on 625, ukazatelBtn on 681, korobkaBtn and
// nojniciBtn682 on 682, nojniciBtn on 696, tarakaniyusBtn on 700 and amuletBtn on 702. Distant
// copies such as korobkaBtn678 have none either; the way to them is s2_678, which goes to 682.
// AntennaBtn on 708 is different: it is wired, but just leads to 700, where the item is offered,
// and is hidden once tarakaniyus is set.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// A branch names the frame for a set flag first. From 619, s3_619 goes to 626 while chelustUsed is
// clear and to 629 afterwards, and s4_619 goes to 622 and then to 625. 692 does this twice, with
// kojaUsed choosing 702 or 701 and plakatUsed choosing 694 or 693. The way out, s619, follows
// night instead of an item: 415 when it is set, 218 when it is not. s680 tests pencilUsed too, so
// even its back click goes to 681 once the pencil has been used.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// amuletBtn on 699 does not call useItem. It sets amuletUsed, hides the button and gives a cue,
// but leaves amuletInv alone; the ending hides that piece on 1176. Because amuletInv is still
// there, entering 699 again could show the button again, and doorBtn on 697 prevents this by going
// to 708 once amuletUsed is set. doorBtn stands on more than one frame, so it is keyed byFrame and
// its row on 697 is separate from the one on 694.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// This area and its neighbours feed each other, so the flags shared between them must stay in
// step. The pointer offered on 681 is used on 669 in the door area. The leather offered there on
// 706 is used here on 701, which opens the amulet on 702. The amulet used on 699 opens 708 and
// 700, and what is offered on 700 is used on 715, the last step before the ending. The poster for
// 693 and the crowbar for 698 come from the ice-head path, and the hat offered on 625 goes back
// there to 480.
mirlox::rules::Area manWithTheHatArea() { return {"episode 5: man with the hat", scenes, hotspots}; }

}  // namespace ep45
