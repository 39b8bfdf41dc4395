// Episode 5: the man with the hat off 218, the doors beyond him, the amulet and the whisker.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry   then
constexpr SceneRule scenes[] = {
    {626,  {},                                                                                              stops        },
    {628,  {},                                                                                              stops        },
    {629,  {},                                                                                              stops        },
    {679,  {},                                                                                              stops        },
    {692,  {},                                                                                              stops        },
    {694,  {},                                                                                              stops        },
    {968,  {},                                                                                              stops        },
 // the teeth show by a flag that no rule sets: they stay hidden
    {619,
     {call(hideIf<osinoegnezdoUsed, cheloveksshlyapoi>), call(showIf<osinoegnezdoUsed, chelovekvshlyape>),
      call(showIf<chelustvstavnayaUsed, zubi>)},
     stops                                                                                                               },
    {622,  {call(showIfHeld<osinoegnezdoBtn622, osinoegnezdoInv>)},                                         stops        },
    {625,  {call(offer<hat, hatBtn>)},                                                                      stops        },
    {627,  {call(showIfHeld<chelustBtn, chelustInv>)},                                                      stops        },
    {678,  {call(hideIf<korobka, korobkaBtn678>), call(hideIf<nojnici, nojniciBtn678>)},                    stops        },
    {680,  {call(showIfHeld<pencilBtn, pencilInv>)},                                                        stops        },
    {681,  {call(offer<ukazatel, ukazatelBtn>)},                                                            stops        },
    {682,  {call(offer<korobka, korobkaBtn>), call(offer<nojnici, nojniciBtn682>)},                         stops        },
    {693,  {call(showIfHeld<plakatBtn, plakatInv>)},                                                        stops        },
    {695,
     {call(hideIf<lomUsed, stoit>), call(showIf<lomUsed, stradaet>), call(hideIf<nojnici, nojniciBtn695>)},
     stops                                                                                                               },
    {696,  {call(offer<nojnici, nojniciBtn>)},                                                              stops        },
    {697,
     {call(hideIf<lomUsed, stoit>), call(showIf<lomUsed, stradaet>), call(showIf<lomUsed, doorBtn>),
      call(hideIf<lomUsed, doskovBtn>)},
     stops                                                                                                               },
    {698,  {call(showIfHeld<lomBtn, lomInv>)},                                                              stops        },
    {699,  {call(showIfHeld<amuletBtn, amuletInv>)},                                                        stops        },
    {708,  {call(hideIf<tarakaniyus, AntennaBtn>), call(hideIf<tarakaniyus, antennaa>)},                    stops        },
    {700,  {call(offer<tarakaniyus, tarakaniyusBtn>)},                                                      stops        },
    {701,  {call(showIfHeld<kojaBtn701, kojaInv>)},                                                         stops        },
    {702,  {call(offer<amulet, amuletBtn>)},                                                                stops        },
    {636,  {},                                                                                              playFrom(628)},
    {973,  {},                                                                                              playFrom(697)},
    {1152, {},                                                                                              playFrom(625)},
    {1175, {},                                                                                              playFrom(694)},
};
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot  key  effects, in order  then
constexpr HotspotRule hotspots[] = {
    {619, s619,          byName,  {call(branch<night, 415, 218>)},                              stays        },
    {619, s2_619,        byName,  {},                                                           playFrom(678)},
    {619, s3_619,        byName,  {call(branch<chelustUsed, 629, 626>)},                        stays        },
    {619, s4_619,        byName,  {call(branch<osinoegnezdoUsed, 625, 622>)},                   stays        },
    {622,
     osinoegnezdoBtn622, byName,
     {set(osinoegnezdoUsed), hide(osinoegnezdoInv), hide(osinoegnezdoBtn622), cue(shorhsound)},
     playFrom(1085)                                                                                          },
    {622, s622,          byName,  {},                                                           playFrom(619)},
    {625, s625,          byName,  {},                                                           playFrom(619)},
    {626, s626,          byName,  {},                                                           playFrom(619)},
    {626, s2_626,        byName,  {},                                                           playFrom(627)},
    {627,
     chelustBtn,         byFrame,
     {set(chelustUsed), hide(chelustInv), hide(chelustBtn), cue(shorhsound)},
     playFrom(630)                                                                                           },
    {627, s627,          byName,  {},                                                           playFrom(626)},
    {628, s628,          byName,  {},                                                           playFrom(629)},
    {629, s629,          byName,  {},                                                           playFrom(619)},
    {629, s2_629,        byName,  {},                                                           playFrom(692)},
    {678, s678,          byName,  {},                                                           playFrom(619)},
    {678, s2_678,        byName,  {},                                                           playFrom(682)},
    {678, s3_678,        byName,  {call(branch<pencilUsed, 681, 679>)},                         stays        },
    {679, s679,          byName,  {},                                                           playFrom(678)},
    {679, s2_679,        byName,  {},                                                           playFrom(680)},
    {680,
     pencilBtn,          byFrame,
     {set(pencilUsed), hide(pencilInv), hide(pencilBtn), cue(shorhsound)},
     playFrom(681)                                                                                           },
    {680, s680,          byName,  {call(branch<pencilUsed, 681, 679>)},                         stays        },
    {681, s681,          byName,  {},                                                           playFrom(678)},
    {682, s682,          byName,  {},                                                           playFrom(678)},
    {692, s692,          byName,  {},                                                           playFrom(629)},
    {692, s2_692,        byName,  {call(branch<kojaUsed, 702, 701>)},                           stays        },
    {692, s3_692,        byName,  {call(branch<plakatUsed, 694, 693>)},                         stays        },
    {693,
     plakatBtn,          byFrame,
     {set(plakatUsed), hide(plakatInv), hide(plakatBtn), cue(shorhsound)},
     playFrom(1153)                                                                                          },
    {693, s693,          byName,  {},                                                           playFrom(692)},
    {694, doorBtn,       byFrame, {},                                                           playFrom(694)},
    {694, s694,          byName,  {},                                                           playFrom(692)},
    {695, s695,          byName,  {},                                                           playFrom(694)},
    {695, s2_695,        byName,  {},                                                           playFrom(696)},
    {695, s3_695,        byName,  {},                                                           playFrom(697)},
    {696, s696,          byName,  {},                                                           playFrom(695)},
    {697, s697,          byName,  {},                                                           playFrom(695)},
    {697, doorBtn,       byFrame, {call(branch<amuletUsed, 708, 699>)},                         stays        },
    {697, doskovBtn,     byFrame, {},                                                           playFrom(698)},
    {698, lomBtn,        byFrame, {set(lomUsed), hide(lomInv), hide(lomBtn), cue(shorhsound)},  playFrom(927)},
    {698, s698,          byName,  {},                                                           playFrom(697)},
    {968, s968,          byName,  {},                                                           play         },
    {699, amuletBtn,     byFrame, {set(amuletUsed), hide(amuletBtn), cue(shorhsound)},          playFrom(708)},
    {699, s699,          byName,  {},                                                           playFrom(697)},
    {708, AntennaBtn,    byFrame, {},                                                           playFrom(700)},
    {708, s708,          byName,  {},                                                           playFrom(697)},
    {700, s700,          byName,  {},                                                           playFrom(708)},
    {701,
     kojaBtn701,         byName,
     {set(kojaUsed), hide(kojaInv), hide(kojaBtn701), cue(shorhsound)},
     playFrom(702)                                                                                           },
    {701, s701,          byName,  {},                                                           playFrom(692)},
    {702, s702,          byName,  {},                                                           playFrom(692)},
};
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

mirlox::rules::Area manWithTheHatArea() { return {"episode 5: man with the hat", scenes, hotspots}; }

}  // namespace ep45
