// Episode 4: the remote device off 36, its buttons, the paper with the password, the meat and the knife.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry                                                                                                       then
constexpr SceneRule scenes[] = {
    {144, {showWhileHeld(pultBtn, pultInv)},                                                                               stops},
    {145, {showWhile(btn2, knopkatwoUsed), showWhileHeld(btn2Btn, knopkatwoInv)},                                          stops},
    {146, {showWhile(btn2, knopkatwoUsed), showWhileHeld(btn2Btn, knopkatwoInv)},                                          stops},
    {147, {showWhile(btn2, knopkatwoUsed), showWhileHeld(btn2Btn, knopkatwoInv)},                                          stops},
    {148, {offer(foodBtn, edaforkyes), showWhile(btn2, knopkatwoUsed), showWhileHeld(btn2Btn, knopkatwoInv)},              stops},
    {51,  {showWhile(btn2, knopkatwoUsed), showWhileHeld(btn2Btn, knopkatwoInv), hideWhile(handpaperBtn, bumagasparolem)}, stops},
    {52,  {hideWhile(handpaperBtn, bumagasparolem)},                                                                       stops},
    {53,  {offer(bumagasparolemBtn, bumagasparolem)},                                                                      stops},
    {149, {showWhileHeld(smellymeatBtn149, smellymeatInv)},                                                                stops},
    {150, {},                                                                                                              stops},
    {155, {offer(konservniynojBtn, konservniynoj)},                                                                        stops},
};
// Five scenes, 145, 146, 147, 148 and 51, carry the same pair of btn2 effects. The pair reads the
// saved state on each entry, so a button put in on one frame is there on the other four as well. A
// new frame that shows this panel needs both effects, or btn2 would not follow knopkatwoUsed
// there.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// Each row here stops, so this area has no clips of its own: a click lands straight on the still
// it names, and that still's entry effects set up its objects before the next click.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// The flag bumagasparolem ties three rows together: 53 offers the paper under it, and 51 and 52
// hide handpaperBtn while it is set. The way back from 53 is a jump to 52, and that entry is what
// brings handpaperBtn up to date after the paper is taken. From there s3_52 enters 51, which tests
// the flag again.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot         key      effects, in order                                            then
constexpr HotspotRule hotspots[] = {
    {144, pultBtn,          byFrame, {useItem(pultUsed, pultInv, pultBtn)},                       playFrom(146)                         },
    {144, s144,             byName,  {},                                                          playFrom(36)                          },
    {146, btn2Btn,          byFrame, {useItem(knopkatwoUsed, knopkatwoInv, btn2Btn), show(btn2)}, stays                                 },
    {146, s146,             byName,  {},                                                          playFrom(36)                          },
    {146, vklBtn,           byFrame, {},                                                          playFrom(145)                         },
    {145, btn2Btn,          byFrame, {useItem(knopkatwoUsed, knopkatwoInv, btn2Btn), show(btn2)}, stays                                 },
    {145, s145,             byName,  {},                                                          playFrom(146)                         },
    {145, s2_145,           byName,  {},                                                          playFrom(51)                          },
    {145, s3_145,           byName,  {},                                                          playFrom(36)                          },
    {145, btn2,             byFrame, {},                                                          playFrom(147)                         },
    {145, s4_145,           byName,  {},                                                          playFrom(148)                         },
    {147, btn2Btn,          byFrame, {useItem(knopkatwoUsed, knopkatwoInv, btn2Btn), show(btn2)}, stays                                 },
    {147, vklBtn,           byFrame, {},                                                          playFrom(146)                         },
    {147, pervayaBtn,       byFrame, {},                                                          playFrom(51)                          },
    {147, s147,             byName,  {},                                                          playFrom(148)                         },
    {147, s2_147,           byName,  {},                                                          playFrom(150)                         },
    {147, s3_147,           byName,  {},                                                          playFrom(36)                          },
    {148, btn2Btn,          byFrame, {useItem(knopkatwoUsed, knopkatwoInv, btn2Btn), show(btn2)}, stays                                 },
    {148, s148,             byName,  {},                                                          playFrom(36)                          },
    {148, vklBtn,           byFrame, {},                                                          playFrom(146)                         },
    {148, pervayaBtn,       byFrame, {},                                                          playFrom(51)                          },
    {148, btn2,             byFrame, {},                                                          playFrom(147)                         },
    {51,  btn2Btn,          byFrame, {useItem(knopkatwoUsed, knopkatwoInv, btn2Btn), show(btn2)}, stays                                 },
    {51,  s51,              byName,  {},                                                          playFrom(36)                          },
    {51,  s2_51,            byName,  {},                                                          playFrom(52)                          },
    {51,  btn2,             byFrame, {},                                                          playFrom(147)                         },
    {51,  s3_51,            byName,  {},                                                          playFrom(148)                         },
    {52,  s52,              byName,  {},                                                          playFrom(36)                          },
    {52,  s2_52,            byName,  {},                                                          playFrom(53)                          },
    {52,  s3_52,            byName,  {},                                                          playFrom(51)                          },
    {53,  s53,              byName,  {},                                                          playFrom(52)                          },
    {150, s150,             byName,  {},                                                          playFrom(147)                         },
    {150, s2_150,           byName,  {},                                                          {playFromIf(smellymeatUsed, 155, 149)}},
    {149, smellymeatBtn149, byName,  {useItem(smellymeatUsed, smellymeatInv, smellymeatBtn149)},  playFrom(155)                         },
    {149, s149,             byName,  {},                                                          playFrom(150)                         },
    {155, s155,             byName,  {},                                                          playFrom(150)                         },
};
// Objects whose name carries their frame number, such as s2_145 or smellymeatBtn149, are keyed
// byName and fill one row each. The others, such as btn2Btn, vklBtn and pervayaBtn, are keyed
// byFrame, because the same name can stand on several frames and lead to different places: vklBtn
// goes to 145 from 146, but to 146 from 147 and 148.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// The meat is spent once. While smellymeatUsed is not set, s2_150 goes to 149, where a click on
// smellymeatBtn149 uses it and moves on to 155. After that s2_150 goes straight to 155, so the
// player can come back for the knife without passing 149 again. The remote works the same way:
// pultUsed makes s3_36 in the first ring skip 144 and open 146.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// The five btn2Btn rows pass this check because each is on its own frame. They end in stays, so
// the scene is not entered again and its showWhile does not run; show(btn2) in the row is what
// makes the button appear at once. On later entries knopkatwoUsed does that job, so the two have
// to agree. Once shown, btn2 leads to 147 from 145, 148 and 51.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// Two items found here are spent in the rooms off 93: edaforkyes from 148 on frame 156, and
// konservniynoj from 155 on frame 158. The meat goes the other way, from 142 there to 149 here.
mirlox::rules::Area remoteDeviceArea() { return {"episode 4: remote device", scenes, hotspots}; }

}  // namespace ep45
