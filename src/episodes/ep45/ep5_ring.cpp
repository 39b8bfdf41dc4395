// Episode 5: the ring of scenes where a fresh play starts; day and night change between 318 and 335.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

//   frame  on entry  then
constexpr SceneRule scenes[] = {
    {194, {}, stops        },
    {201, {}, stops        },
    {218, {}, stops        },
    {263, {}, stops        },
    {278, {}, stops        },
    {318, {}, stops        },
    {335, {}, stops        },
    {360, {}, stops        },
    {405, {}, stops        },
    {415, {}, stops        },
    {375, {}, stops        },
    {208, {}, playFrom(194)},
    {225, {}, playFrom(201)},
    {270, {}, playFrom(218)},
    {285, {}, playFrom(263)},
    {352, {}, playFrom(318)},
    {412, {}, playFrom(360)},
    {422, {}, playFrom(360)},
    {437, {}, playFrom(375)},
    {444, {}, playFrom(415)},
    {473, {}, playFrom(415)},
};
// Each stop a hotspot can reach is joined to the ring by a transition frame that sends the
// playhead back: 201 plays on to 208, which returns to 194, and 335 plays on to 352, which returns
// to 318. A transition row turned into a stop would strand the player between two scenes.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// 318 has to stay a stop, because 352 plays from it and would otherwise run straight on to 335.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// Rows are not in frame order, 375 stands after 415, so a duplicate is easy to overlook. The check
// takes this table alone and cannot see a row for the same frame in another area's table.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot  key  effects, in order  then
constexpr HotspotRule hotspots[] = {
    {194, s194,   byName, {},             playFrom(620)                     },
    {194, s2_194, byName, {},             playFrom(210)                     },
    {194, s3_194, byName, {},             play                              },
    {201, s201,   byName, {},             play                              },
    {201, s2_201, byName, {},             playFrom(211)                     },
    {218, s218,   byName, {},             play                              },
    {218, s2_218, byName, {},             playFrom(256)                     },
    {218, s3_218, byName, {},             playFrom(414)                     },
    {218, s4_218, byName, {},             playFrom(619)                     },
    {263, s263,   byName, {},             play                              },
    {263, s2_263, byName, {},             playFrom(271)                     },
    {263, s3_263, byName, {},             playFrom(318)                     },
    {278, s278,   byName, {},             play                              },
    {278, s2_278, byName, {},             {playFromIf(zvezdaUsed, 454, 451)}},
    {318, s318,   byName, {set(night)},   play                              },
    {318, s2_318, byName, {},             playFrom(263)                     },
    {335, s335,   byName, {clear(night)}, play                              },
    {335, s2_335, byName, {},             playFrom(360)                     },
    {360, s360,   byName, {},             playFrom(467)                     },
    {360, s2_360, byName, {},             playFrom(398)                     },
    {360, s3_360, byName, {},             playFrom(335)                     },
    {405, s405,   byName, {},             playFrom(406)                     },
    {405, s2_405, byName, {},             {playFromIf(zvezdaUsed, 455, 452)}},
    {405, s3_405, byName, {},             {playFromIf(tazikUsed, 751, 713)} },
    {415, s415,   byName, {},             playFrom(413)                     },
    {415, s2_415, byName, {},             playFrom(430)                     },
    {415, s3_415, byName, {},             playFrom(416)                     },
    {375, s375,   byName, {},             playFrom(438)                     },
    {375, s2_375, byName, {},             playFrom(482)                     },
};
// The night flag follows the side the player leaves by: 318 sets it and plays on to 335, whose way
// out is 360, while 335 clears it and plays round to 318, whose way out is 263. Frame 456 in the
// star places reads it to choose the way back.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// Several targets land in other areas' tables, such as 210 for the stick, 413 for the hanging star
// and 414 for the sleeper path, so renumbering a frame there means changing these rows too.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// In playFromIf the first frame is for a set flag: 278 goes to 454 once zvezdaUsed is set, and to
// 451 before that.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

// The clip over 278 shows its first frame as it is made: from then on it lets every tap through.
constexpr NestedClipRule clips[] = {
    {Symbol150_272, 24, 1, {ignoreTaps(Symbol150_272)}},
};

}  // namespace

// The span only views the table, which has static storage, so it stays valid for as long as the
// program runs.
std::span<const NestedClipRule> nestedClips() { return clips; }

// The tables are private to this file, and content() reaches them through this call by way of the
// area list.
mirlox::rules::Area ringArea() { return {"episode 5: ring", scenes, hotspots}; }

}  // namespace ep45
