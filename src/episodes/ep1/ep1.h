#pragma once
// Episode 1, package np1: its names, parameters and areas.
#include <optional>
#include <span>
#include <string_view>

#include "episode_runtime/facade.h"
#include "episode_runtime/package.h"
#include "episode_runtime/rules.h"
#include "platform/packages/module_abi.h"

namespace ep1 {

#define MIRLOX_NAMES "episodes/ep1/names.def"
#include "episode_runtime/declare_names.inc"

using Ep1 = mirlox::EpisodeFacade;

constexpr mirlox::PackageParams params{
    .name = "np1",
    .initFrame = 2151,
    .startFrame = 780,
    .finishFrames = {2285, 0},
    .store = "mirlox1",
    .musicFactor = 1.9,
};

// The areas, in the order the package lists them.
mirlox::rules::Area introArea();
mirlox::rules::Area startingArea();
mirlox::rules::Area cockroachArea();
mirlox::rules::Area canisterArea();
mirlox::rules::Area beyondTheRopeArea();
mirlox::rules::Area sproutArea();
mirlox::rules::Area guardianAndFireArea();
mirlox::rules::Area endingArea();

std::span<const mirlox::rules::PickupRule> pickups();
std::span<const mirlox::SavedName> savedArr();
// The train that passes the fish guardian's barrier: a clip with its own timeline.
std::span<const mirlox::rules::NestedClipRule> nestedClips();
// Reports "ep1train"; a failure of the report never reaches the rules.
void checktrain(Ep1& e);

mirlox::PackageContent content();
const mirlox::ModuleInfo* moduleInfo();

}  // namespace ep1
