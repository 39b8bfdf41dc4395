// Episode 5: the sleeper path off 218: pills, alarm clock, jaw, honeycomb, pencil and the wasp nest.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;
using enum mirlox::Achievement;

//   frame  on entry                                                                              then
constexpr SceneRule scenes[] = {
    {414,  {},                                                                                    stops        },
    {447,  {},                                                                                    stops        },
    {448,  {},                                                                                    stops        },
    {690,  {},                                                                                    stops        },
    {618,  {},                                                                                    stops        },
    {662,  {},                                                                                    stops        },
    {663,  {},                                                                                    stops        },
    {449,  {hideWhile(spit, budilnikUsed), showWhile(prosnulsya, budilnikUsed)},                  stops        },
    {450,  {offer(pillsBtn, pills)},                                                              stops        },
    {689,  {showWhileHeld(budilnikBtn, budilnikInv)},                                             stops        },
    {691,  {offer(chelustBtn, chelust)},                                                          stops        },
    {623,  {showWhileHeld(sotaBtn, sotaInv)},                                                     stops        },
    {664,  {offer(pencilBtn, pencil)},                                                            stops        },
    {665,  {hideWhile(osinoegnezdoBtn665, osinoegnezdo), hideWhile(osivgnezdeBtn, osinoegnezdo)}, stops        },
    {666,  {showWhileHeld(probkaBtn666, probkaInv)},                                              stops        },
    {667,  {offer(osinoegnezdoBtn667, osinoegnezdo)},                                             stops        },
    {795,  {},                                                                                    playFrom(690)},
    {1024, {},                                                                                    playFrom(666)},
};
// Entry rules redraw each scene from the flags. On 449 spit and prosnulsya follow the same flag in
// opposite ways, so budilnikUsed swaps one for the other and both rows must keep naming it. On 665
// both nest objects go once osinoegnezdo is set, which also closes the click that leads on to 666
// or 667. Buttons under showWhileHeld appear only while the item is in hand, so 689, 623 and 666
// show nothing to use until it has been picked up elsewhere.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// The last two rows are ends of animations rather than places to stand. A click on
// osinoegnezdoBtn666 plays from 974, and 1024 brings the playhead back to 666, so the nest can be
// tried again without the probka. Using the alarm clock jumps to 782, and 795 leads on to 690, the
// same frame that 449 opens directly once budilnikUsed is set.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// Two things wanted on entry to one frame belong in one row's list, as on 449 and 665, since a
// second row for that frame fails the build.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot           key      effects, in order                                                                   then
constexpr HotspotRule hotspots[] = {
    {414, s414,               byName,  {},                                                                                 playFrom(218)                       },
    {414, s2_414,             byName,  {},                                                                                 playFrom(447)                       },
    {447, s447,               byName,  {},                                                                                 playFrom(414)                       },
    {447, s2_447,             byName,  {},                                                                                 playFrom(448)                       },
    {448, s448,               byName,  {},                                                                                 playFrom(447)                       },
    {448, s2_448,             byName,  {},                                                                                 playFrom(449)                       },
    {448, s3_448,             byName,  {},                                                                                 playFrom(618)                       },
    {449, s449,               byName,  {},                                                                                 playFrom(448)                       },
    {449, s2_449,             byName,  {},                                                                                 playFrom(450)                       },
    {449, s3_449,             byName,  {},                                                                                 {playFromIf(budilnikUsed, 690, 689)}},
    {450, s450,               byName,  {},                                                                                 playFrom(449)                       },
    {689, budilnikBtn,        byFrame, {useItem(budilnikUsed, budilnikInv, budilnikBtn), jumpTo(782), achieve(ep5wakeup)}, stays                               },
    {689, s689,               byName,  {},                                                                                 playFrom(449)                       },
    {690, s690,               byName,  {},                                                                                 playFrom(449)                       },
    {690, s2_690,             byName,  {},                                                                                 playFrom(691)                       },
    {691, s691,               byName,  {},                                                                                 playFrom(690)                       },
    {618, s618,               byName,  {},                                                                                 playFrom(448)                       },
    {618, s2_618,             byName,  {},                                                                                 {playFromIf(sotaUsed, 662, 623)}    },
    {623, sotaBtn,            byFrame, {useItem(sotaUsed, sotaInv, sotaBtn)},                                              playFrom(662)                       },
    {623, s623,               byName,  {},                                                                                 playFrom(618)                       },
    {662, s662,               byName,  {},                                                                                 playFrom(618)                       },
    {662, s2_662,             byName,  {},                                                                                 playFrom(663)                       },
    {663, s663,               byName,  {},                                                                                 playFrom(662)                       },
    {663, s2_663,             byName,  {},                                                                                 playFrom(664)                       },
    {663, s3_663,             byName,  {},                                                                                 playFrom(665)                       },
    {664, s664,               byName,  {},                                                                                 playFrom(663)                       },
    {665, s665,               byName,  {},                                                                                 playFrom(663)                       },
    {665, osivgnezdeBtn,      byFrame, {},                                                                                 {playFromIf(probkaUsed, 667, 666)}  },
    {666, probkaBtn666,       byName,  {useItem(probkaUsed, probkaInv, probkaBtn666)},                                     playFrom(667)                       },
    {666, s666,               byName,  {},                                                                                 playFrom(665)                       },
    {666, osinoegnezdoBtn666, byName,  {},                                                                                 playFrom(974)                       },
    {667, s667,               byName,  {},                                                                                 playFrom(665)                       },
};
// Three pairs of frames share one pattern: a frame where an item is used, and the frame that
// replaces it afterwards. 449 leads to 689 or 690 by budilnikUsed, 618 to 623 or 662 by sotaUsed,
// and 665 to 666 or 667 by probkaUsed. For example, with probkaUsed clear, 665 opens 666; using
// the probka there sets the flag and plays from 667; after going back to 665, the next click opens
// 667 directly. The flag set by useItem must therefore be the one its playFromIf reads.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// The way back skips the used-item frame: 690 returns to 449 and 662 to 618, not to 689 or 623.
// Sending them there would put the player in front of a place for an item that has already been
// used.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// The budilnikBtn row ends in stays because its own effect list already moves the playhead with
// jumpTo(782); a playFrom in the last column would compete with that jump. The achievement is the
// last effect, after the item is used and the jump made. The same frame may appear in many rows,
// as 448 does in three, as long as each names a different hotspot.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// Players come in from 218 through s3_218, which plays from 414, and s414 takes them back there.
// The pills, jaw, pencil and nest are only offered by this area's scenes; the effects of taking
// them are in the pickup table, where the nest also jumps from 667 back to 665 so that its entry
// rules hide the nest.
mirlox::rules::Area sleeperPathArea() { return {"episode 5: sleeper path", scenes, hotspots}; }

}  // namespace ep45
