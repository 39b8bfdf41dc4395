// Area beyond the rope: the chains of views, the box and the head, the talker and the boards, the spray,
// the water, the insects and the valve.
#include "ep1.h"

namespace ep1 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;
using enum mirlox::Achievement;

// The talker: the boards go on his face once used, which uncovers the key until it is taken.
void talkerScene(Ep1& e) {
    // The button for using the boards follows the inventory slot rather than a flag, so it is
    // offered only while doskiInv is on show. Like the lines below, it is worked out afresh on
    // entry to frame 267, so a return visit gives the right picture whichever steps were done
    // before.
    e.show(doskaaBtn, e.shown(doskiInv));
    // This keeps the board in place on later visits. On the visit where the boards are used, entry
    // has already happened and the doskaaBtn row ends in stays, so that row has to show
    // doskaonface, keyBtn and haand and hide talk itself. A change to the picture here needs the
    // same change in that row.
    e.show(doskaonface, e.has(doskiispol));
    // talk and doskaonface test one flag with opposite answers, so after entry exactly one of them
    // is shown: talk while doskiispol is clear, doskaonface once it is set.
    e.show(talk, !e.has(doskiispol));
    // This reads back the visibility set two lines up, so it must stay below that line. Moved
    // above it, haand would follow whatever was left over from before this entry.
    e.show(haand, e.shown(doskaonface));
    // Both conditions are needed. With doskiispol clear the key stays hidden; with doskiispol set
    // and key clear it is shown; with both set it is hidden again, so a key already taken is not
    // offered a second time.
    e.show(keyBtn, e.shown(doskaonface) && !e.has(key));
    // The test looks at key alone and not at the board, so on a first visit keyBtn is attached
    // while it is still hidden. That matters because the doskaaBtn row shows it later in the same
    // visit without entering the frame again, and keyBtn has no row in the hotspot table below.
    // Tied to doskiispol as well, this would leave the key in view but not attached until the next
    // entry.
    if (!e.has(key)) e.attach(keyBtn);
}

// Runs on entry to frame 269 and picks between two pictures by the flag bugsprey: the spray still
// to be taken, or already carried. The hotspot table has only s269 for this frame, so the spray's
// own button is connected here and not by a row. The same flag decides on frame 506 whether
// spreyBtn is shown, which is what lets the player use the spray on the insects.
void offerSpray(Ep1& e) {
    // The flag is the test, not the inventory slot, so the slot can be put right from it in the
    // other branch.
    if (!e.has(bugsprey)) {
        // This branch leaves the button's visibility as it finds it; only the other branch changes
        // that.
        e.attach(bugspreyBtn);
    } else {
        // Needed for return visits: s3_492 leads to 268 and s2_268 plays on to 269, so the player
        // can come back after taking the spray. Without this line nothing here would take the
        // button away.
        e.hide(bugspreyBtn);
        // Showing the slot again on a later entry gives the same result, so this needs no check of
        // whether it is already on show.
        e.show(bugspreyInv);
    }
}

// The insects block the way until the spray has killed them.
void pastTheInsects(Ep1& e) {
    // The s505 row ends in stays, so the movement comes from here alone and both branches must
    // move the playhead. While bugskilled is clear, play runs from 505 to 506 and stops in front
    // of the insects. There the spreyBtn row sets bugskilled and plays on to 507, so from then on
    // a click on 505 skips 506 and goes straight to 507.
    if (e.has(bugskilled))
        e.playFrom(507);
    else
        e.play();
}

//   frame  on entry                                                                         then
constexpr SceneRule scenes[] = {
    {266, {},                                                                                stops        },
    {267, {call(talkerScene)},                                                               stops        },
    {268, {},                                                                                stops        },
    {269, {call(offerSpray)},                                                                stops        },
    {403, {},                                                                                stops        },
    {404, {},                                                                                stops        },
    {411, {},                                                                                stops        },
    {418, {},                                                                                playFrom(404)},
    {426, {},                                                                                stops        },
    {433, {},                                                                                playFrom(411)},
    {441, {},                                                                                stops        },
    {448, {},                                                                                playFrom(426)},
    {456, {},                                                                                stops        },
    {463, {},                                                                                playFrom(404)},
    {464, {},                                                                                stops        },
    {465, {},                                                                                stops        },
    {466, {},                                                                                stops        },
    {467, {},                                                                                stops        },
    {468, {},                                                                                stops        },
    {469, {},                                                                                stops        },
    {470, {},                                                                                stops        },
    {477, {},                                                                                stops        },
    {484, {},                                                                                playFrom(470)},
    {492, {},                                                                                stops        },
    {499, {},                                                                                playFrom(470)},
    {500, {},                                                                                stops        },
    {501, {},                                                                                stops        },
    {502, {call([](Ep1& e) { e.show(bankaaaaBtn, e.shown(bankaInv) && !e.has(rostook)); })}, stops        },
    {504, {},                                                                                stops        },
    {505, {},                                                                                stops        },
    {506, {showWhile(spreyBtn, bugsprey)},                                                   stops        },
    {507, {offer(ventilBtn, ventil)},                                                        stops        },
    {511, {hideWhile(HeadBtn, head), hideWhile(heaad, head)},                                stops        },
    {544, {showWhile(veeentil, ventilispol), showWhileHeld(VentilBtn, ventilInv)},           stops        },
    {554, {},                                                                                stops        },
    {777, {},                                                                                playFrom(506)},
};
// A row with stops is a view that waits for a click, and a row with playFrom closes a strip of
// walking. From 404, s2_404 plays up to 411 and stops; from 411, s411 plays 412 to 418, whose rule
// jumps back to 404. In the same way s506 starts at 732, and 777 returns to 506. Without the rule
// on 418, the walk back would run on through 419 to 426, which is the walk forward.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// Each jump in this table lands on a frame that has a stops row in the same table, for example 433
// on 411 and 499 on 470, so a walk ends in a view and jumps cannot chase each other in a loop. The
// check's message speaks only of leaving the timeline, so keep to this when adding a row.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// With one row to a frame, several entry effects share one cell. On 544 veeentil follows the flag
// ventilispol, while VentilBtn follows the slot ventilInv. Both are needed, because s3_465 comes
// to 544 only while the flag is clear, but s303 in the canister area jumps there whatever the flag
// says. On that road a valve fitted earlier must already be in view, and the veeentil row then
// plays on to 554.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot    key      effects, in order                                                                                                          then
constexpr HotspotRule hotspots[] = {
    {403, s403,        byName,  {cue(dialogsound)},                                                                                                        play                               },
    {403, s2_403,      byName,  {},                                                                                                                        playFrom(250)                      },
    {404, s404,        byName,  {},                                                                                                                        playFrom(403)                      },
    {404, s2_404,      byName,  {},                                                                                                                        play                               },
    {404, s3_404,      byName,  {},                                                                                                                        playFrom(449)                      },
    {411, s411,        byName,  {},                                                                                                                        play                               },
    {411, s2_411,      byName,  {},                                                                                                                        playFrom(419)                      },
    {411, s3_411,      byName,  {},                                                                                                                        {playFromIf(brokenbox, 511, 266)}  },
    {426, s426,        byName,  {},                                                                                                                        play                               },
    {426, s2_426,      byName,  {},                                                                                                                        playFrom(434)                      },
    {441, s441,        byName,  {},                                                                                                                        play                               },
    {441, s2_441,      byName,  {},                                                                                                                        playFrom(267)                      },
    {266, lomBtn,      byFrame, {set(brokenbox), cue(shorhsound)},                                                                                         playFrom(511)                      },
    {266, s266,        byName,  {},                                                                                                                        playFrom(411)                      },
    {267, doskaaBtn,   byFrame, {useItem(doskiispol, doskiInv, doskaaBtn), show(doskaonface), show(keyBtn), show(haand), hide(talk), achieve(ep1perfect)}, stays                              },
    {267, s267,        byName,  {},                                                                                                                        playFrom(441)                      },
    {511, HeadBtn,     byFrame, {set(head), show(headInv), hide(HeadBtn), hide(heaad), cue(shorhsound)},                                                   stays                              },
    {511, s511,        byName,  {},                                                                                                                        playFrom(411)                      },
    {456, s456,        byName,  {},                                                                                                                        play                               },
    {456, s2_456,      byName,  {cue(scripsound)},                                                                                                         playFrom(464)                      },
    {464, s464,        byName,  {cue(scripsound)},                                                                                                         play                               },
    {464, s2_464,      byName,  {cue(scripsound)},                                                                                                         playFrom(456)                      },
    {465, s465,        byName,  {cue(scripsound)},                                                                                                         playFrom(464)                      },
    {465, s2_465,      byName,  {cue(scripsound)},                                                                                                         play                               },
    {465, s3_465,      byName,  {},                                                                                                                        {playFromIf(ventilispol, 554, 544)}},
    {466, s466,        byName,  {cue(scripsound)},                                                                                                         playFrom(465)                      },
    {466, s2_466,      byName,  {cue(scripsound)},                                                                                                         playFrom(504)                      },
    {466, s3_466,      byName,  {},                                                                                                                        playFrom(500)                      },
    {466, s4_466,      byName,  {},                                                                                                                        play                               },
    {467, s467,        byName,  {},                                                                                                                        playFrom(466)                      },
    {467, s2_467,      byName,  {cue(scripsound)},                                                                                                         play                               },
    {468, s468,        byName,  {cue(scripsound)},                                                                                                         playFrom(467)                      },
    {468, s2_468,      byName,  {},                                                                                                                        play                               },
    {469, s469,        byName,  {},                                                                                                                        playFrom(468)                      },
    {469, s2_469,      byName,  {},                                                                                                                        play                               },
    {470, s470,        byName,  {},                                                                                                                        playFrom(469)                      },
    {470, s2_470,      byName,  {},                                                                                                                        playFrom(485)                      },
    {470, s3_470,      byName,  {},                                                                                                                        play                               },
    {477, s477,        byName,  {},                                                                                                                        playFrom(469)                      },
    {477, s2_477,      byName,  {},                                                                                                                        play                               },
    {492, s492,        byName,  {},                                                                                                                        play                               },
    {492, s2_492,      byName,  {},                                                                                                                        playFrom(469)                      },
    {492, s3_492,      byName,  {},                                                                                                                        playFrom(268)                      },
    {268, s268,        byName,  {},                                                                                                                        playFrom(492)                      },
    {268, s2_268,      byName,  {cue(scripsound)},                                                                                                         play                               },
    {269, s269,        byName,  {},                                                                                                                        playFrom(492)                      },
    {500, s500,        byName,  {},                                                                                                                        playFrom(466)                      },
    {500, s2_500,      byName,  {},                                                                                                                        play                               },
    {501, s501,        byName,  {},                                                                                                                        playFrom(500)                      },
    {501, s2_501,      byName,  {cue(scriipsound)},                                                                                                        play                               },
    {502, bankaaaaBtn, byFrame, {hide(bankaInv), show(bankasvodoiInv), hide(bankaaaaBtn), set(bankasvodoi)},                                               stays                              },
    {502, s502,        byName,  {},                                                                                                                        playFrom(500)                      },
    {502, s2_502,      byName,  {cue(scriipsound)},                                                                                                        playFrom(501)                      },
    {504, s504,        byName,  {cue(scripsound)},                                                                                                         playFrom(466)                      },
    {504, s2_504,      byName,  {},                                                                                                                        play                               },
    {505, s505,        byName,  {call(pastTheInsects)},                                                                                                    stays                              },
    {505, s2_505,      byName,  {},                                                                                                                        playFrom(504)                      },
    {506, spreyBtn,    byFrame, {set(bugskilled), cue(shorhsound)},                                                                                        play                               },
    {506, s506,        byName,  {},                                                                                                                        playFrom(732)                      },
    {506, s2_506,      byName,  {},                                                                                                                        playFrom(504)                      },
    {507, s507,        byName,  {},                                                                                                                        playFrom(504)                      },
    {544, VentilBtn,   byFrame, {hide(ventilInv), show(veeentil), hide(VentilBtn), set(ventilispol), cue(scriipsound)},                                    play                               },
    {544, s544,        byName,  {},                                                                                                                        playFrom(465)                      },
    {544, veeentil,    byFrame, {},                                                                                                                        play                               },
    {554, s554,        byName,  {},                                                                                                                        playFrom(465)                      },
    {554, s2_554,      byName,  {},                                                                                                                        playFrom(508)                      },
};
// In these rows a hotspot with its frame number in its name is keyed byName, and the others are
// keyed byFrame. lomBtn shows why the frame matters: it is clicked on 266 here and on 301 in the
// canister area, with different effects. Names that differ only in case are different objects:
// ventilBtn is offered on 507, while VentilBtn on 544 fits the valve.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// playFromIf takes the flag, the target when it is set and the target when it is clear. s3_411
// goes to 266 at first; lomBtn there sets brokenbox and jumps to 511, and from then on s3_411 goes
// to 511 as well. Targets may belong to other areas: 250 and 508 have no scene row here. The jump
// to 507 in pastTheInsects stands in a function body and not in a table cell, so keep it in step
// by hand.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// A click whose result depends on the state still gets one row, with playFromIf or a called
// function making the choice. A row that ends in stays does not enter its frame again, so its
// effects must leave the same picture as the next entry would. On 502 the row hides both bankaInv
// and bankaaaaBtn, and the scene rule, which asks whether bankaInv is shown, then agrees. On 511
// the flag head does the same for HeadBtn and heaad.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The fields go in the order name, scene rules, hotspot rules. This is the one function here
// visible outside the file: the tables and helpers sit in an unnamed namespace, so the canister
// area can use the names scenes and hotspots too. The tables are constants at namespace scope and
// last as long as the program, so they outlive an Area that refers to them.
mirlox::rules::Area beyondTheRopeArea() { return {"area beyond the rope", scenes, hotspots}; }

}  // namespace ep1
