// Sprout area: the sprout watered from the jar, the whistle that calls the cockroach, the thread.
#include "ep1.h"

namespace ep1 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

// Before the sprout has grown the way up is closed and the other way leads on to the watering place.
void pastTheSprout(Ep1& e) {
    // The test reads the object rostock, not the flag rostook; the entry rule of 508 ties the two
    // together, so this relies on that rule having run. With the sprout hidden, play() resumes
    // from the stop on 508 and comes to rest on 509, the next frame with a rule. The row that
    // calls this ends in stays because the timeline is already moved here.
    if (e.shown(rostock))
        e.playFrom(510);
    else
        e.play();
}
void upTheSprout(Ep1& e) {
    // There is no else branch on purpose of the flow: while rostock is hidden the click changes
    // nothing, and since its row ends in stays the player remains on 508.
    if (e.shown(rostock)) e.playFrom(556);
}

// Chooses the walk from 559 by whether the thread has been taken, which the nitkaBtn row on 565
// records by setting nitka. Without it, play() runs on through 560 to 564, which have no rule
// here, and stops on 565, where the thread can be picked. With it, the jump to 567 passes over
// that scene and the timeline runs on to the stop on 573.
void toTheThread(Ep1& e) {
    if (e.has(nitka))
        e.playFrom(567);
    else
        e.play();
}

//   frame  on entry                                          then
constexpr SceneRule scenes[] = {
    {508,  {showWhile(rostock, rostook)},                     stops        },
    {509,  {showWhileHeld(bankaaaaBtn, bankasvodoiInv)},      stops        },
    {510,  {},                                                stops        },
    {527,  {},                                                stops        },
    {528,  {},                                                stops        },
    {535,  {},                                                stops        },
    {542,  {},                                                playFrom(528)},
    {556,  {},                                                stops        },
    {557,  {showWhileHeld(svistocksvistockBtn, svistockInv)}, stops        },
    {558,  {},                                                stops        },
    {559,  {},                                                stops        },
    {565,  {},                                                stops        },
    {573,  {},                                                stops        },
    {622,  {},                                                playFrom(510)},
    {633,  {},                                                stops        },
    {642,  {},                                                playFrom(557)},
    {655,  {showWhileHeld(bankaaaaBtn, bankasvodoiInv)},      stops        },
    {665,  {},                                                playFrom(509)},
    {1210, {},                                                playFrom(558)},
};
// The entry rules keep a use target in step with the item it needs: bankaaaaBtn on 509 and 655
// follows the slot bankasvodoiInv, and svistocksvistockBtn on 557 follows svistockInv. 508 works
// from a flag instead, so the grown sprout comes back on each later visit once rostook is set.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// The rows that jump instead of stopping close a walk. From 528, play runs to the stop on 535, and
// play from there reaches 542, which returns to 528. In the same way 623 runs to the stop on 633,
// and going on from there reaches 642 and returns to 557; 643 runs to 655, then 665 returns to
// 509. Removing such a row would let the timeline run on into the frames of the next walk.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// A frame that needs both an entry action and a stop or jump has them in one row, as 508 does;
// further entry actions belong inside the same braces.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

// 565 lists s559 after the thread: the thread's scene has no way back of its own, and s559 lives on
// through the walk to it, so its case takes the player back to 558, also after a resume there.
// 644: the walk plays on from 643 before the watcher looks: its way back is wired on 644 as well.
//   frame  hotspot            key      effects, in order                                                        then
constexpr HotspotRule hotspots[] = {
    {508, s508,                byName,  {},                                                                      playFrom(554)                   },
    {508, s2_508,              byName,  {call(pastTheSprout)},                                                   stays                           },
    {508, s3_508,              byName,  {call(upTheSprout)},                                                     stays                           },
    {508, s4_508,              byName,  {},                                                                      playFrom(527)                   },
    {509, bankaaaaBtn,         byFrame, {show(bankaInv), hide(bankasvodoiInv), hide(bankaaaaBtn), set(rostook)}, playFrom(595)                   },
    {509, s509,                byName,  {},                                                                      playFrom(508)                   },
    {509, s2_509,              byName,  {},                                                                      playFrom(643)                   },
    {510, s510,                byName,  {},                                                                      playFrom(508)                   },
    {527, s527,                byName,  {},                                                                      play                            },
    {527, s2_527,              byName,  {},                                                                      playFrom(508)                   },
    {528, s528,                byName,  {},                                                                      playFrom(527)                   },
    {528, s2_528,              byName,  {},                                                                      play                            },
    {535, s535,                byName,  {},                                                                      play                            },
    {643, s643,                byName,  {},                                                                      playFrom(508)                   },
    {644, s643,                byName,  {},                                                                      playFrom(508)                   },
    {655, bankaaaaBtn,         byFrame, {show(bankaInv), hide(bankasvodoiInv), hide(bankaaaaBtn), set(rostook)}, playFrom(595)                   },
    {655, s655,                byName,  {},                                                                      playFrom(508)                   },
    {655, s2_655,              byName,  {},                                                                      play                            },
    {556, s556,                byName,  {cue(scripsound)},                                                       {playFromIf(tarakann, 558, 557)}},
    {556, s2_556,              byName,  {},                                                                      playFrom(508)                   },
    {557, svistocksvistockBtn, byFrame, {set(tarakann), cue(shorhsound)},                                        playFrom(1151)                  },
    {557, s557,                byName,  {cue(scripsound)},                                                       playFrom(556)                   },
    {557, s2_557,              byName,  {},                                                                      playFrom(623)                   },
    {558, s558,                byName,  {},                                                                      playFrom(556)                   },
    {558, s2_558,              byName,  {},                                                                      play                            },
    {559, s559,                byName,  {},                                                                      playFrom(558)                   },
    {559, s2_559,              byName,  {call(toTheThread)},                                                     stays                           },
    {565, nitkaBtn,            byFrame, {set(nitka), show(nitkaInv), hide(nitkaBtn), cue(shorhsound)},           stays                           },
    {565, s559,                byName,  {},                                                                      playFrom(558)                   },
    {573, s573,                byName,  {},                                                                      playFrom(558)                   },
    {633, svistocksvistockBtn, byFrame, {set(tarakann), cue(shorhsound)},                                        playFrom(1151)                  },
    {633, s633,                byName,  {},                                                                      playFrom(556)                   },
    {633, s2_633,              byName,  {},                                                                      play                            },
};
// Watering is written twice, on 509 and 655, because the sprout can be reached in both views. The
// two rows must stay alike: each swaps the slot bankasvodoiInv for bankaInv, hides the target and
// sets rostook, then plays from 595 to 622, whose rule goes to 510. The whistle rows on 557 and
// 633 are such a pair too.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// In playFromIf the first frame is taken when the flag is set: s556 leads to 557 while tarakann is
// clear and to 558 afterwards. Blowing the whistle sets tarakann and plays from 1151 to 1210,
// which also ends on 558. The targets 510, 556 and 567 inside the called functions are not in any
// hotspot row, so a changed number there has to be checked by hand.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// A hotspot may have several rows as long as their frames differ. The byName hotspots listed
// twice, s643 and s559, have the same effects and the same jump in both of their rows, while the
// use targets, which other scenes share, are keyed byFrame.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The braces fill the name, the scene table and the hotspot table in that order. Both tables have
// static storage, so they outlive this call.
mirlox::rules::Area sproutArea() { return {"sprout area", scenes, hotspots}; }

}  // namespace ep1
