// Episode 4: the rooms off 93: the hands used, the cat, the pillow, the egg, the gas mask and the meat.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;
using enum mirlox::Achievement;

// The meat lies loose until it is packed, in its bag once packed, and is gone once taken.
template <Obj loose>
void meatAt(Ep45& e) {
    // The loose object differs from frame to frame, so it is a template argument: call() is handed
    // a ready function for each of 137, 139 and 140. Both flags must be clear for it to show. The
    // result is passed to show() as a value, so a false one hides the object again when the player
    // comes back after packing or taking the meat.
    e.show(loose, !e.has(smellymeat) && !e.has(smellymeatpacked));
    // At most one of the two objects is visible, since this test needs smellymeatpacked and the
    // one above needs it clear. With the meat packed but not taken, loose gets false and
    // meatvpakete gets true; once smellymeat is set, both get false. meatvpakete is one name for
    // all three frames, so it has to exist on each of them.
    e.show(meatvpakete, !e.has(smellymeat) && e.has(smellymeatpacked));
}

// Past the egg: the food is used first, then the knife, and then the toothy key lies there.
void pastTheEgg(Ep45& e) {
    // The flags are tested in the order the items are used, and the first one not set decides the
    // frame. With edaforkyesUsed set and konservniynojUsed not set, the player lands on 158; with
    // both set, on 159. Testing the knife first would send a player who has used nothing to 158,
    // past the food. There are three outcomes, one more than playFromIf can choose between, so
    // this is a function.
    if (!e.has(edaforkyesUsed))
        e.playFrom(156);
    else if (!e.has(konservniynojUsed))
        e.playFrom(158);
    else
        e.playFrom(159);
}

// 112: the egg shows while the bird is not taken, by a flag that no rule sets: it shows on every entry.
//   frame  on entry                                                                                                                                                         then
constexpr SceneRule scenes[] = {
    {109,  {},                                                                                                                                                               stops        },
    {111,  {},                                                                                                                                                               stops        },
    {112,  {hideWhile(birdegg, pticuvzyal)},                                                                                                                                 stops        },
    {136,  {},                                                                                                                                                               stops        },
    {141,  {},                                                                                                                                                               stops        },
    {1080, {},                                                                                                                                                               stops        },
    {110,  {showWhileHeld(handBtn, rukasparolemInv), showWhileHeld(handdBtn, rukabezparolyaInv)},                                                                            stops        },
    {182,  {hideWhile(cat, koshaksteplom), hideWhile(kotBtn, koshaksteplom)},                                                                                                stops        },
    {183,  {offer(koshak, koshaksteplom)},                                                                                                                                   stops        },
    {113,  {showWhileHeld(podushkaInvBtn, podushkaInv)},                                                                                                                     stops        },
    {114,  {offer(zavodnoikluchBtn, zavodnoyclyuch)},                                                                                                                        stops        },
    {184,  {showWhileHeld(kotBtn, koshaksteplomInv)},                                                                                                                        stops        },
    {185,  {offer(pticaskranomBtn, pticaskranom)},                                                                                                                           stops        },
    {137,  {showWhileHeld(protivogazBtn, protivogazInv), hideWhile(ruchkaBtn, protivogazUsed), showWhile(protivogazBtnBtn, protivogazUsed), call(meatAt<smellymeatBtn137>)}, stops        },
    {139,  {call(meatAt<smellymeatBtn139>)},                                                                                                                                 stops        },
    {140,  {call(meatAt<smellymeatBtn140>)},                                                                                                                                 stops        },
    {142,  {offer(smellymeatBtn142, smellymeat)},                                                                                                                            stops        },
    {156,  {showWhileHeld(edaforkyesBtn, edaforkyesInv)},                                                                                                                    stops        },
    {158,  {showWhileHeld(konservniynojBtn, konservniynojInv)},                                                                                                              stops        },
    {159,  {offer(kluchzubastiyBtn, kluchzubastiy)},                                                                                                                         stops        },
    {616,  {},                                                                                                                                                               playFrom(185)},
    {895,  {},                                                                                                                                                               playFrom(137)},
    {1050, {},                                                                                                                                                               playFrom(110)},
    {1084, {},                                                                                                                                                               playFrom(156)},
};
// On 137 one flag swaps two objects. Until protivogazUsed is set, ruchkaBtn is there and its click
// runs the clip from 844 to 895, which returns to 137. Once it is set, ruchkaBtn is hidden and
// protivogazBtnBtn takes the player to 139 instead. The two effects must test the same flag, or
// both ways, or neither, would be open at once.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// The last four rows bring clips back to a still. Using the cat on 184 plays from 566 to 616,
// which goes on to 185, where pticaskranomBtn is offered. ss156 plays from 1051 and halts at 1080
// for a tap; s1080 then plays on to 1084, which returns to 156 with the food still unspent.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// 182 hides both cat and kotBtn under koshaksteplom, the flag 183 offers the cat under. Hiding the
// picture alone would leave a click that still leads to 183. The effects run on entry, so the
// change shows when s183 goes back to 182.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot          key      effects, in order                                                 then
constexpr HotspotRule hotspots[] = {
    {109,  s109,             byName,  {},                                                               playFrom(93)                             },
    {109,  s2_109,           byName,  {},                                                               {playFromIf(rukasparolemUsed, 182, 110)} },
    {110,  handBtn,          byFrame, {useItem(rukasparolemUsed, rukasparolemInv, handBtn)},            playFrom(182)                            },
    {110,  handdBtn,         byFrame, {jumpTo(1025), achieve(ep4hand)},                                 stays                                    },
    {110,  s110,             byName,  {},                                                               playFrom(109)                            },
    {182,  s182,             byName,  {},                                                               playFrom(109)                            },
    {182,  kotBtn,           byFrame, {},                                                               playFrom(183)                            },
    {183,  s183,             byName,  {},                                                               playFrom(182)                            },
    {111,  s111,             byName,  {},                                                               playFrom(93)                             },
    {111,  s2_111,           byName,  {},                                                               playFrom(112)                            },
    {111,  s3_111,           byName,  {},                                                               {playFromIf(podushkaUsed, 114, 113)}     },
    {113,  podushkaInvBtn,   byFrame, {useItem(podushkaUsed, podushkaInv, podushkaInvBtn)},             playFrom(114)                            },
    {113,  s113,             byName,  {},                                                               playFrom(111)                            },
    {114,  s114,             byName,  {},                                                               playFrom(111)                            },
    {112,  s112,             byName,  {},                                                               playFrom(111)                            },
    {112,  withegg,          byFrame, {},                                                               {playFromIf(koshaksteplomUsed, 185, 184)}},
    {112,  s2_112,           byName,  {call(pastTheEgg)},                                               stays                                    },
    {112,  s3_112,           byName,  {},                                                               playFrom(136)                            },
    {184,  kotBtn,           byFrame, {useItem(koshaksteplomUsed, koshaksteplomInv, kotBtn)},           playFrom(566)                            },
    {184,  s184,             byName,  {},                                                               playFrom(112)                            },
    {185,  s185,             byName,  {},                                                               playFrom(112)                            },
    {136,  s136,             byName,  {},                                                               playFrom(112)                            },
    {136,  s2_136,           byName,  {},                                                               playFrom(137)                            },
    {137,  protivogazBtn,    byFrame, {useItem(protivogazUsed, protivogazInv, protivogazBtn)},          playFrom(139)                            },
    {137,  s137,             byName,  {},                                                               playFrom(136)                            },
    {137,  ruchkaBtn,        byFrame, {},                                                               playFrom(844)                            },
    {137,  protivogazBtnBtn, byFrame, {},                                                               playFrom(139)                            },
    {139,  ruchkaBtn,        byFrame, {},                                                               playFrom(140)                            },
    {139,  s139,             byName,  {},                                                               playFrom(112)                            },
    {140,  s140,             byName,  {},                                                               {playFromIf(smellymeatpacked, 142, 141)} },
    {141,  ss141,            byName,  {set(smellymeatpacked)},                                          playFrom(142)                            },
    {142,  s142,             byName,  {},                                                               playFrom(137)                            },
    {156,  edaforkyesBtn,    byFrame, {useItem(edaforkyesUsed, edaforkyesInv, edaforkyesBtn)},          playFrom(158)                            },
    {156,  s156,             byName,  {},                                                               playFrom(112)                            },
    {156,  ss156,            byName,  {},                                                               playFrom(1051)                           },
    {158,  konservniynojBtn, byFrame, {useItem(konservniynojUsed, konservniynojInv, konservniynojBtn)}, playFrom(159)                            },
    {158,  s158,             byName,  {},                                                               playFrom(112)                            },
    {159,  s159,             byName,  {},                                                               playFrom(112)                            },
    {1080, s1080,            byName,  {},                                                               play                                     },
};
// kotBtn and ruchkaBtn each stand on two frames with different results, which is why they are
// keyed byFrame. On 182 kotBtn only opens 183, while on 184 it spends the cat; ruchkaBtn plays the
// clip at 844 from 137 but opens 140 from 139.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// The frames that pastTheEgg jumps to are inside its body, where a check of this table cannot read
// them, so 156, 158 and 159 have to be kept right by hand. Its row ends in stays because the
// function has already made the move. The handdBtn row does likewise: its jump to 1025 is an
// effect, followed by the achievement, and stays adds no second move. The item behind handdBtn is
// not used up there, and 1050 leads back to 110.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// The meat has to be packed before it is offered. s140 goes to 141 while smellymeatpacked is not
// set, and the only click on 141 sets the flag and opens 142; with the flag set, s140 goes to 142
// directly. Leaving 142 enters 137 again, where meatAt shows the bag, or nothing if the meat was
// taken.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// Progress here depends on other areas. podushka, offered on 115 in the first ring, is used on 113
// and opens 114 with zavodnoyclyuch. The meat from 142 is used on 149 in the remote device, which
// opens 155 and the knife, and the knife is what gets the player from 158 to 159. Changing who
// gives or spends one of these items can close the way to kluchzubastiy.
mirlox::rules::Area roomsOff93Area() { return {"episode 4: rooms off 93", scenes, hotspots}; }

}  // namespace ep45
