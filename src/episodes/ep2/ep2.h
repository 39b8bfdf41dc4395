#pragma once
// Episode 2, package np2: its names, parameters and areas.
#include <optional>
#include <span>
#include <string_view>

#include "episode_runtime/facade.h"
#include "episode_runtime/package.h"
#include "episode_runtime/rules.h"
#include "platform/packages/module_abi.h"

namespace ep2 {

#define MIRLOX_NAMES "episodes/ep2/names.def"
#include "episode_runtime/declare_names.inc"

using Ep2 = mirlox::EpisodeFacade;

constexpr mirlox::PackageParams params{
    .name = "np2",
    .initFrame = 4,
    .startFrame = 1073,
    .finishFrames = {1574, 0},
    .store = "mirlox2",
    .musicFactor = 2,
};

// The areas, in the order the package lists them.
mirlox::rules::Area introArea();
mirlox::rules::Area startingArea();
mirlox::rules::Area treeArea();
mirlox::rules::Area corridorArea();
mirlox::rules::Area generatorArea();
mirlox::rules::Area ticketArea();
mirlox::rules::Area cartArea();

// The pickup handlers, and the tap counter of the achievement button at 423.
std::span<const mirlox::rules::PickupRule> pickups();
std::span<const mirlox::SavedName> savedArr();

mirlox::PackageContent content();
const mirlox::ModuleInfo* moduleInfo();

}  // namespace ep2
