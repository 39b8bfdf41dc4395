// The head, the pepper and the ladder: the gloves take the pepper, the pepper wakes the fire head.
#include "ep3.h"

namespace ep3 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry                                                                  then
constexpr SceneRule scenes[] = {
    {200,  {},                                                                        stops        },
    {230,  {},                                                                        stops        },
    {237,  {},                                                                        playFrom(200)},
    {253,  {},                                                                        stops        },
    {254,  {},                                                                        stops        },
    {255,  {showWhileHeld(perchatkiBtn, perchatkiInv), hideWhile(pepperBtn, pepper)}, stops        },
    {256,  {},                                                                        stops        },
    {257,  {hideWhile(headd, fireHead)},                                              stops        },
    {258,  {showWhileHeld(pepperBtn, pepperInv)},                                     stops        },
    {259,  {offer(fireHeadBtn, fireHead)},                                            stops        },
    {262,  {},                                                                        stops        },
    {269,  {},                                                                        stops        },
    {276,  {},                                                                        playFrom(262)},
    {277,  {offer(rastnlstnicaBtn, rastnlstnica)},                                    stops        },
    {296,  {offer(kostBtn, kost)},                                                    stops        },
    {569,  {},                                                                        playFrom(255)},
    {580,  {},                                                                        playFrom(256)},
    {1027, {},                                                                        playFrom(259)},
};
// Two flags set on one frame change what another shows. Taking the fire head on 259 sets fireHead,
// so headd is hidden on the next entry to 257. On 255 pepperBtn is the pepper still to be taken
// and goes once pepper is set, while on 258 the same object stands for the pepper in hand and
// follows pepperInv.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// The jumps at the end of the table close the scenes that item clicks start. Touching the pepper
// without the gloves plays from 532 to 569 and returns to 255 with nothing changed. With the
// gloves the run goes from 570 to 580 and ends on 256. The pepper used on 258 plays from 940 to
// 1027 and ends on 259, where the fire head is offered.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// The stops and returns make two circles for the hotspots that end in play. From 200 the run stops
// on 230, and from 230 it reaches 237 and starts again at 200. In the same way 262 leads to 269,
// and 269 to 276 and back to 262. Dropping the row of 237 or 276 would let the timeline run out of
// its circle into the frames behind it.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot     key      effects, in order                                                                   then
constexpr HotspotRule hotspots[] = {
    {200, s200,         byName,  {},                                                                                 play                                 },
    {200, s2_200,       byName,  {},                                                                                 playFrom(257)                        },
    {200, s3_200,       byName,  {},                                                                                 playFrom(223)                        },
    {257, s257,         byName,  {},                                                                                 playFrom(200)                        },
    {257, s2_257,       byName,  {},                                                                                 {playFromIf(pepperUsed, 259, 258)}   },
    {257, s3_257,       byName,  {},                                                                                 playFrom(286)                        },
    {257, s4_257,       byName,  {},                                                                                 playFrom(296)                        },
    {258, pepperBtn,    byFrame, {useItem(pepperUsed, pepperInv, pepperBtn)},                                        playFrom(940)                        },
    {258, s258,         byName,  {},                                                                                 playFrom(257)                        },
    {259, s259,         byName,  {},                                                                                 playFrom(257)                        },
    {296, ss296,        byName,  {},                                                                                 playFrom(257)                        },
    {230, s230,         byName,  {},                                                                                 play                                 },
    {230, s2_230,       byName,  {},                                                                                 playFrom(253)                        },
    {230, s3_230,       byName,  {},                                                                                 playFrom(260)                        },
    {253, s253,         byName,  {},                                                                                 playFrom(254)                        },
    {253, s2_253,       byName,  {},                                                                                 playFrom(230)                        },
    {253, s3_253,       byName,  {},                                                                                 playFrom(262)                        },
    {254, s254,         byName,  {},                                                                                 playFrom(253)                        },
    {254, s2_254,       byName,  {},                                                                                 {playFromIf(perchatkiUsed, 256, 255)}},
    {255, perchatkiBtn, byFrame, {useItem(perchatkiUsed, perchatkiInv, perchatkiBtn), set(pepper), show(pepperInv)}, playFrom(570)                        },
    {255, s255,         byName,  {},                                                                                 playFrom(254)                        },
    {255, pepperBtn,    byFrame, {},                                                                                 playFrom(532)                        },
    {256, s256,         byName,  {},                                                                                 playFrom(254)                        },
    {262, s262,         byName,  {},                                                                                 play                                 },
    {262, s2_262,       byName,  {},                                                                                 playFrom(253)                        },
    {269, s269,         byName,  {},                                                                                 playFrom(277)                        },
    {269, s2_269,       byName,  {},                                                                                 play                                 },
    {277, s277,         byName,  {},                                                                                 playFrom(269)                        },
};
// The perchatkiBtn row uses up the gloves and hands over the pepper in one click, so it sets
// pepper and shows pepperInv itself. Both are needed: pepper is what hideWhile on 255 reads, and
// pepperInv is what makes pepperBtn appear on 258. Without the show the player could reach 258 but
// have nothing to use there.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// s2_254 leads to 255 until perchatkiUsed is set and then to 256; s2_257 leads to 258 until
// pepperUsed is set and then to 259. The second frame of each pair is also where the item's own
// scene ends, so a later visit finds the same place. s3_257 leaves for 286, from where the
// timeline meets the stop on 293 in lever_and_key.cpp before it could reach 296 here.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// pepperBtn has two rows because it is wired on two frames, 255 and 258, and each click finds one
// of them. On 255 the outcome depends on which object is clicked: perchatkiBtn takes the pepper,
// while pepperBtn plays the scene from 532 even if the gloves are in the inventory.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// Two things offered here are used in lever_and_key.cpp: the fire head from 259 on 278, and the
// ladder from 277 on 284. That file reads fireHeadInv and rastnlstnicaInv, so a change to how they
// are handed out here decides whether the ways round 281 can be opened.
mirlox::rules::Area headAndPepperArea() { return {"head and pepper", scenes, hotspots}; }

}  // namespace ep3
