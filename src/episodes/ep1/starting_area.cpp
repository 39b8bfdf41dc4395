// Starting area: the junction, the two views, the jar, the crowbar and the rope.
#include "ep1.h"

namespace ep1 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

// The jar's scene offers the jar until it is taken; after that its slot is shown again, whatever it holds.
void offerJar(Ep1& e) {
    // The flag banka decides, and this runs on every entry to 259, so leaving for 212 and coming
    // back gives the same picture again. Nothing in this area sets the flag; it is only read here.
    if (!e.has(banka)) {
        // No hotspot row below lists bankaBtn, so this call is the one place in the area that
        // brings the button in.
        e.attach(bankaBtn);
    } else {
        // Without this a jar already taken could still be offered on a later visit.
        e.hide(bankaBtn);
        e.show(bankaInv);
    }
}

// Does for 262 and the flag lom what offerJar does for 259 and banka. Each branch settles the
// scene again on entry: coming from 219 before the crowbar is taken attaches lomBtn2, and coming
// back after that hides it and shows lomInv.
void offerCrowbar(Ep1& e) {
    if (!e.has(lom)) {
        e.attach(lomBtn2);
    } else {
        e.hide(lomBtn2);
        e.show(lomInv);
    }
}

//   frame  on entry            then
constexpr SceneRule scenes[] = {
    {210, {},                   stops        },
    {211, {},                   stops        },
    {212, {},                   stops        },
    {219, {},                   stops        },
    {227, {},                   playFrom(212)},
    {259, {call(offerJar)},     stops        },
    {260, {},                   stops        },
    {262, {call(offerCrowbar)}, stops        },
    {593, {},                   stops        },
    {594, {},                   stops        },
};
// bankaBtn and lomBtn2 are named only inside the called functions, not in the rows, so moving
// either call to another frame means checking by hand that its button is there.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// 227 closes a walk: from 212, play runs to the stop on 219, and play from there reaches 227,
// which returns to 212.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

// s5_210 on 210, the path to the rope: its place before and after the rope is taken.
//   frame  hotspot   key      effects, in order                                                                       then
constexpr HotspotRule hotspots[] = {
    {210, s1_210,     byName,  {cue(scripsound)},                                                                      playFrom(212)                       },
    {210, s2_210,     byName,  {cue(papersound)},                                                                      playFrom(211)                       },
    {210, s3_210,     byName,  {},                                                                                     playFrom(228)                       },
    {210, s4_210,     byName,  {},                                                                                     playFrom(270)                       },
    {210, s5_210,     byName,  {},                                                                                     {playFromIf(verevkavzyal, 594, 593)}},
    {211, s211,       byName,  {},                                                                                     playFrom(210)                       },
    {212, s212,       byName,  {cue(scripsound)},                                                                      playFrom(210)                       },
    {212, s2_212,     byName,  {},                                                                                     play                                },
    {212, s3_212,     byName,  {},                                                                                     playFrom(259)                       },
    {219, s219,       byName,  {cue(scripsound)},                                                                      playFrom(210)                       },
    {219, s2_219,     byName,  {},                                                                                     play                                },
    {219, s3_219,     byName,  {},                                                                                     playFrom(262)                       },
    {259, s259,       byName,  {},                                                                                     playFrom(212)                       },
    {259, s2_259,     byName,  {cue(papersound)},                                                                      playFrom(260)                       },
    {260, s260,       byName,  {},                                                                                     playFrom(259)                       },
    {262, s262,       byName,  {},                                                                                     playFrom(219)                       },
    {593, s593,       byName,  {},                                                                                     playFrom(210)                       },
    {593, verevkaBtn, byFrame, {set(verevka), set(verevkavzyal), show(verevkaInv), hide(verevkaBtn), cue(shorhsound)}, stays                               },
    {594, s594,       byName,  {},                                                                                     playFrom(210)                       },
};
// Taking the rope sets two flags. verevkavzyal is the one s5_210 reads, so without it the path
// would go on leading to 593 after the rope is gone. The row ends in stays, which leaves the
// player on 593 until s593 leads back to 210.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// s5_210 goes to 593 while verevkavzyal is clear and to 594 once it is set. The targets 228 and
// 270 have no row in this area, so those two paths lead out of it.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// The check is on the whole click: 210 has five rows, each for a different hotspot. An outcome
// that depends on a flag goes into one row, as with s5_210, not into a second row for the same
// hotspot.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The order in the braces is name, scene rules, hotspot rules. The tables are constexpr with
// static storage, so they are still there after the return.
mirlox::rules::Area startingArea() { return {"starting area", scenes, hotspots}; }

}  // namespace ep1
