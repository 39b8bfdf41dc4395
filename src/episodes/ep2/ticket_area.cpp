// Ticket area: the ticket and the gate where it starts the ending, the frost the matches melt, and the hand
// that falls. The ending plays 1290-1573 without a stop; 1574 is the package's finish frame, which stops and
// calls the host's finished.
#include "ep2.h"

namespace ep2 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;

//   frame  on entry                               then
constexpr SceneRule scenes[] = {
    {280, {},                                      stops        },
    {281, {offer(handBtn281, hand)},               stops        },
    {449, {},                                      stops        },
    {451, {},                                      stops        },
    {452, {showWhileHeld(matchesBtn, matchesInv)}, stops        },
    {453, {},                                      stops        },
    {454, {},                                      stops        },
    {455, {},                                      stops        },
    {456, {},                                      stops        },
    {457, {offer(ticketBtn, ticketvzyat)},         stops        },
    {458, {},                                      stops        },
    {459, {},                                      stops        },
    {461, {showWhileHeld(ticketBtn, ticketInv)},   stops        },
    {706, {},                                      playFrom(281)},
    {950, {},                                      playFrom(455)},
};
// ticketBtn is on two frames with different conditions: at 457 it is offered until ticketvzyat is
// set, at 461 it shows only while ticketInv is held. Both frames must keep the object.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// Both jumps end a played stretch. Tapping s2_280 plays from 659 to 706, which lands on 281, where
// the hand is offered; using the matches plays from 891 to 950, which returns to 455. Without
// these rows the timeline would run on past the stretch.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// The single rule for 281 serves both ways in, after the fall and on later visits through 454, so
// the hand is still on offer if the player left without it.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

// s455 leads back to 447 whether or not the corridor's way there is open: the ending can come early.
//   frame  hotspot   key      effects, in order                                       then
constexpr HotspotRule hotspots[] = {
    {280, s280,       byName,  {},                                                     playFrom(454)                   },
    {280, s2_280,     byName,  {set(handfall)},                                        playFrom(659)                   },
    {281, s281,       byName,  {},                                                     playFrom(454)                   },
    {449, s449,       byName,  {},                                                     playFrom(447)                   },
    {449, s2_449,     byName,  {},                                                     playFrom(456)                   },
    {449, s3_449,     byName,  {},                                                     playFrom(459)                   },
    {451, s451,       byName,  {},                                                     playFrom(491)                   },
    {451, s2_451,     byName,  {},                                                     playFrom(452)                   },
    {451, s3_451,     byName,  {},                                                     playFrom(453)                   },
    {452, matchesBtn, byFrame, {set(razmorozhen), hide(matchesInv), hide(matchesBtn)}, playFrom(891)                   },
    {452, s452,       byName,  {},                                                     playFrom(451)                   },
    {453, s453,       byName,  {},                                                     playFrom(451)                   },
    {454, s454,       byName,  {},                                                     playFrom(455)                   },
    {454, s2_454,     byName,  {},                                                     {playFromIf(handfall, 281, 280)}},
    {455, s455,       byName,  {},                                                     playFrom(447)                   },
    {455, s2_455,     byName,  {},                                                     playFrom(491)                   },
    {455, s3_455,     byName,  {},                                                     playFrom(454)                   },
    {456, s456,       byName,  {},                                                     playFrom(449)                   },
    {456, s2_456,     byName,  {},                                                     playFrom(457)                   },
    {457, s457,       byName,  {},                                                     playFrom(456)                   },
    {457, ss457,      byName,  {},                                                     stays                           },
    {458, s458,       byName,  {},                                                     playFrom(459)                   },
    {458, s2_458,     byName,  {},                                                     playFrom(461)                   },
    {459, s459,       byName,  {},                                                     playFrom(449)                   },
    {459, s2_459,     byName,  {},                                                     playFrom(458)                   },
    {461, ticketBtn,  byFrame, {},                                                     playFrom(1290)                  },
    {461, s461,       byName,  {},                                                     playFrom(458)                   },
    {891, s891,       byName,  {},                                                     playFrom(455)                   },
};
// The ticket row at 461 tests no flag, because the entry rule shows ticketBtn only while the
// ticket is held. It also leaves the slot as it is, unlike the matches row at 452, which sets
// razmorozhen and hides both slot and button before it plays on. A tap on ss457 is answered
// without leaving the frame.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// Covers both targets of s2_454: it leads to 280 until handfall is set, and to 281 afterwards. The
// flag is set by s2_280 as the fall starts, so the view before the fall is not offered again by
// that way.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// Pickups are answered elsewhere: ticketBtn at 457 and handBtn281 at 281 go to their handlers in
// pickups(), so they have no row here. This check reads this table alone and would not notice a
// row added for one of them.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// Sixth in the order that content() hands over, after the generator area and before the cart area.
mirlox::rules::Area ticketArea() { return {"ticket area", scenes, hotspots}; }

}  // namespace ep2
