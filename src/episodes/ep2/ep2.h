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

// What the window shows of the episode while it has no art.
std::string_view captionOf(int scene);  // empty for a frame that is no scene
std::string_view itemNameOf(Obj slot);  // empty for an object that is no inventory slot
enum class Role { navigation, pickup, use, prop, slot };
Role roleOf(Obj object, int frame);  // a button's role may differ from one placement to another
// The slot of the item a pickup button gives or a target takes, on the placement that holds `frame`.
std::optional<Obj> itemOf(Obj button, int frame);

mirlox::PackageContent content();
const mirlox::ModuleInfo* moduleInfo();

}  // namespace ep2
