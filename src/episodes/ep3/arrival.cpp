// Arrival, the gloves and the whistle: the first scenes after the intro, the junction 191 and its ways.
#include "ep3.h"

namespace ep3 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry                        then
constexpr SceneRule scenes[] = {
    {171, {},                               stops        },
    {172, {},                               stops        },
    {173, {},                               stops        },
    {174, {},                               play         },
    {175, {},                               stops        },
    {182, {},                               stops        },
    {189, {},                               playFrom(175)},
    {190, {offer(perchatkiBtn, perchatki)}, stops        },
    {191, {},                               stops        },
    {192, {},                               stops        },
    {207, {},                               playFrom(191)},
    {222, {},                               playFrom(191)},
    {936, {offer(svistockBtn, svistock)},   stops        },
    {937, {},                               stops        },
};
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

// 173 has no object of its own: s2_172 lives on there and is wired again, so that its case (a jump to the
// frame already shown) plays on through 174 to 175, also after a resume on 173.
//   frame  hotspot  key  effects, in order  then
constexpr HotspotRule hotspots[] = {
    {171, s171,   byName, {},                playFrom(172)},
    {172, s172,   byName, {},                playFrom(171)},
    {172, s2_172, byName, {},                playFrom(173)},
    {172, s3_172, byName, {},                playFrom(175)},
    {173, s2_172, byName, {},                playFrom(173)},
    {175, s175,   byName, {},                play         },
    {175, s2_175, byName, {},                playFrom(172)},
    {182, s182,   byName, {},                play         },
    {182, s2_182, byName, {},                playFrom(190)},
    {182, s3_182, byName, {},                playFrom(192)},
    {190, s190,   byName, {},                playFrom(182)},
    {191, s191,   byName, {},                playFrom(192)},
    {191, s2_191, byName, {},                playFrom(193)},
    {191, s3_191, byName, {},                playFrom(208)},
    {191, s4_191, byName, {},                playFrom(936)},
    {192, s192,   byName, {},                playFrom(182)},
    {192, s2_192, byName, {},                playFrom(191)},
    {936, s936,   byName, {},                playFrom(191)},
    {936, s2_936, byName, {cue(papersound)}, playFrom(937)},
    {937, s937,   byName, {},                playFrom(936)},
};
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

mirlox::rules::Area arrivalArea() { return {"arrival", scenes, hotspots}; }

}  // namespace ep3
