#pragma once
// Episodes 4 and 5, package np4: its names and parameters.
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

mirlox::PackageContent content();
const mirlox::ModuleInfo* moduleInfo();

}  // namespace ep45
