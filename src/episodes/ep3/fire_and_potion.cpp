// The torch and the firefly, the fire lit under the cauldron, the potion of tooth and shell, the vial filled;
// the crowbar on the jaw and the tooth.
#include "ep3.h"

namespace ep3 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

// The second of tooth and shell to go in brews the potion; the first only waits on 443.
void brewWhenBothIn(Ep3& e) {
    // In the two rows of 443 that call this, useItem comes first, so the flag of the item just
    // clicked is already set when it is read here. With the call first, the second item would find
    // its own flag still clear, return early, and both items would be in with no potion. With
    // zubUsed set and rakushkaUsed clear the function returns; with both set, in either order, it
    // goes on.
    if (!e.has(zubUsed) || !e.has(rakushkaUsed)) return;
    // Set ahead of the jump, so the flag already holds for whatever plays from 602. It also turns
    // s445: from now on that hotspot leads to 531, where the vial is used, and no longer to 443.
    e.set(zelyesvareno);
    // The calling rows end in stays, so this jump is the click's one move. The run from 602 ends
    // on 606, whose scene rule sends it to 531, the frame that s445 also picks once the flag is
    // set.
    e.playFrom(602);
}

//   frame  on entry                                                                then
constexpr SceneRule scenes[] = {
    {440, {},                                                                       stops        },
    {443, {showWhileHeld(zubBtn, zubInv), showWhileHeld(rakushkaBtn, rakushkaInv)}, stops        },
    {444, {},                                                                       stops        },
    {445, {},                                                                       stops        },
    {457, {showWhileHeld(lomBtn, lomInv)},                                          stops        },
    {475, {},                                                                       playFrom(446)},
    {497, {},                                                                       stops        },
    {498, {},                                                                       stops        },
    {499, {offer(zubBtn, zub)},                                                     stops        },
    {511, {},                                                                       playFrom(499)},
    {521, {offer(faklBtn, fakel)},                                                  stops        },
    {522, {},                                                                       stops        },
    {523, {offer(svetlyakBtn, svetlyak)},                                           stops        },
    {525, {showWhileHeld(faklBtn, fakelInv)},                                       stops        },
    {531, {showWhileHeld(sklyankaBtn, sklyankaInv)},                                stops        },
    {606, {},                                                                       playFrom(531)},
    {938, {},                                                                       stops        },
    {939, {},                                                                       stops        },
};
// A row's frame and the objects in its effects have to be changed together. One button can serve
// two frames in different roles: faklBtn is offered on 521 for taking the torch and shown on 525,
// while fakelInv is held, for using it. Each of those rows has to pass for its own frame.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// A target need not have a row itself, because the timeline plays on from it to the next rule. 475
// jumps to 446, which has no row here, and the run then stops on 457. That closes a loop: s457
// plays from 457 to 475 and ends up on 457 again.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// All that happens on entering a frame has to go into one row's effect list, as 443 does for its
// two buttons. The check is given this table alone, so it says nothing about a frame that another
// area also claims.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot    key      effects, in order                                                         then
constexpr HotspotRule hotspots[] = {
    {521, s521,        byName,  {},                                                                       playFrom(432)                       },
    {521, s2_521,      byName,  {},                                                                       playFrom(522)                       },
    {522, s522,        byName,  {},                                                                       playFrom(521)                       },
    {522, s2_522,      byName,  {},                                                                       playFrom(523)                       },
    {523, s523,        byName,  {},                                                                       playFrom(522)                       },
    {440, s440,        byName,  {},                                                                       playFrom(444)                       },
    {440, s2_440,      byName,  {},                                                                       playFrom(402)                       },
    {440, s3_440,      byName,  {},                                                                       playFrom(525)                       },
    {440, s4_440,      byName,  {},                                                                       playFrom(938)                       },
    {443, zubBtn,      byFrame, {useItem(zubUsed, zubInv, zubBtn), call(brewWhenBothIn)},                 stays                               },
    {443, rakushkaBtn, byFrame, {useItem(rakushkaUsed, rakushkaInv, rakushkaBtn), call(brewWhenBothIn)},  stays                               },
    {443, s443,        byName,  {},                                                                       playFrom(445)                       },
    {444, s444,        byName,  {},                                                                       playFrom(440)                       },
    {445, s445,        byName,  {},                                                                       {playFromIf(zelyesvareno, 531, 443)}},
    {445, s2_445,      byName,  {},                                                                       playFrom(402)                       },
    {445, s3_445,      byName,  {},                                                                       playFrom(938)                       },
    {525, faklBtn,     byFrame, {useItem(drovagoryat, fakelInv, faklBtn)},                                playFrom(445)                       },
    {525, s525,        byName,  {},                                                                       {playFromIf(drovagoryat, 445, 440)} },
    {531, sklyankaBtn, byFrame, {useItem(sklyankafull, sklyankaInv, sklyankaBtn), show(sklyankafullInv)}, stays                               },
    {531, s531,        byName,  {},                                                                       playFrom(445)                       },
    {938, s938,        byName,  {},                                                                       {playFromIf(drovagoryat, 445, 440)} },
    {938, s2_938,      byName,  {},                                                                       playFrom(939)                       },
    {939, s939,        byName,  {},                                                                       {playFromIf(drovagoryat, 445, 440)} },
    {457, lomBtn,      byFrame, {useItem(lomUsed, lomInv, lomBtn)},                                       playFrom(476)                       },
    {457, s457,        byName,  {},                                                                       play                                },
    {457, s2_457,      byName,  {},                                                                       playFrom(498)                       },
    {497, s497,        byName,  {},                                                                       playFrom(499)                       },
    {497, s2_497,      byName,  {},                                                                       playFrom(498)                       },
    {498, s498,        byName,  {},                                                                       playFrom(395)                       },
    {498, s2_498,      byName,  {},                                                                       {playFromIf(lomUsed, 488, 446)}     },
    {499, s499,        byName,  {},                                                                       playFrom(497)                       },
};
// The rows keyed byFrame are the item buttons, some of which appear on more than one frame: zubBtn
// is offered on 499 and used up on 443. The s-numbered hotspots are keyed byName.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// The first target of playFromIf is taken once the flag is set. s525, s938 and s939 go back to 440
// until drovagoryat is set by the torch on 525, then to 445. s2_498 goes to 446, and so to the
// crowbar's stop on 457, until lomUsed is set; after that it starts at 488 and runs on to 497,
// where the run from 476 also ends.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// Several rows may share a frame as long as they name different objects, as the four on 440 do.
// Where one click needs two outcomes, they go into one row, through playFromIf or a called
// function like brewWhenBothIn.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The tables sit in the unnamed namespace, so this function is how other files reach them. They
// have static storage and outlive the call, whether the Area copies them or merely refers to them;
// tables made as ordinary locals here would not.
mirlox::rules::Area fireAndPotionArea() { return {"fire and potion", scenes, hotspots}; }

}  // namespace ep3
