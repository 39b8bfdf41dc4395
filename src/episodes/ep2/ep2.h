#pragma once
// Episode 2, package np2: its names and parameters.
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

mirlox::PackageContent content();
const mirlox::ModuleInfo* moduleInfo();

}  // namespace ep2
