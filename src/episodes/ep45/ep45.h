#pragma once
// Episodes 4 and 5, package np4: its names, parameters and areas.
#include <optional>
#include <span>
#include <string_view>

#include "episode_runtime/facade.h"
#include "episode_runtime/package.h"
#include "episode_runtime/rules.h"
#include "platform/packages/module_abi.h"

namespace ep45 {

#define MIRLOX_NAMES "episodes/ep45/names.def"
#include "episode_runtime/declare_names.inc"

using Ep45 = mirlox::EpisodeFacade;

// gamePart "ep4" plays episode 4 from 1431; any other value plays episode 5 from 194. The store is
// "mirlox4" followed by gamePart.
constexpr mirlox::PackageParams params{
    .name = "np4",
    .initFrame = 5,
    .startFrame = 194,
    .finishFrames = {1815, 1388},
    .store = "mirlox4",
    .musicFactor = 1.4,
    .partSelector = true,
    .firstPart = "ep4",
    .firstPartStart = 1431,
};

// The steps most rows take, for call() in the tables.
// A scene that offers an item: the pickup handler while the item lies there, else the button hidden.
template <Flag taken, Obj button>
void offer(Ep45& e) {
    if (!e.has(taken))
        e.attach(button);
    else
        e.hide(button);
}
// The spot an item is used on shows only while the item is held.
template <Obj target, Obj slot>
void showIfHeld(Ep45& e) {
    e.show(target, e.shown(slot));
}
template <Flag f, Obj object>
void showIf(Ep45& e) {
    e.show(object, e.has(f));
}
template <Flag f, Obj object>
void hideIf(Ep45& e) {
    e.show(object, !e.has(f));
}
// A way that leads to one scene or another by a flag, tested when the hotspot is tapped.
template <Flag f, int ifSet, int ifClear>
void branch(Ep45& e) {
    e.playFrom(e.has(f) ? ifSet : ifClear);
}
// A jump among the effects, where something must follow it (an achievement is reported after the jump).
template <int frame>
void jumpTo(Ep45& e) {
    e.playFrom(frame);
}

// The areas, in the order the package lists them: episode 4, then episode 5.
mirlox::rules::Area ep4IntroArea();
mirlox::rules::Area firstRingArea();
mirlox::rules::Area secondRingArea();
mirlox::rules::Area birdPlaceArea();
mirlox::rules::Area remoteDeviceArea();
mirlox::rules::Area axeAndKeyArea();
mirlox::rules::Area balloonAndShovelArea();
mirlox::rules::Area axeUseArea();
mirlox::rules::Area campfireAndHandsArea();
mirlox::rules::Area roomsOff93Area();
mirlox::rules::Area ep4EndingArea();
mirlox::rules::Area ringArea();
mirlox::rules::Area stickPlaceArea();
mirlox::rules::Area starPlacesArea();
mirlox::rules::Area basinPlacesArea();
mirlox::rules::Area iceHeadPathArea();
mirlox::rules::Area honeyPathArea();
mirlox::rules::Area doorArea();
mirlox::rules::Area sleeperPathArea();
mirlox::rules::Area manWithTheHatArea();
mirlox::rules::Area ep5EndingArea();

std::span<const mirlox::rules::PickupRule> pickups();
std::span<const mirlox::SavedName> savedArr();
// The clip over scene 278 that lets taps through to the hotspots beneath it.
std::span<const mirlox::rules::NestedClipRule> nestedClips();

mirlox::PackageContent content();
const mirlox::ModuleInfo* moduleInfo();

}  // namespace ep45
