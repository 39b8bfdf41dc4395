// Cockroach area: the cockroach and its release from the jar, the pit to the whistle, the rope's place.
#include "ep1.h"

namespace ep1 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

// Once released, the cockroach is gone from every view of its area.
void hideReleasedCockroach(Ep1& e) {
    // Run afresh on entry to each frame whose row names it, because the timeline plays on through
    // frames such as 252 to 257 and a hide on one of them is not relied on for the next. It tests
    // feed1, which the three bankaaaaBtn rows set, and not tarakan. Before the release it leaves
    // tarakanbooy as the timeline has it.
    if (e.has(feed1)) e.hide(tarakanbooy);
}

// The cockroach's place: after the release the pit opens; the jar target shows while the cockroach was
// caught.
void cockroachPlace(Ep1& e) {
    // feed1 is read on every entry to 235, so coming back from another view rebuilds the same
    // picture. After a click on bankaaaaBtn the story plays from 1254, s1262 leads to 401, s401
    // leads back to 235, and this branch now runs.
    if (e.has(feed1)) {
        e.hide(tarakanbooy);
        e.hide(tarakannBtn);
        // Opens the second way to 401. The yamaBtn row on 235 tests no flag itself, so whether the
        // pit is offered is decided here.
        e.show(yamaBtn);
    } else {
        // Needed on each entry before the release, since that row would otherwise answer with a
        // jump to 401 while feed1 is still unset.
        e.hide(yamaBtn);
    }
    // Stands after the branch because it depends on tarakan alone. The bankaaaaBtn rows do not
    // check that the cockroach was caught, so this condition has to be settled before the click.
    e.show(bankaaaaBtn, e.has(tarakan));
}

// The close-up's counterpart of cockroachPlace, run on entry to 1522. It leaves yamaBtn alone, as
// the pit is wired only on 235. A change to what the release hides belongs in both functions, or
// the two views will disagree.
void cockroachCloseUp(Ep1& e) {
    e.show(bankaaaaBtn, e.has(tarakan));
    if (e.has(feed1)) {
        e.hide(tarakanbooy);
        e.hide(tarakannBtn);
    }
}

//   frame  on entry                           then
constexpr SceneRule scenes[] = {
    {228,  {call(hideReleasedCockroach)},      playsOn      },
    {235,  {call(cockroachPlace)},             stops        },
    {236,  {call(hideReleasedCockroach)},      playsOn      },
    {242,  {},                                 playFrom(210)},
    {243,  {call(hideReleasedCockroach)},      playsOn      },
    {250,  {},                                 stops        },
    {252,  {call(hideReleasedCockroach)},      playsOn      },
    {253,  {call(hideReleasedCockroach)},      playsOn      },
    {254,  {call(hideReleasedCockroach)},      playsOn      },
    {255,  {call(hideReleasedCockroach)},      playsOn      },
    {256,  {call(hideReleasedCockroach)},      playsOn      },
    {257,  {call(hideReleasedCockroach)},      playFrom(235)},
    {258,  {showWhile(verBtn, verevka)},       stops        },
    {364,  {},                                 stops        },
    {401,  {hideWhile(svistockBtn, svistock)}, stops        },
    {1426, {},                                 playFrom(401)},
    {1522, {call(cockroachCloseUp)},           stops        },
    {1530, {},                                 playFrom(235)},
    {1703, {},                                 stops        },
};
// Checked while compiling, so a wrong frame number stops the build. For example, the row for 258
// may name verBtn only while verBtn is on frame 258.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// A target needs to be on the timeline but needs no row in this table: 242 jumps to 210, which has
// none here, while 257 and 1530 return to 235, which stops.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// Everything a frame does on entry therefore goes into its single row. That is why 235 calls one
// function that settles the cockroach, the pit and the jar target together.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

// tarakannBtn on 1514: the cockroach in its close-up goes on if caught, else it runs off to the view 364.
// 1515: the close-up plays on from 1514 before the watcher looks: its ways out are wired on 1515 as well.
//   frame  hotspot     key      effects, in order                                                       then
constexpr HotspotRule hotspots[] = {
    {235,  bankaaaaBtn, byFrame, {show(bankaInv), hide(tarakan1Inv), set(feed1), cue(shorhsound)},       playFrom(1254)                     },
    {235,  s235,        byName,  {},                                                                     playFrom(243)                      },
    {235,  s2_235,      byName,  {},                                                                     play                               },
    {235,  tarakannBtn, byFrame, {},                                                                     playFrom(1514)                     },
    {235,  yamaBtn,     byFrame, {},                                                                     playFrom(401)                      },
    {1262, s1262,       byName,  {},                                                                     playFrom(401)                      },
    {1514, bankaaaaBtn, byFrame, {show(bankaInv), hide(tarakan1Inv), set(feed1)},                        playFrom(1254)                     },
    {1514, s1514,       byName,  {},                                                                     playFrom(243)                      },
    {1514, s2_1514,     byName,  {},                                                                     playFrom(236)                      },
    {1514, tarakannBtn, byFrame, {},                                                                     {playFromIf(tarakan, 1514, 364)}   },
    {1515, s1514,       byName,  {},                                                                     playFrom(243)                      },
    {1515, s2_1514,     byName,  {},                                                                     playFrom(236)                      },
    {1522, bankaaaaBtn, byFrame, {show(bankaInv), hide(tarakan1Inv), set(feed1), cue(shorhsound)},       playFrom(1254)                     },
    {1522, s1522,       byName,  {},                                                                     playFrom(243)                      },
    {1522, s2_1522,     byName,  {},                                                                     playFrom(236)                      },
    {1522, tarakannBtn, byFrame, {},                                                                     play                               },
    {250,  s250,        byName,  {},                                                                     playFrom(666)                      },
    {250,  s2_250,      byName,  {},                                                                     play                               },
    {250,  s3_250,      byName,  {},                                                                     {playFromIf(verevkaused, 403, 258)}},
    {258,  verBtn,      byFrame, {hide(verevkaInv), set(verevkaused), cue(shorhsound)},                  playFrom(403)                      },
    {258,  s258,        byName,  {},                                                                     playFrom(250)                      },
    {364,  s364,        byName,  {},                                                                     playFrom(235)                      },
    {401,  s401,        byName,  {},                                                                     playFrom(235)                      },
    {401,  s2_401,      byName,  {cue(papersound)},                                                      playFrom(1703)                     },
    {401,  svistockBtn, byFrame, {cue(shorhsound), set(svistock), show(svistockInv), hide(svistockBtn)}, stays                              },
    {1703, s1703,       byName,  {},                                                                     playFrom(401)                      },
};
// A hotspot used on several frames is checked for each row. The rows for 1515 reuse s1514 and
// s2_1514, so those two must be present on 1515 as well as on 1514.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// Frame and hotspot together must be unique, so tarakannBtn may answer differently on 235, 1514
// and 1522. A click with two outcomes stays one row with playFromIf: s3_250 goes to 258 until
// verBtn sets verevkaused, and straight to 403 from then on.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// Both tables are constants with static storage, so they outlive the Area built from them.
// content() places this area third, after the starting area.
mirlox::rules::Area cockroachArea() { return {"cockroach area", scenes, hotspots}; }

}  // namespace ep1
