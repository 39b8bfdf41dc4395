/*
 * Gives the episode's sources one set of names, one set of package parameters and the functions
 * through which they hand over their rules. An area's tables stay private to its source; a
 * function such as endingArea() returns them together with a name. The rule sources reach the
 * runtime's rule types and the Ep3 facade through this header alone.
 */
#pragma once
// Episode 3, package np3: its names, parameters and areas.
#include <optional>
#include <span>
#include <string_view>

#include "episode_runtime/facade.h"
#include "episode_runtime/package.h"
#include "episode_runtime/rules.h"
#include "platform/packages/module_abi.h"

namespace ep3 {

#define MIRLOX_NAMES "episodes/ep3/names.def"
#include "episode_runtime/declare_names.inc"

using Ep3 = mirlox::EpisodeFacade;

// The ending's tables have no row for 2551, so moving the last frame means changing it here and in
// the captions. Being constexpr, params can sit in a header without clashing between sources.
constexpr mirlox::PackageParams params{
    .name = "np3",
    .initFrame = 4,
    .startFrame = 1273,
    .finishFrames = {2551, 0},
    .store = "mirlox3",
    .musicFactor = 1.2,
};

// The areas, in the order the package lists them.
mirlox::rules::Area introArea();
mirlox::rules::Area arrivalArea();
mirlox::rules::Area headAndPepperArea();
mirlox::rules::Area smileyCoinRecordArea();
mirlox::rules::Area leverAndKeyArea();
mirlox::rules::Area boneAndPotArea();
mirlox::rules::Area twoHeadsArea();
mirlox::rules::Area pathsArea();
mirlox::rules::Area frogAndButterflyArea();
mirlox::rules::Area fireAndPotionArea();
mirlox::rules::Area endingArea();

std::span<const mirlox::rules::PickupRule> pickups();
std::span<const mirlox::SavedName> savedArr();

mirlox::PackageContent content();
const mirlox::ModuleInfo* moduleInfo();

}  // namespace ep3
