// Guardian and fire area: the fish guardian and the ticket, the teleports, the fire, the mask, the coin
// and the canister.
#include "ep1.h"

namespace ep1 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;
using enum mirlox::Achievement;

// Called by the s2_681 row, whose own outcome is stays, so the move out of 681 comes from here.
// Both branches must therefore move the timeline, or the click would leave the player where they
// are.
void pastTheGuardian(Ep1& e) {
    // fishguardian is set by the two tickettBtn rows, on 682 and 693. Until then play() runs on
    // from 681 to 682, where the ticket can be given. Without it s2_682 and s2_693 only lead
    // round: 682, 693, 701 and back to 682. Giving the ticket plays from 1427 to 1436, which jumps
    // to 702, and later clicks on s2_681 go to 702 directly.
    if (e.has(fishguardian))
        e.playFrom(702);
    else
        e.play();
}

// The way to the fire follows its progress: the spray first, then the whistle, then the coin.
void toTheFire(Ep1& e) {
    // The earliest step is tested first; asking for tarakanutaschen first would send a new player
    // to 726, past the spray. With neither flag set the way leads to 724, with tarakanonfire alone
    // to 726, and with both to 727. Only the whistle on 726 sets tarakanutaschen: used on 724 or
    // 725 it plays a scene that returns to the same view, through 1585 or 1640. The s2_721 row
    // that calls this says stays, so each branch has to jump.
    if (!e.has(tarakanonfire))
        e.playFrom(724);
    else if (!e.has(tarakanutaschen))
        e.playFrom(726);
    else
        e.playFrom(727);
}

//   frame  on entry                                          then
constexpr SceneRule scenes[] = {
    {673,  {},                                                stops        },
    {680,  {},                                                playFrom(250)},
    {681,  {},                                                stops        },
    {682,  {showWhileHeld(tickettBtn, ticketInv)},            stops        },
    {693,  {showWhileHeld(tickettBtn, ticketInv)},            stops        },
    {701,  {},                                                playFrom(682)},
    {702,  {},                                                stops        },
    {703,  {},                                                stops        },
    {704,  {},                                                stops        },
    {705,  {},                                                stops        },
    {712,  {},                                                stops        },
    {719,  {},                                                playFrom(705)},
    {720,  {},                                                stops        },
    {721,  {},                                                stops        },
    {722,  {showWhileHeld(maskaBtn, coinInv)},                stops        },
    {723,  {},                                                stops        },
    {724,  {},                                                stops        },
    {725,  {showWhileHeld(spreyInvBtn, bugspreyInv)},         stops        },
    {726,  {showWhileHeld(svistocksvistockBtn, svistockInv)}, stops        },
    {727,  {hideWhile(coinBtn, coin)},                        stops        },
    {728,  {hideWhile(kanistraBtn, kanistra)},                stops        },
    {1436, {},                                                playFrom(702)},
    {1585, {},                                                playFrom(724)},
    {1640, {},                                                playFrom(725)},
    {1701, {},                                                playFrom(727)},
};
// The rows ask two different questions. showWhileHeld on 722 looks at coinInv, which maskaBtn
// hides once the coin is used, while hideWhile on 727 looks at the flag coin, which stays set.
// Testing the slot on 727 instead would bring coinBtn back after the coin was spent. The canister
// on 728 follows the same pattern with its flag kanistra.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// The last four rows close the scenes that item clicks start, and each must land on a view that
// stops: 1436 on 702, 1585 on 724, 1640 on 725 and 1701 on 727. Without its row such a scene would
// have no jump back to a view in this table.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// Two conditions for one view have to share a row, as a second row for the same frame fails the
// build.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot            key      effects, in order                                                       then
constexpr HotspotRule hotspots[] = {
    {673, s673,                byName,  {},                                                                     play                                },
    {673, s2_673,              byName,  {},                                                                     playFrom(681)                       },
    {681, s681,                byName,  {},                                                                     playFrom(673)                       },
    {681, s2_681,              byName,  {call(pastTheGuardian)},                                                stays                               },
    {682, tickettBtn,          byFrame, {hide(ticketInv), set(fishguardian), cue(shorhsound)},                  playFrom(1427)                      },
    {682, s682,                byName,  {},                                                                     playFrom(681)                       },
    {682, s2_682,              byName,  {},                                                                     play                                },
    {693, tickettBtn,          byFrame, {hide(ticketInv), set(fishguardian), cue(shorhsound)},                  playFrom(1427)                      },
    {693, s693,                byName,  {},                                                                     playFrom(681)                       },
    {693, s2_693,              byName,  {},                                                                     play                                },
    {702, s702,                byName,  {},                                                                     playFrom(681)                       },
    {702, s2_702,              byName,  {},                                                                     play                                },
    {703, s703,                byName,  {},                                                                     playFrom(702)                       },
    {703, s2_703,              byName,  {},                                                                     play                                },
    {704, s704,                byName,  {},                                                                     playFrom(703)                       },
    {704, s2_704,              byName,  {cue(teleportsound)},                                                   play                                },
    {705, s705,                byName,  {},                                                                     play                                },
    {705, s2_705,              byName,  {},                                                                     playFrom(285)                       },
    {705, s3_705,              byName,  {cue(teleportsound)},                                                   playFrom(703)                       },
    {712, s712,                byName,  {},                                                                     play                                },
    {712, s2_712,              byName,  {},                                                                     playFrom(720)                       },
    {720, s720,                byName,  {cue(scripsound)},                                                      play                                },
    {720, s2_720,              byName,  {},                                                                     playFrom(712)                       },
    {721, s721,                byName,  {cue(scripsound)},                                                      playFrom(720)                       },
    {721, s2_721,              byName,  {cue(scripsound), call(toTheFire)},                                     stays                               },
    {721, s3_721,              byName,  {},                                                                     {playFromIf(golovarobota, 728, 722)}},
    {722, maskaBtn,            byFrame, {hide(coinInv), set(golovarobota), cue(shorhsound)},                    playFrom(728)                       },
    {722, s722,                byName,  {},                                                                     playFrom(721)                       },
    {722, s2_722,              byName,  {},                                                                     play                                },
    {723, s723,                byName,  {},                                                                     playFrom(722)                       },
    {724, svistocksvistockBtn, byFrame, {cue(shorhsound)},                                                      playFrom(1531)                      },
    {724, s724,                byName,  {},                                                                     playFrom(721)                       },
    {724, s2_724,              byName,  {},                                                                     playFrom(725)                       },
    {725, spreyBtn,            byFrame, {set(tarakanonfire), cue(shorhsound)},                                  playFrom(726)                       },
    {725, svistocksvistockBtn, byFrame, {cue(shorhsound)},                                                      playFrom(1586)                      },
    {725, s725,                byName,  {cue(scripsound)},                                                      playFrom(721)                       },
    {726, svistocksvistockBtn, byFrame, {set(tarakanutaschen), cue(shorhsound)},                                playFrom(1641)                      },
    {726, s726,                byName,  {cue(scripsound)},                                                      playFrom(721)                       },
    {727, s727,                byName,  {cue(scripsound)},                                                      playFrom(721)                       },
    {727, coinBtn,             byFrame, {set(coin), show(coinInv), hide(coinBtn), cue(shorhsound)},             stays                               },
    {728, s728,                byName,  {},                                                                     playFrom(721)                       },
    {728, kanistraBtn,         byFrame, {set(kanistra), show(kanistraInv), hide(kanistraBtn), cue(shorhsound)}, stays                               },
};
// svistocksvistockBtn is wired on 724, 725 and 726, and it has to be present on all three. Moving
// a row to another frame means checking that its hotspot is there too.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// The check is against the whole timeline, not this area's rows, so leaving the area is allowed:
// s2_705 jumps to 285, and the scene rule on 680 jumps to 250, which the cockroach area handles.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// The same hotspot may repeat on different frames with different effects, as tickettBtn does on
// 682 and 693 with equal ones; keep that pair in step. Where the outcome depends on progress, one
// row decides: s3_721 leads to 722 until maskaBtn sets golovarobota, then to 728 and the canister.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

// The train comes past the barrier on its own frame 195, while the player waits at the fish guardian.
constexpr NestedClipRule clips[] = {
    {Symbol182_238, 240, 195, {call(checktrain)}},
};

}  // namespace

// Defined outside the unnamed namespace because ep1.h declares it, while the clip rule above calls
// it by name. It tests and sets no flag, so every firing of that rule asks for the achievement
// again, and the story's progress is untouched.
void checktrain(Ep1& e) { e.achieve(ep1train); }

// The returned span only points at the table, which must therefore stay a constant with static
// storage; a local array would be gone once the call returned. content() takes this list beside
// the areas, not inside one, so a further clip rule goes into the same table.
std::span<const NestedClipRule> nestedClips() { return clips; }

// content() places this area seventh, just before the ending. Inside it, 721 is where the two
// branches meet: s2_721 leads to the fire and its coin, and s3_721 to the mask that takes the coin
// and then to the canister. The flags set in one branch are what open the next step, so a change
// to one row's set should be followed through the rules that read it.
mirlox::rules::Area guardianAndFireArea() { return {"guardian and fire area", scenes, hotspots}; }

}  // namespace ep1
