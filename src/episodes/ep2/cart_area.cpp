// Cart area: the rock loaded on the cart and put in place, the umbrella and the matches, and the view 463.
#include "ep2.h"

namespace ep2 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;
using enum mirlox::Achievement;

//   frame  on entry                                                                     then
constexpr SceneRule scenes[] = {
    {463,  {},                                                                           stops        },
    {464,  {},                                                                           stops        },
    {465,  {showWhileHeld(telejkawithrockBtn, telejkawithrockInv)},                      stops        },
    {478,  {},                                                                           stops        },
    {486,  {},                                                                           playFrom(467)},
    {487,  {showWhileHeld(telejkaBtn, telejkaInv), hideWhile(rockBtn, telejkawithrock)}, stops        },
    {491,  {},                                                                           stops        },
    {493,  {},                                                                           stops        },
    {494,  {showWhileHeld(zontikBtn, zontikInv)},                                        stops        },
    {495,  {offer(matchesBtn, matches)},                                                 stops        },
    {496,  {},                                                                           stops        },
    {782,  {},                                                                           playFrom(495)},
    {990,  {},                                                                           playFrom(487)},
    {1040, {},                                                                           playFrom(487)},
};
// The two entry rules of 487 read different things. telejkaBtn follows the slot telejkaInv, so the
// cart can be used only while it is held. rockBtn follows the flag telejkawithrock, not the slot
// of the loaded cart, because that slot is hidden again on 465 when the rock is put in place. The
// flag stays set, so the rock does not come back on 487 after that.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// The rows that jump are the ends of clips started by hotspots. Putting the rock in place plays
// from 479 to 486, which goes to 467, and the timeline then runs on to the stop on 478. The
// umbrella's clip runs from 731 to 782 and ends on 495, the one from 951 to 990 ends on 487, and
// the one from 991 to 1040 ends there too. Without its row, a clip would run on into whatever
// frames follow it.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// 487 has both of its entry rules in a single row for this reason. matchesBtn appears only in the
// entry rule of 495, offered against the flag matches, and has no hotspot row of its own below.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

// 463 has no hotspot of its own: it lists s3_464, which lives on 463 and 464, so that its case (a jump to the
// frame already shown) lets the timeline play on to 464, also when a saved game resumes on 463.
//   frame  hotspot           key      effects, in order                                                                                    then
constexpr HotspotRule hotspots[] = {
    {463, s3_464,             byName,  {},                                                                                                  playFrom(463)                      },
    {464, s464,               byName,  {},                                                                                                  {playFromIf(rockonplace, 478, 465)}},
    {464, s2_464,             byName,  {},                                                                                                  playFrom(487)                      },
    {464, s3_464,             byName,  {},                                                                                                  playFrom(463)                      },
    {464, s4_464,             byName,  {},                                                                                                  playFrom(238)                      },
    {464, s5_464,             byName,  {},                                                                                                  {playFromIf(zontikused, 496, 493)} },
    {465, telejkawithrockBtn, byFrame, {set(rockonplace), hide(telejkawithrockInv), hide(telejkawithrockBtn)},                              playFrom(479)                      },
    {465, s465,               byName,  {},                                                                                                  playFrom(464)                      },
    {478, s478,               byName,  {},                                                                                                  playFrom(464)                      },
    {478, s2_478,             byName,  {},                                                                                                  playFrom(491)                      },
    {487, telejkaBtn,         byFrame, {set(telejkawithrock), hide(telejkaInv), hide(telejkaBtn), show(telejkawithrockInv), hide(rockBtn)}, playFrom(991)                      },
    {487, s487,               byName,  {},                                                                                                  playFrom(464)                      },
    {487, rockBtn,            byFrame, {achieve(ep210kg)},                                                                                  playFrom(951)                      },
    {491, s491,               byName,  {},                                                                                                  {playFromIf(razmorozhen, 455, 451)}},
    {491, s2_491,             byName,  {},                                                                                                  playFrom(478)                      },
    {493, s493,               byName,  {},                                                                                                  playFrom(464)                      },
    {493, s2_493,             byName,  {},                                                                                                  playFrom(494)                      },
    {494, zontikBtn,          byFrame, {set(zontikused), hide(zontikInv), cue(shorhsound)},                                                 playFrom(731)                      },
    {494, s494,               byName,  {},                                                                                                  playFrom(493)                      },
    {495, s495,               byName,  {},                                                                                                  playFrom(496)                      },
    {496, s496,               byName,  {},                                                                                                  playFrom(464)                      },
    {496, s2_496,             byName,  {},                                                                                                  playFrom(495)                      },
    {731, s731,               byName,  {},                                                                                                  playFrom(495)                      },
    {951, s951,               byName,  {},                                                                                                  playFrom(487)                      },
    {991, s991,               byName,  {},                                                                                                  playFrom(487)                      },
};
// Loading the cart on 487 changes the flag, both slots and both objects in one row, so the scene
// is right at once and the entry rules give the same result on the next visit. Clicking rockBtn
// without the cart only gives the achievement and plays from 951; it sets no flag, so the rock is
// still there afterwards. On 494 the umbrella's slot is hidden, and the entry rule of that frame,
// which follows the slot, then has nothing to offer.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// Each playFromIf names the frame for a set flag first. s464 goes to 465 until the rock is in
// place and to 478 afterwards, and from 478 the way leads on to 491, so rockonplace opens that
// path. s5_464 changes from 493 to 496 once zontikused is set. razmorozhen is only read here; no
// row in this area sets it. s731, s951 and s991 jump to the frame where their clip would end
// anyway, so a changed ending must be changed in both tables.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// s3_464 has two rows, but on different frames, 463 and 464. Three hotspots share 487, each with
// one row. Where a click depends on a flag, the choice sits inside the row, as with s464, so that
// the check still finds a single answer.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The name comes first, then the scene rules, then the hotspot rules. Both tables live for the
// whole run, so nothing the caller receives depends on this call's own stack.
mirlox::rules::Area cartArea() { return {"cart area", scenes, hotspots}; }

}  // namespace ep2
