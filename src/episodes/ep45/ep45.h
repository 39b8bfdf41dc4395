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
