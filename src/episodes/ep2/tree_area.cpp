// Tree area: the lock and the head, the tree and its seed, the professor and the eye, the scanner, the cat,
// the umbrella and the cart.
#include "ep2.h"

namespace ep2 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

// The professor: the seed head once the seed is planted, the cloud target only with the seed head and the
// cloud held.
void professor(Ep2& e) {
    // The row for frame 271 runs this on entry, so both buttons are worked out afresh from the
    // state at that moment. The flag seedhead is set by the seed1Btn row on 272, which stays
    // there; the change therefore shows here once s272 has led back to 271.
    e.show(seedheadBtn, e.has(seedhead));
    // This reads back the button set just above, so the two statements must keep their order;
    // swapped, the target would follow the state left from the visit before. With the seed planted
    // and the cloud held, the target shows; with either one lacking, it does not. The click on
    // tuchaaBtn hides tuchaInv but not the button itself, so it is this test that takes the target
    // away on a later entry.
    e.show(tuchaaBtn, e.shown(seedheadBtn) && e.shown(tuchaInv));
}

//   frame  on entry                                                      then
constexpr SceneRule scenes[] = {
    {170, {offer(zontikBtn, zontik)},                                     stops        },
    {261, {},                                                             stops        },
    {262, {},                                                             stops        },
    {263, {showWhileHeld(keeeyBtn, keyInv)},                              stops        },
    {264, {offer(HeaadBtn, heaaad)},                                      stops        },
    {265, {},                                                             stops        },
    {266, {},                                                             stops        },
    {267, {},                                                             stops        },
    {268, {showWhileHeld(heaadBtn, heaaadInv)},                           stops        },
    {269, {},                                                             stops        },
    {270, {offer(seedBtn, seed)},                                         stops        },
    {271, {call(professor)},                                              stops        },
    {272, {showWhileHeld(seed1Btn, seedInv), showWhile(seed1, seedhead)}, stops        },
    {273, {offer(eye1Btn, eyee)},                                         stops        },
    {274, {},                                                             stops        },
    {275, {showWhileHeld(eyeeBtn, eyeInv)},                               stops        },
    {276, {},                                                             stops        },
    {277, {},                                                             stops        },
    {278, {showWhileHeld(anotherbirdBtn, anotherbirdInv)},                stops        },
    {279, {},                                                             stops        },
    {488, {offer(telejkaBtn, telejka)},                                   stops        },
    {490, {},                                                             stops        },
    {542, {},                                                             playFrom(273)},
    {601, {},                                                             playFrom(497)},
    {653, {},                                                             playFrom(270)},
};
// The table must stay constexpr for this check to run while compiling. professor is an ordinary
// function that cannot be evaluated then, so keep by hand the rule that seedheadBtn, which no row
// names, belongs to 271. Watch the spelling when adding rows: HeaadBtn on 264 is the head to pick
// up, while heaadBtn on 268 is the mound where it is used, and the two are different objects.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// Three rows send playback on instead of stopping it, and they close the animations that the
// hotspots start. The cloud click jumps to 543, the rule on 601 leads to 497, and from there
// either s497 or the rule on 542 leads to 273. After the head is set, s269 jumps to 602, and s602
// or the rule on 653 leads to 270. Moving one of these frames means moving the jumps that rely on
// it.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// Whatever a frame needs on entry has to share one row, as on 272, where the target for the seed
// and the planted seed are both handled. A second row for 272 would stop the build.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot       key      effects, in order                                           then
constexpr HotspotRule hotspots[] = {
    {261, s261,           byName,  {},                                                         playFrom(262)                         },
    {261, s2_261,         byName,  {},                                                         playFrom(250)                         },
    {261, s3_261,         byName,  {},                                                         playFrom(265)                         },
    {261, s4_261,         byName,  {},                                                         playFrom(488)                         },
    {262, s262,           byName,  {},                                                         playFrom(261)                         },
    {262, s2_262,         byName,  {},                                                         {playFromIf(keyispolzovan, 264, 263)} },
    {263, keeeyBtn,       byFrame, {useItem(keyispolzovan, keyInv, keeeyBtn)},                 playFrom(264)                         },
    {263, s263,           byName,  {},                                                         playFrom(262)                         },
    {264, s264,           byName,  {},                                                         playFrom(262)                         },
    {265, s265,           byName,  {},                                                         playFrom(261)                         },
    {265, s2_265,         byName,  {},                                                         playFrom(266)                         },
    {265, s3_265,         byName,  {},                                                         {playFromIf(eyescannerused, 276, 274)}},
    {266, s266,           byName,  {},                                                         playFrom(265)                         },
    {266, s2_266,         byName,  {},                                                         {playFromIf(derevoviroslo, 270, 267)} },
    {266, s3_266,         byName,  {},                                                         {playFromIf(professorViros, 273, 271)}},
    {267, s267,           byName,  {},                                                         playFrom(266)                         },
    {267, s2_267,         byName,  {},                                                         playFrom(268)                         },
    {268, heaadBtn,       byFrame, {useItem(derevoviroslo, heaaadInv, heaadBtn)},              playFrom(269)                         },
    {268, s268,           byName,  {},                                                         playFrom(267)                         },
    {269, s269,           byName,  {},                                                         playFrom(602)                         },
    {270, s270,           byName,  {},                                                         playFrom(266)                         },
    {271, tuchaaBtn,      byFrame, {set(professorViros), hide(tuchaInv), cue(shorhsound)},     playFrom(543)                         },
    {271, s271,           byName,  {},                                                         playFrom(266)                         },
    {271, s2_271,         byName,  {},                                                         playFrom(271)                         },
    {272, seed1Btn,       byFrame, {useItem(seedhead, seedInv, seed1Btn), show(seed1)},        stays                                 },
    {272, s272,           byName,  {},                                                         playFrom(271)                         },
    {273, s273,           byName,  {},                                                         playFrom(266)                         },
    {274, s274,           byName,  {},                                                         playFrom(265)                         },
    {274, s2_274,         byName,  {},                                                         playFrom(275)                         },
    {275, eyeeBtn,        byFrame, {set(eyescannerused), hide(eyeInv), hide(eyeeBtn)},         stays                                 },
    {275, s275,           byName,  {},                                                         {playFromIf(eyescannerused, 276, 274)}},
    {276, s276,           byName,  {},                                                         playFrom(265)                         },
    {276, s2_276,         byName,  {},                                                         {playFromIf(catfeed, 279, 276)}       },
    {277, s277,           byName,  {},                                                         playFrom(276)                         },
    {277, s2_277,         byName,  {},                                                         playFrom(278)                         },
    {278, anotherbirdBtn, byFrame, {set(catfeed), hide(anotherbirdInv), hide(anotherbirdBtn)}, playFrom(279)                         },
    {278, s278,           byName,  {},                                                         playFrom(277)                         },
    {279, s279,           byName,  {},                                                         playFrom(276)                         },
    {279, s2_279,         byName,  {},                                                         playFrom(490)                         },
    {490, s490,           byName,  {},                                                         playFrom(170)                         },
    {490, s2_490,         byName,  {},                                                         playFrom(279)                         },
    {170, s170,           byName,  {},                                                         playFrom(490)                         },
    {488, s488,           byName,  {},                                                         playFrom(261)                         },
    {497, s497,           byName,  {},                                                         playFrom(273)                         },
    {602, s602,           byName,  {},                                                         playFrom(270)                         },
};
// In this table the item targets are keyed byFrame and the s-named hotspots byName; a new row
// should follow the same split. The targets also depend on the scene rules above: heaadBtn is
// wired on 268 at all times, but it shows there while heaaadInv is held, so the two tables have to
// name the same object on the same frame.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// playFromIf takes the first frame when its flag is set and the second when it is not: s2_262
// leads to the padlock on 263 until keyispolzovan is set, then straight to 264. A jump to the
// frame already shown plays on to the next stop. That is how s2_271 reaches the seed bed on 272,
// and how s2_276 reaches 277 while catfeed is unset; once it is set, the same click goes to 279.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// Because a click may match one row at most, a choice that depends on progress belongs inside a
// row and not in a second one. Both s3_265 and s275 test eyescannerused this way: before the eye
// is used they lead to 274, afterwards to 276. The row for eyeeBtn sets that flag and stays on
// 275, so the player moves on with the next click on s275.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The tables and professor have internal linkage, so this function is the way by which the rest of
// the program gets them. Both arrays have static storage duration, so an Area that refers to them
// instead of copying them stays valid after the return. Keep them at namespace scope for that
// reason; as plain locals of this function they would be gone by then.
mirlox::rules::Area treeArea() { return {"tree area", scenes, hotspots}; }

}  // namespace ep2
