// Episode 4: the first ring, scenes 6, 13, 28, 36 and 43, with the fuel and the pillow close by.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry                      then
constexpr SceneRule scenes[] = {
    {6,   {},                             stops        },
    {13,  {},                             stops        },
    {28,  {},                             stops        },
    {36,  {},                             stops        },
    {43,  {},                             stops        },
    {20,  {},                             playFrom(6)  },
    {35,  {},                             playFrom(13) },
    {50,  {},                             playFrom(36) },
    {56,  {offer(fuelBtn, kanistra)},     stops        },
    {115, {offer(podushkaBtn, podushka)}, stops        },
    {541, {},                             playFrom(123)},
    {565, {},                             playFrom(127)},
};
// The offered objects, fuelBtn on 56 and podushkaBtn on 115, have no row in the hotspot table
// below; their entry effect is the one place in this area that deals with them.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// Rows 20, 35 and 50 each end a move between two stills. A click on s13 plays on from 13 to 20,
// which sends playback to 6; s28 runs from 28 to 35 and lands on 13. Without such a row, playback
// would run on into the frames of the next move.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot  key  effects, in order  then
constexpr HotspotRule hotspots[] = {
    {6,   s6,    byName, {}, play                                    },
    {6,   s2_6,  byName, {}, playFrom(36)                            },
    {6,   s3_6,  byName, {}, playFrom(76)                            },
    {6,   ss6,   byName, {}, playFrom(56)                            },
    {13,  s13,   byName, {}, play                                    },
    {13,  s2_13, byName, {}, playFrom(21)                            },
    {13,  s3_13, byName, {}, {playFromIf(zavodnoikluchUsed, 116, 57)}},
    {28,  s28,   byName, {}, play                                    },
    {28,  s2_28, byName, {}, {playFromIf(toporUsed, 559, 534)}       },
    {28,  s3_28, byName, {}, playFrom(117)                           },
    {36,  s36,   byName, {}, play                                    },
    {36,  s2_36, byName, {}, playFrom(6)                             },
    {36,  s3_36, byName, {}, {playFromIf(pultUsed, 146, 144)}        },
    {36,  s4_36, byName, {}, playFrom(55)                            },
    {43,  s43,   byName, {}, play                                    },
    {43,  s2_43, byName, {}, playFrom(6)                             },
    {43,  s3_43, byName, {}, playFrom(115)                           },
    {56,  s56,   byName, {}, playFrom(6)                             },
    {115, s115,  byName, {}, playFrom(43)                            },
};
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// playFromIf takes the first frame when its flag is set and the second when it is not. With
// toporUsed set, s2_28 starts at 559 and row 565 passes on to 127; without it, s2_28 starts at 534
// and row 541 passes on to 123.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// Jumps out of this area are bare frame numbers: s3_6 plays from 76 up to 83, whose rule in the
// second ring goes on to 61.
mirlox::rules::Area firstRingArea() { return {"episode 4: first ring", scenes, hotspots}; }

}  // namespace ep45
