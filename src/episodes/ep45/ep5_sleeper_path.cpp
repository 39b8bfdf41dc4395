// Episode 5: the sleeper path off 218: pills, alarm clock, jaw, honeycomb, pencil and the wasp nest.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry   then
constexpr SceneRule scenes[] = {
    {414,  {},                                                                                          stops        },
    {447,  {},                                                                                          stops        },
    {448,  {},                                                                                          stops        },
    {690,  {},                                                                                          stops        },
    {618,  {},                                                                                          stops        },
    {662,  {},                                                                                          stops        },
    {663,  {},                                                                                          stops        },
    {449,  {call(hideIf<budilnikUsed, spit>), call(showIf<budilnikUsed, prosnulsya>)},                  stops        },
    {450,  {call(offer<pills, pillsBtn>)},                                                              stops        },
    {689,  {call(showIfHeld<budilnikBtn, budilnikInv>)},                                                stops        },
    {691,  {call(offer<chelust, chelustBtn>)},                                                          stops        },
    {623,  {call(showIfHeld<sotaBtn, sotaInv>)},                                                        stops        },
    {664,  {call(offer<pencil, pencilBtn>)},                                                            stops        },
    {665,  {call(hideIf<osinoegnezdo, osinoegnezdoBtn665>), call(hideIf<osinoegnezdo, osivgnezdeBtn>)}, stops        },
    {666,  {call(showIfHeld<probkaBtn666, probkaInv>)},                                                 stops        },
    {667,  {call(offer<osinoegnezdo, osinoegnezdoBtn667>)},                                             stops        },
    {795,  {},                                                                                          playFrom(690)},
    {1024, {},                                                                                          playFrom(666)},
};
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot  key  effects, in order  then
constexpr HotspotRule hotspots[] = {
    {414, s414,               byName,  {},                                                             playFrom(218)},
    {414, s2_414,             byName,  {},                                                             playFrom(447)},
    {447, s447,               byName,  {},                                                             playFrom(414)},
    {447, s2_447,             byName,  {},                                                             playFrom(448)},
    {448, s448,               byName,  {},                                                             playFrom(447)},
    {448, s2_448,             byName,  {},                                                             playFrom(449)},
    {448, s3_448,             byName,  {},                                                             playFrom(618)},
    {449, s449,               byName,  {},                                                             playFrom(448)},
    {449, s2_449,             byName,  {},                                                             playFrom(450)},
    {449, s3_449,             byName,  {call(branch<budilnikUsed, 690, 689>)},                         stays        },
    {450, s450,               byName,  {},                                                             playFrom(449)},
    {689,
     budilnikBtn,             byFrame,
     {set(budilnikUsed), hide(budilnikInv), hide(budilnikBtn), cue(shorhsound), call(jumpTo<782>),
      achieve("ep5wakeup")},
     stays                                                                                                          },
    {689, s689,               byName,  {},                                                             playFrom(449)},
    {690, s690,               byName,  {},                                                             playFrom(449)},
    {690, s2_690,             byName,  {},                                                             playFrom(691)},
    {691, s691,               byName,  {},                                                             playFrom(690)},
    {618, s618,               byName,  {},                                                             playFrom(448)},
    {618, s2_618,             byName,  {call(branch<sotaUsed, 662, 623>)},                             stays        },
    {623, sotaBtn,            byFrame, {set(sotaUsed), hide(sotaInv), hide(sotaBtn), cue(shorhsound)}, playFrom(662)},
    {623, s623,               byName,  {},                                                             playFrom(618)},
    {662, s662,               byName,  {},                                                             playFrom(618)},
    {662, s2_662,             byName,  {},                                                             playFrom(663)},
    {663, s663,               byName,  {},                                                             playFrom(662)},
    {663, s2_663,             byName,  {},                                                             playFrom(664)},
    {663, s3_663,             byName,  {},                                                             playFrom(665)},
    {664, s664,               byName,  {},                                                             playFrom(663)},
    {665, s665,               byName,  {},                                                             playFrom(663)},
    {665, osivgnezdeBtn,      byFrame, {call(branch<probkaUsed, 667, 666>)},                           stays        },
    {666,
     probkaBtn666,            byName,
     {set(probkaUsed), hide(probkaInv), hide(probkaBtn666), cue(shorhsound)},
     playFrom(667)                                                                                                  },
    {666, s666,               byName,  {},                                                             playFrom(665)},
    {666, osinoegnezdoBtn666, byName,  {},                                                             playFrom(974)},
    {667, s667,               byName,  {},                                                             playFrom(665)},
};
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

mirlox::rules::Area sleeperPathArea() { return {"episode 5: sleeper path", scenes, hotspots}; }

}  // namespace ep45
