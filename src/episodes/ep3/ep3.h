#pragma once
// Episode 3, package np3: its names and parameters.
#include "episode_runtime/facade.h"
#include "episode_runtime/package.h"
#include "episode_runtime/rules.h"
#include "platform/packages/module_abi.h"

namespace ep3 {

#define MIRLOX_NAMES "episodes/ep3/names.def"
#include "episode_runtime/declare_names.inc"

using Ep3 = mirlox::EpisodeFacade;

constexpr mirlox::PackageParams params{
    .name = "np3",
    .initFrame = 4,
    .startFrame = 1273,
    .finishFrames = {2551, 0},
    .store = "mirlox3",
    .musicFactor = 1.2,
};

mirlox::PackageContent content();
const mirlox::ModuleInfo* moduleInfo();

}  // namespace ep3
