// Episode 5: the basin and the moon in it, and the honey at 476.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry                                                           then
constexpr SceneRule scenes[] = {
    {474, {},                                                                  stops        },
    {458, {},                                                                  stops        },
    {475, {showWhileHeld(tazikslunoiBtn, tazikslunoiInv)},                     stops        },
    {476, {offer(medBtn, med)},                                                stops        },
    {827, {offer(lunavolduBtn, lunavoldu)},                                    stops        },
    {713, {hideWhile(moonBtn, tazikslunoi), hideWhile(moonnBtn, tazikslunoi)}, stops        },
    {714, {showWhileHeld(tazikBtn, tazikInv)},                                 stops        },
    {716, {offer(tazikslunoiBtn, tazikslunoi)},                                stops        },
    {751, {hideWhile(tazikBtn, tazikslunoi)},                                  stops        },
    {749, {},                                                                  playFrom(827)},
};
// The flag tazikslunoi closes both ways back to the offer on 716. Once it is set, 713 hides
// moonBtn, which leads there through 714, and 751 hides tazikBtn, which leads there directly.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// 749 ends the clip that starts at 731 when the item is used on 475. It sends play to 827, where
// lunavoldu is offered; without this row play would run on into 751.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// A frame's entry effects share one row, so a further effect joins the list, as the two hideWhile
// effects do on 713.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot       key      effects, in order                                           then
constexpr HotspotRule hotspots[] = {
    {474, s474,           byName,  {},                                                         playFrom(456)                          },
    {474, s2_474,         byName,  {},                                                         {playFromIf(tazikslunoiUsed, 827, 475)}},
    {475, tazikslunoiBtn, byFrame, {useItem(tazikslunoiUsed, tazikslunoiInv, tazikslunoiBtn)}, playFrom(731)                          },
    {475, s475,           byName,  {},                                                         playFrom(458)                          },
    {475, s2_475,         byName,  {},                                                         playFrom(474)                          },
    {476, s476,           byName,  {},                                                         playFrom(458)                          },
    {458, s458,           byName,  {},                                                         playFrom(477)                          },
    {458, s2_458,         byName,  {},                                                         {playFromIf(tazikslunoiUsed, 827, 475)}},
    {458, s3_458,         byName,  {},                                                         playFrom(476)                          },
    {827, s827,           byName,  {},                                                         playFrom(458)                          },
    {827, s2_827,         byName,  {},                                                         playFrom(474)                          },
    {713, s713,           byName,  {},                                                         playFrom(405)                          },
    {713, moonBtn,        byFrame, {},                                                         playFrom(714)                          },
    {714, tazikBtn,       byFrame, {useItem(tazikUsed, tazikInv, tazikBtn)},                   playFrom(716)                          },
    {714, s714,           byName,  {},                                                         playFrom(713)                          },
    {716, s716,           byName,  {},                                                         playFrom(751)                          },
    {751, s751,           byName,  {},                                                         playFrom(405)                          },
    {751, tazikBtn,       byFrame, {},                                                         playFrom(716)                          },
};
// An offered button has no row here: medBtn on 476, lunavolduBtn on 827 and tazikslunoiBtn on 716
// stand in the scene table alone. tazikslunoiBtn does have a row on 475, where the item is used
// and not taken.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// 474 and 458 branch alike: with tazikslunoiUsed set they play from 827, otherwise from 475. The
// useItem row on 475 names that flag, so after the item is used these clicks pass 475 by.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// Hotspots with a frame number in their name are keyed byName, the others byFrame. tazikBtn shows
// why: on 714 it uses the item, on 751 it just plays from 716, so the frame has to pick the row.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// Both tables are constexpr arrays at namespace scope, so they live for the whole run and outlast
// the Area returned here. Moving them into the function as plain locals would break that.
mirlox::rules::Area basinPlacesArea() { return {"episode 5: basin places", scenes, hotspots}; }

}  // namespace ep45
