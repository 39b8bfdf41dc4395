// Episode 4: the axe and the winding key off 13.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry                                            then
constexpr SceneRule scenes[] = {
    {57,  {hideWhile(toporBtn, topor)},                         stops},
    {58,  {showWhileHeld(zavodnoyclyuchBtn, zavodnoikluchInv)}, stops},
    {126, {offer(toporrBtn, topor)},                            stops},
};
// The axe has two objects with nearly the same name: toporBtn on 57 only leads to the close view,
// and toporrBtn on 126 is the one that offers topor. This stops the build when a row names an
// object its frame doesn't have.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot          key      effects, in order                                                  then
constexpr HotspotRule hotspots[] = {
    {57,  s57,               byName,  {},                                                                playFrom(58)                            },
    {57,  s2_57,             byName,  {},                                                                playFrom(13)                            },
    {57,  toporBtn,          byFrame, {},                                                                playFrom(126)                           },
    {58,  zavodnoyclyuchBtn, byFrame, {useItem(zavodnoikluchUsed, zavodnoikluchInv, zavodnoyclyuchBtn)}, playFrom(116)                           },
    {58,  s58,               byName,  {},                                                                playFrom(57)                            },
    {126, s126,              byName,  {},                                                                {playFromIf(zavodnoikluchUsed, 116, 57)}},
};
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// A choice must sit inside one row, as for s126: with zavodnoikluchUsed set it goes back to 116,
// otherwise to 57.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// Using the key on 58 moves play to 116, which has its rules in the balloon and shovel area. That
// area's toporBtn leads back to 126 here, so the axe can still be fetched after the key is used.
mirlox::rules::Area axeAndKeyArea() { return {"episode 4: axe and winding-key places", scenes, hotspots}; }

}  // namespace ep45
