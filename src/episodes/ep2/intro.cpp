// The intro: the story plays from 1073 with five stops that wait for a tap, and two skips to the first scene.
#include "ep2.h"

namespace ep2 {
namespace {
using namespace mirlox::rules;
using enum Obj;

//   frame  on entry  then
constexpr SceneRule scenes[] = {
    {1122, {}, stops        },
    {1141, {}, stops        },
    {1153, {}, stops        },
    {1220, {}, stops        },
    {1252, {}, stops        },
    {1260, {}, playFrom(198)},
};
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

// The first skip is listed on 1074 too: the intro starts playing inside run, so the watcher first sees 1074.
//   frame  hotspot  key  effects  then
constexpr HotspotRule hotspots[] = {
    {1073, s1073, byName, {}, playFrom(198)},
    {1074, s1073, byName, {}, playFrom(198)},
    {1122, s1122, byName, {}, play         },
    {1141, s1141, byName, {}, play         },
    {1153, s1153, byName, {}, play         },
    {1220, s1220, byName, {}, play         },
    {1252, s1252, byName, {}, play         },
    {1256, s1256, byName, {}, playFrom(198)},
};
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

mirlox::rules::Area introArea() { return {"intro", scenes, hotspots}; }

}  // namespace ep2
