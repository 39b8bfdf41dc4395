// The two heads placed side by side, and the way into the second area from 343.
#include "ep3.h"

namespace ep3 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

// The heads' use buttons on 337 and 339 keep the look the art gives them: no rule shows or hides them.
//   frame  on entry                                                                                    then
constexpr SceneRule scenes[] = {
    {330, {},                                                                                           stops        },
    {331, {showWhile(vodnayagolova, golovavodapostavln), showWhile(ognnayagolova, golovaogonpostavln)}, stops        },
    {337, {},                                                                                           stops        },
    {338, {},                                                                                           stops        },
    {339, {},                                                                                           stops        },
    {340, {},                                                                                           stops        },
    {341, {},                                                                                           stops        },
    {342, {},                                                                                           stops        },
    {343, {},                                                                                           stops        },
    {935, {},                                                                                           playFrom(365)},
};
// Only 331 touches objects on entry: it shows each head once that head's own flag is set, so after
// one has been placed just that one appears.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// 343 needs its stop: without it the timeline would run straight on into 344 with no click.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

// s343 jumps to the frame already shown: the timeline plays on into 344.
//   frame  hotspot         key      effects, in order                                                  then
constexpr HotspotRule hotspots[] = {
    {330, s330,             byName,  {},                                                                playFrom(308)                             },
    {330, s2_330,           byName,  {},                                                                playFrom(331)                             },
    {331, s331,             byName,  {},                                                                playFrom(330)                             },
    {331, s2_331,           byName,  {},                                                                {playFromIf(golovavodapostavln, 338, 337)}},
    {331, s3_331,           byName,  {},                                                                {playFromIf(golovaogonpostavln, 340, 339)}},
    {337, golovaVodnayaBtn, byFrame, {useItem(golovavodapostavln, golovavodnayaInv, golovaVodnayaBtn)}, playFrom(338)                             },
    {337, s337,             byName,  {},                                                                playFrom(331)                             },
    {338, s338,             byName,  {},                                                                {playFromIf(golovaogonpostavln, 341, 331)}},
    {339, fireHeadBtn,      byFrame, {useItem(golovaogonpostavln, fireHeadInv, fireHeadBtn)},           playFrom(340)                             },
    {339, s339,             byName,  {},                                                                playFrom(331)                             },
    {340, s340,             byName,  {},                                                                {playFromIf(golovavodapostavln, 341, 331)}},
    {341, s341,             byName,  {},                                                                playFrom(342)                             },
    {342, s342,             byName,  {},                                                                playFrom(341)                             },
    {342, s2_342,           byName,  {},                                                                playFrom(343)                             },
    {343, s343,             byName,  {},                                                                playFrom(343)                             },
    {343, s2_343,           byName,  {hide(svistockInv)},                                               playFrom(784)                             },
};
// Two names differ only in one capital letter: golovaVodnayaBtn is the use button on 337,
// golovavodnayaBtn the button that picks the head up. Both compile as names, so mixing them up
// shows only in a check like this one.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// Either head may go first, and 341 opens only with both in place. With the water head first, 338
// finds golovaogonpostavln unset and returns to 331; then 339 leads to 340, which finds
// golovavodapostavln set and goes on to 341. In the other order, 338 makes that last step.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// On 343 the two hotspots part ways: s343 walks on, while s2_343 empties the slot svistockInv
// before it jumps to 784. It changes no flag, so rules that test the slot see the item gone, but
// those that test the flag svistock still count it as taken.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// Called seventh in areas(), just before pathsArea(), whose entry 344 is the frame after this
// area's 343. Both areas lie on one timeline, so moving frames at this border affects both files.
mirlox::rules::Area twoHeadsArea() { return {"two heads", scenes, hotspots}; }

}  // namespace ep3
