// The bone and the whistle by the dog, the pot and the ladder that grows from it, the bird's head, the
// lever's place where the plug goes.
#include "ep3.h"

namespace ep3 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

// The way on follows the dog: the bone first, then the whistle, then the way is open.
void pastTheDog(Ep3& e) {
    // The bone is tested first, so the whistle's flag counts for nothing until kostUsed is set.
    // With neither flag the jump goes to 309, with the bone alone to 310, with both to 311. That
    // is a choice among three frames, which one playFromIf does not cover, so s308 calls this
    // function. Its row ends in stays because the jump is made here; a jump in the row as well
    // would compete with it.
    if (!e.has(kostUsed))
        e.playFrom(309);
    else
        e.playFrom(e.has(tarakanssobachkoisieden) ? 311 : 310);
}

// 311 offers exactly one of the pot and the ladder grown from it.
//   frame  on entry                                                                                                   then
constexpr SceneRule scenes[] = {
    {308,  {},                                                                                                         stops        },
    {309,  {showWhileHeld(kostBtn, kostInv)},                                                                          stops        },
    {310,  {showWhileHeld(svistockBtn, svistockInv)},                                                                  stops        },
    {311,  {showWhile(lstnca, gorshokPolit), showWhile(lstncaBtn, gorshokPolit), hideWhile(gorshokBtn, gorshokPolit)}, stops        },
    {312,  {showWhileHeld(birdheaddBtn, birdheaddInv)},                                                                stops        },
    {313,  {offer(keyBtn, key)},                                                                                       stops        },
    {314,  {},                                                                                                         stops        },
    {315,  {},                                                                                                         stops        },
    {316,  {offer(richagBtn, richag), showWhileHeld(plugBtn, plugInv)},                                                stops        },
    {329,  {},                                                                                                         stops        },
    {332,  {showWhileHeld(golovaVodnayaBtn, golovavodnayaInv)},                                                        stops        },
    {335,  {},                                                                                                         stops        },
    {336,  {offer(plugBtn, plug)},                                                                                     stops        },
    {729,  {},                                                                                                         playFrom(310)},
    {783,  {},                                                                                                         playFrom(311)},
    {1624, {},                                                                                                         playFrom(309)},
};
// One button can serve on two frames, and it has to be live on both: plugBtn is offered as a
// pickup on 336 and shows as the target on 316 while the plug is held. Before renaming or moving
// such an object, look at both of its rows.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// These three jumps bring the animations back to a resting scene. The bone starts 661, which runs
// to 729 and ends on 310; the whistle on 310 starts 749, which runs to 783 and ends on 311; the
// whistle on 309 starts 1566, which runs to 1624 and returns to 309.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// All that 311 does on entry sits in a single row for this reason. Its three effects test the same
// flag, so pot and ladder change places together when the click on 332 sets gorshokPolit and jumps
// back to 311.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

// The whistle on 309 only plays its animation; its button there shows as the art places it.
//   frame  hotspot         key      effects, in order                                                   then
constexpr HotspotRule hotspots[] = {
    {308, s308,             byName,  {call(pastTheDog)},                                                 stays                               },
    {308, s2_308,           byName,  {},                                                                 playFrom(297)                       },
    {308, s3_308,           byName,  {},                                                                 {playFromIf(plugUsed, 330, 314)}    },
    {309, kostBtn,          byFrame, {useItem(kostUsed, kostInv, kostBtn)},                              playFrom(661)                       },
    {309, svistockBtn,      byFrame, {},                                                                 playFrom(1566)                      },
    {309, s309,             byName,  {},                                                                 playFrom(308)                       },
    {310, svistockBtn,      byFrame, {set(tarakanssobachkoisieden), hide(svistockBtn), cue(shorhsound)}, playFrom(749)                       },
    {310, s310,             byName,  {},                                                                 playFrom(308)                       },
    {311, s311,             byName,  {},                                                                 playFrom(308)                       },
    {311, s2_311,           byName,  {},                                                                 {playFromIf(birdheadUsed, 313, 312)}},
    {311, lstncaBtn,        byFrame, {},                                                                 playFrom(335)                       },
    {311, gorshokBtn,       byFrame, {},                                                                 playFrom(332)                       },
    {332, golovaVodnayaBtn, byFrame, {set(gorshokPolit), hide(golovaVodnayaBtn), cue(shorhsound)},       playFrom(311)                       },
    {332, s332,             byName,  {},                                                                 playFrom(311)                       },
    {335, s335,             byName,  {},                                                                 playFrom(336)                       },
    {335, s2_335,           byName,  {},                                                                 playFrom(311)                       },
    {336, s336,             byName,  {},                                                                 playFrom(335)                       },
    {312, birdheaddBtn,     byFrame, {useItem(birdheadUsed, birdheaddInv, birdheaddBtn)},                playFrom(313)                       },
    {312, s312,             byName,  {},                                                                 playFrom(279)                       },
    {313, s313,             byName,  {},                                                                 playFrom(279)                       },
    {314, s314,             byName,  {},                                                                 playFrom(308)                       },
    {314, s2_314,           byName,  {},                                                                 playFrom(315)                       },
    {315, s315,             byName,  {},                                                                 playFrom(314)                       },
    {315, s2_315,           byName,  {},                                                                 playFrom(316)                       },
    {316, plugBtn,          byFrame, {useItem(plugUsed, plugInv, plugBtn)},                              playFrom(329)                       },
    {316, s316,             byName,  {},                                                                 playFrom(315)                       },
    {329, s329,             byName,  {},                                                                 playFrom(330)                       },
};
// svistockBtn is wired on 309 and again on 310, with different results. On 309 no flag changes, so
// whistling before the bone is given leaves pastTheDog sending the player to 309. On 310 the click
// sets tarakanssobachkoisieden, and the way to 311 is open.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// Targets may lie outside this area: 279, 297 and 330 have no scene rule in the table above, yet
// they are valid places to go. Progress also shortens the way: s3_308 leads to 314 until plugUsed
// is set and to 330 afterwards, and s2_311 leads to 312 until birdheadUsed is set and to 313 from
// then on.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// The rows for the whistle on 310 and the water head on 332 spell out their effects and hide the
// button alone, leaving the held item as it is. The water head has a second target, the blue
// socket on 337, so turning its row into a useItem that names golovavodnayaInv, as the bone's row
// does with kostInv, could take the item away too early.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// Nothing else here has external linkage, so the rules and pastTheDog reach the program through
// this value. The arrays outlive the call because they are namespace-scope constants, which
// matters if Area keeps references to them.
mirlox::rules::Area boneAndPotArea() { return {"bone and pot", scenes, hotspots}; }

}  // namespace ep3
