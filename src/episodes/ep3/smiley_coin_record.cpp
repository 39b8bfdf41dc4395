// The smiley, the coin and the record: each opens the way to the next; the record turns the ways round 289.
#include "ep3.h"

namespace ep3 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry                                then
constexpr SceneRule scenes[] = {
    {215, {},                                       stops        },
    {245, {},                                       stops        },
    {252, {},                                       playFrom(215)},
    {260, {},                                       stops        },
    {261, {showWhileHeld(coinBtn, coinInv)},        stops        },
    {286, {showWhile(smill, smilUsed)},             stops        },
    {287, {showWhileHeld(smileBtn, smilInv)},       stops        },
    {288, {offer(coinBtn, coin)},                   stops        },
    {289, {showWhileHeld(VinylBtn, musicvinylInv)}, stops        },
    {290, {},                                       stops        },
    {291, {offer(musicvinylBtn, musicvinyl)},       stops        },
    {292, {},                                       stops        },
    {297, {},                                       stops        },
};
// coinBtn is live on two frames with two meanings: on 288 it is the coin to take, on 261 the place
// to use it. The smiley has separate objects instead, smilBtn to take and smileBtn to use on 287.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// Of these rows only 252 jumps: the walk that 245 starts with a plain play ends there and goes
// back to 215.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// The rules read different state on purpose. On 288 offer() tests the flag coin, set when the coin
// is taken; on 261 showWhileHeld() tests the slot coinInv. Testing coinUsed on 288 would offer the
// coin again while the player still holds it.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot  key     effects, in order                                   then
constexpr HotspotRule hotspots[] = {
    {260, s260,     byName,  {},                                                 playFrom(230)                         },
    {260, s2_260,   byName,  {},                                                 {playFromIf(coinUsed, 291, 261)}      },
    {261, coinBtn,  byFrame, {useItem(coinUsed, coinInv, coinBtn)},              playFrom(291)                         },
    {261, s261,     byName,  {},                                                 playFrom(260)                         },
    {291, s291,     byName,  {},                                                 playFrom(260)                         },
    {286, s286,     byName,  {},                                                 playFrom(257)                         },
    {286, s2_286,   byName,  {},                                                 {playFromIf(smilUsed, 288, 287)}      },
    {287, smileBtn, byFrame, {useItem(smilUsed, smilInv, smileBtn)},             playFrom(288)                         },
    {287, s287,     byName,  {},                                                 playFrom(286)                         },
    {288, s288,     byName,  {},                                                 playFrom(286)                         },
    {215, s215,     byName,  {},                                                 play                                  },
    {215, s2_215,   byName,  {},                                                 playFrom(238)                         },
    {215, s3_215,   byName,  {},                                                 playFrom(281)                         },
    {245, s245,     byName,  {},                                                 play                                  },
    {245, s2_245,   byName,  {},                                                 play                                  },
    {245, s3_245,   byName,  {},                                                 {playFromIf(musicvinylUsed, 297, 292)}},
    {289, VinylBtn, byFrame, {useItem(musicvinylUsed, musicvinylInv, VinylBtn)}, playFrom(290)                         },
    {289, s289,     byName,  {},                                                 playFrom(292)                         },
    {290, s290,     byName,  {},                                                 playFrom(297)                         },
    {292, s292,     byName,  {},                                                 {playFromIf(musicvinylUsed, 290, 289)}},
    {292, s2_292,   byName,  {},                                                 playFrom(245)                         },
    {297, s297,     byName,  {},                                                 playFrom(245)                         },
    {297, s2_297,   byName,  {},                                                 {playFromIf(musicvinylUsed, 290, 289)}},
    {297, s3_297,   byName,  {},                                                 playFrom(308)                         },
};
// Use buttons have rows only on the frame where the item is placed: smileBtn on 287, coinBtn on
// 261, VinylBtn on 289. Taking the coin on 288 or the record on 291 is left to the handlers in
// pickups.cpp.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// The chain runs through these targets: using the smiley on 287 opens 288 with the coin, using the
// coin on 261 opens 291 with the record, and using the record on 289 opens 290, then 297, the one
// view here that leads on to 308.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// The first visit and later ones share a row. From 260, s2_260 leads to 261 until coinUsed is set
// and to 291 after that, so the player never has to place the coin twice.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// Called fourth in areas(). The smiley itself is picked up outside these tables, by the handler
// for smilBtn; this area starts from the slot smilInv.
mirlox::rules::Area smileyCoinRecordArea() { return {"smiley, coin and record", scenes, hotspots}; }

}  // namespace ep3
