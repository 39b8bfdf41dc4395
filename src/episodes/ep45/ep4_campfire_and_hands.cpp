// Episode 4: the campfire and the hands off 28: fuel, toothy key, headlights, password, button two.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

// The way to the hands: to 178 to use the hand without the password, then to 176 for the paper, and to 177
// while the hand with the password waits there once the paper is used (176 has nothing left to do then, and
// the hand would be lost for good).
void toTheHands(Ep45& e) {
    // The later step must be tested first. The paper is used on 176, which is entered after the
    // hand, so rukabezparolyaUsed is still set when parolUsed becomes set; with the tests swapped,
    // 176 would win and 177 would not be reached from here. The states run as follows: nothing
    // used gives 178, the hand used gives 176, the paper used gives 177, and once rukasparolem is
    // taken both tests fail and it is 178 again.
    if (e.has(parolUsed) && !e.has(rukasparolem))
        e.playFrom(177);
    else if (e.has(rukabezparolyaUsed) && !e.has(rukasparolem))
        e.playFrom(176);
    else
        e.playFrom(178);
}

//   frame  on entry                                                                       then
constexpr SceneRule scenes[] = {
    {117, {},                                                                              stops        },
    {160, {},                                                                              stops        },
    {154, {},                                                                              stops        },
    {152, {},                                                                              stops        },
    {175, {},                                                                              stops        },
    {897, {},                                                                              stops        },
    {151, {hideWhile(pticukostranepoel, kanistraUsed), showWhile(pticpoel, kanistraUsed)}, stops        },
    {896, {showWhileHeld(toplivoBtn, kanistraInv)},                                        stops        },
    {153, {showWhileHeld(keyBtn, kluchzubastiyInv)},                                       stops        },
    {191, {hideWhile(fariBtn191, fari)},                                                   stops        },
    {192, {offer(fariBtn, fari)},                                                          stops        },
    {176, {showWhileHeld(parolBtn, bumagasparolemInv)},                                    stops        },
    {177, {offer(rukapyatBtn, rukasparolem)},                                              stops        },
    {178, {showWhileHeld(rukabezparolyaBtn, rukabezparolyaInv)},                           stops        },
    {179, {offer(btn2Btn, knopkatwo)},                                                     stops        },
    {167, {},                                                                              playFrom(117)},
    {174, {},                                                                              playFrom(160)},
    {521, {},                                                                              playFrom(177)},
    {526, {},                                                                              playFrom(176)},
};
// On 151 the two effects test kanistraUsed in opposite senses, so one of pticukostranepoel and
// pticpoel shows at a time. The headlights use two objects, fariBtn191 on 191, hidden once fari is
// set, and fariBtn on 192, which offers them.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// The last four rows close runs of frames that lie back to back, so each one matters. The play on
// s2_160 runs from 160 to 167 and lands on 117; without the row for 167 it would go on into the
// opposite run, 168 to 174, and end on 160 where it began. In the same way, using the paper plays
// 509 to 521 and lands on 177, just before the run for the hand, 522 to 526, which lands on 176.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// A frame that both stops and changes its objects, such as 151, holds it all in one row, since a
// second row for the frame would fail here.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot          key      effects, in order                                                    then
constexpr HotspotRule hotspots[] = {
    {117, s117,              byName,  {},                                                                  playFrom(28)                             },
    {117, s2_117,            byName,  {},                                                                  playFrom(168)                            },
    {160, s160,              byName,  {},                                                                  playFrom(151)                            },
    {160, s2_160,            byName,  {},                                                                  play                                     },
    {151, s151,              byName,  {},                                                                  {playFromIf(kanistraUsed, 152, 154)}     },
    {151, s2_151,            byName,  {},                                                                  {playFromIf(kluchzubastiyUsed, 191, 153)}},
    {151, s3_151,            byName,  {},                                                                  playFrom(117)                            },
    {151, s4_151,            byName,  {},                                                                  playFrom(160)                            },
    {154, s154,              byName,  {},                                                                  playFrom(151)                            },
    {154, s2_154,            byName,  {},                                                                  playFrom(896)                            },
    {896, toplivoBtn,        byFrame, {useItem(kanistraUsed, kanistraInv, toplivoBtn)},                    playFrom(152)                            },
    {896, s896,              byName,  {},                                                                  playFrom(154)                            },
    {153, keyBtn,            byFrame, {useItem(kluchzubastiyUsed, kluchzubastiyInv, keyBtn)},              playFrom(191)                            },
    {153, s153,              byName,  {},                                                                  playFrom(151)                            },
    {191, s191,              byName,  {},                                                                  playFrom(151)                            },
    {191, s2_191,            byName,  {},                                                                  playFrom(192)                            },
    {192, s192,              byName,  {},                                                                  playFrom(191)                            },
    {152, s152,              byName,  {},                                                                  playFrom(175)                            },
    {152, s2_152,            byName,  {},                                                                  playFrom(151)                            },
    {175, s175,              byName,  {},                                                                  playFrom(152)                            },
    {175, s2_175,            byName,  {call(toTheHands)},                                                  stays                                    },
    {175, s3_175,            byName,  {},                                                                  playFrom(179)                            },
    {176, parolBtn,          byFrame, {useItem(parolUsed, bumagasparolemInv, parolBtn)},                   playFrom(509)                            },
    {176, s176,              byName,  {},                                                                  playFrom(175)                            },
    {176, s2_176,            byName,  {},                                                                  playFrom(897)                            },
    {177, s177,              byName,  {},                                                                  playFrom(175)                            },
    {178, rukabezparolyaBtn, byFrame, {useItem(rukabezparolyaUsed, rukabezparolyaInv, rukabezparolyaBtn)}, playFrom(522)                            },
    {178, s178,              byName,  {},                                                                  playFrom(175)                            },
    {178, ss178,             byName,  {},                                                                  playFrom(897)                            },
    {179, s179,              byName,  {},                                                                  playFrom(175)                            },
    {897, s897,              byName,  {call(toTheHands)},                                                  stays                                    },
};
// Both uses reached from 151 follow one pattern: the flag picks the frame after the use, and the
// use itself jumps to that same frame. s151 goes to 154 until kanistraUsed is set and to 152
// afterwards, where toplivoBtn also leads; s2_151 goes to 153 and then 191 in the same way for
// kluchzubastiyUsed.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// The frames inside toTheHands are not covered: it is not constexpr, so a check at build time
// can't run it to see 176, 177 or 178. Check those three by hand when you change them. Its two
// rows end in stays because the function has already made the jump.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// s2_175 has three possible frames, more than one playFromIf can hold, and can't be split into
// several rows, so it calls a function. s897 shares that function and thereby returns to the frame
// it was opened from: after s2_176 the hand is used and the paper isn't, which gives 176, and
// after ss178 the same tests give 178.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The fuel comes first on the way to the hands: in these tables 175 is reached through 152, and
// 152 is first entered once kanistraUsed is set. Button two on 179 lies behind 175 too, but needs
// neither hand nor paper. The headlights on 192 need only the toothy key used on 153. The hand
// used on 178 is offered on 59 in the bird place, and the headlights are used on 193 or 617 in the
// balloon and shovel area, so changes here reach beyond this area.
mirlox::rules::Area campfireAndHandsArea() { return {"episode 4: campfire and hands", scenes, hotspots}; }

}  // namespace ep45
