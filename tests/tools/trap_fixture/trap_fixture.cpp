/*
 * Rule tables and small effect functions for a tiny test episode, bundled by content() with the
 * parameters and names from the header. A hotspot row either sends the timeline to another frame
 * or calls a function that acts on the facade during play. The functions share one piece of state,
 * the visibility of keyInv: the pickup turns it on, openDoor tests it and dropKey turns it off.
 */
#include "tools/trap_fixture/trap_fixture.h"

namespace trapfixture {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Achievement;
using Fx = mirlox::EpisodeFacade;

void openDoor(Fx& e) {
    if (e.shown(keyInv)) e.playFrom(20);
}
void dropKey(Fx& e) {
    // Without this test a tap with no key in hand would still set dropped.
    if (!e.shown(keyInv)) return;
    e.hide(keyInv);
    e.set(dropped);
}
void lookAtSky(Fx& e) { e.hide(cloud); }

//   frame  on entry          then
constexpr SceneRule scenes[] = {
    {2,  {offer(keyBtn, key)}, stops},
    {5,  {},                   stops},
    {8,  {},                   stops},
    {11, {},                   stops},
    {14, {},                   stops},
};
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");

//   frame  hotspot  key     effects, in order         then
constexpr HotspotRule hotspots[] = {
    {2,  s2,      byName, {},                    playFrom(3) },
    {2,  s2_2,    byName, {},                    playFrom(8) },
    {4,  birdBtn, byName, {},                    playFrom(11)},
    {5,  s5,      byName, {},                    playFrom(2) },
    {5,  doorBtn, byName, {call(openDoor)},      stays       },
    {5,  s2_5,    byName, {call(lookAtSky)},     stays       },
    {8,  s8,      byName, {},                    playFrom(2) },
    {8,  wellBtn, byName, {call(dropKey)},       stays       },
    {11, s11,     byName, {},                    playFrom(5) },
    {14, s14,     byName, {achieve(ep1perfect)}, playFrom(2) },
};
// The check passes although lookAtSky hides cloud on frame 5, so what a called function touches
// comes to light only in play. The ghost row stays in a table of its own, which has no such check.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");

// The bird close-up also lists ghost, which lives in the attic only.
constexpr HotspotRule brokenWiring[] = {
    {11, ghost, byName, {}, stays},
};

constexpr PickupRule pickups[] = {
    {"onkeyBtn", keyBtn, {set(key), show(keyInv), hide(keyBtn), cue(mirlox::Cue::shorhsound)}},
};

constexpr NestedClipRule clips[] = {
    {clock, 5, 3, {achieve(ep1train)}},
};

constexpr mirlox::SavedName savedArr[] = {key, dropped, keyInv};

}  // namespace

mirlox::PackageContent content() {
    return {
        params,  packageNames, savedArr, {{"house", scenes, hotspots}, {"close-ups", {}, brokenWiring}},
        pickups, clips
    };
}

}  // namespace trapfixture
