// Canister area: the two canister views, the boards, the device with three sockets, the cockroach's catch.
#include "ep1.h"

namespace ep1 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

// Runs on entry to frame 302. The lomBtn row on 301 sets doskislomani and plays on to it, s300
// picks it once that flag is set, and s2_303 comes back to it from further on. doskiBtn has no row
// in the hotspot table, so it is connected here.
void offerBrokenBoards(Ep1& e) {
    // Visibility asks doskisobrani, while the next line asks doski. No row of this area sets
    // either flag, so a change to how the boards are picked up has to take both into account.
    e.show(doskiBtn, !e.has(doskisobrani));
    // Attaching is skipped once doski is set, whatever the line above decided about showing the
    // button.
    if (!e.has(doski)) e.attach(doskiBtn);
}

// The device takes its sockets in a fixed order: key, head, thread; then the ticket.
void toTheNextSocket(Ep1& e) {
    // The first clear flag decides, and the later ones are not looked at: with keyispol set and
    // headispol clear the playhead goes to 580, whatever nitkaispol says. The socket rows move on
    // in the same order, since keyBtn plays from 574 to 580, headBtn from 580 to 588 and nitkaBtn
    // from 588 to 592. This function is for coming back through s3_341 after leaving part way.
    // That row ends in stays, so every branch here has to jump.
    if (!e.has(keyispol))
        e.playFrom(574);
    else if (!e.has(headispol))
        e.playFrom(580);
    else if (!e.has(nitkaispol))
        e.playFrom(588);
    else
        e.playFrom(592);
}

//   frame  on entry                                   then
constexpr SceneRule scenes[] = {
    {264,  {showWhileHeld(bankaaaaBtn, bankaInv)},     stops        },
    {265,  {},                                         stops        },
    {277,  {showWhileHeld(kanistraaBtn, kanistraInv)}, stops        },
    {284,  {},                                         playFrom(210)},
    {292,  {},                                         stops        },
    {299,  {},                                         playFrom(277)},
    {300,  {hideWhile(dooooski, doskislomani)},        stops        },
    {301,  {showWhile(lomBtn, lom)},                   stops        },
    {302,  {call(offerBrokenBoards)},                  stops        },
    {303,  {},                                         stops        },
    {341,  {},                                         stops        },
    {348,  {},                                         playFrom(303)},
    {356,  {},                                         stops        },
    {363,  {},                                         playFrom(341)},
    {574,  {showWhileHeld(keyBtn, keyInv)},            stops        },
    {580,  {showWhileHeld(headBtn, headInv)},          stops        },
    {588,  {showWhileHeld(nitkaBtn, nitkaInv)},        stops        },
    {592,  {hideWhile(ticketBtn, ticket)},             stops        },
    {1240, {showWhileHeld(kanistraaBtn, kanistraInv)}, stops        },
    {1244, {},                                         playFrom(277)},
    {1470, {},                                         playFrom(264)},
    {1513, {},                                         playFrom(265)},
};
// The rows with playFrom close strips of walking: s292 plays 293 to 299 and is sent back to 277,
// and s341 plays 342 to 348 and is sent back to 303. 277 and 1240 carry the same entry effect
// because the canister can be used from either view.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// Two strips lie side by side: tartrigger plays 1437 to 1470 and returns to 264, while the catch
// plays 1471 to 1513 and ends on 265. Moving that border by one frame would send the catch back to
// 264.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// A second row for a frame could say stops where the first says playFrom, so further entry effects
// belong in the cell of the row already there.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

// The canister starts the ending; its slot stays shown.
//   frame  hotspot      key      effects, in order                                                                      then
constexpr HotspotRule hotspots[] = {
    {277,  kanistraaBtn, byFrame, {clear(kanistra), set(kanistraispol)},                                                 playFrom(1704)                      },
    {277,  s277,         byName,  {},                                                                                    play                                },
    {277,  s2_277,       byName,  {},                                                                                    playFrom(285)                       },
    {277,  s3_277,       byName,  {},                                                                                    playFrom(1233)                      },
    {1240, kanistraaBtn, byFrame, {clear(kanistra), set(kanistraispol)},                                                 playFrom(1704)                      },
    {1240, s1_1240,      byName,  {},                                                                                    playFrom(278)                       },
    {1240, s2_1240,      byName,  {},                                                                                    playFrom(285)                       },
    {1240, s3_1240,      byName,  {cue(dialogsound)},                                                                    play                                },
    {292,  s292,         byName,  {},                                                                                    play                                },
    {292,  s2_292,       byName,  {},                                                                                    playFrom(285)                       },
    {292,  s3_292,       byName,  {},                                                                                    playFrom(300)                       },
    {300,  s300,         byName,  {},                                                                                    {playFromIf(doskislomani, 302, 301)}},
    {300,  s2_300,       byName,  {},                                                                                    playFrom(292)                       },
    {301,  lomBtn,       byFrame, {set(doskislomani), cue(shorhsound)},                                                  play                                },
    {301,  s301,         byName,  {},                                                                                    playFrom(300)                       },
    {302,  s302,         byName,  {},                                                                                    playFrom(300)                       },
    {302,  s2_302,       byName,  {cue(scripsound)},                                                                     play                                },
    {303,  s303,         byName,  {},                                                                                    playFrom(544)                       },
    {303,  s2_303,       byName,  {cue(scripsound)},                                                                     playFrom(302)                       },
    {303,  s3_303,       byName,  {},                                                                                    playFrom(334)                       },
    {341,  s341,         byName,  {},                                                                                    play                                },
    {341,  s2_341,       byName,  {},                                                                                    playFrom(349)                       },
    {341,  s3_341,       byName,  {call(toTheNextSocket)},                                                               stays                               },
    {356,  s356,         byName,  {},                                                                                    play                                },
    {356,  s2_356,       byName,  {},                                                                                    {playFromIf(tarakan, 265, 264)}     },
    {264,  bankaaaaBtn,  byFrame, {hide(bankaInv), show(tarakan1Inv), hide(tarakananim), set(tarakan), cue(shorhsound)}, playFrom(1471)                      },
    {264,  s264,         byName,  {},                                                                                    playFrom(356)                       },
    {264,  tartrigger,   byFrame, {cue(shorhsound)},                                                                     playFrom(1437)                      },
    {265,  s265,         byName,  {},                                                                                    playFrom(356)                       },
    {574,  keyBtn,       byFrame, {hide(keyInv), hide(keyBtn), set(keyispol), cue(screjetsound)},                        play                                },
    {574,  s574,         byName,  {},                                                                                    playFrom(341)                       },
    {580,  headBtn,      byFrame, {useItem(headispol, headInv, headBtn)},                                                play                                },
    {580,  s580,         byName,  {},                                                                                    playFrom(341)                       },
    {588,  nitkaBtn,     byFrame, {useItem(nitkaispol, nitkaInv, nitkaBtn)},                                             play                                },
    {588,  s588,         byName,  {},                                                                                    playFrom(341)                       },
    {592,  s592,         byName,  {},                                                                                    playFrom(341)                       },
    {592,  ticketBtn,    byFrame, {set(ticket), show(ticketInv), hide(ticketBtn), cue(shorhsound)},                      stays                               },
};
// Item rows record the step in a flag before they move on, because later choices read it. Catching
// the cockroach sets tarakan, so s2_356 then leads to 265 and no longer to 264, where the catch
// would be offered again.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// The check works on table cells. The targets 574, 580, 588 and 592 in toTheNextSocket are written
// in a function body, so if a socket's frame moves, change them there as well as in both tables.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// The same hotspot may have rows on different frames: kanistraaBtn answers on 277 and on 1240.
// Those two rows have the same effects and target, so change them together.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// Hands out this area's name, scene rules and hotspot rules, in that order. The tables are
// constants at namespace scope, so they last for the whole run.
mirlox::rules::Area canisterArea() { return {"canister area", scenes, hotspots}; }

}  // namespace ep1
