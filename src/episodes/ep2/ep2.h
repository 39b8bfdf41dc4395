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

// The forms most rows of this episode take, for call() in the tables.
// A scene that offers an item: the pickup handler while the item is not taken, else the button hides.
template <Flag taken, Obj button>
void offer(Ep2& e) {
    if (!e.has(taken))
        e.attach(button);
    else
        e.hide(button);
}
// A target that shows only while the item it takes is held.
template <Obj target, Obj slot>
void showWhileHeld(Ep2& e) {
    e.show(target, e.shown(slot));
}
template <Obj object, Flag flag>
void showWhile(Ep2& e) {
    e.show(object, e.has(flag));
}
// A way that leads on to one of two frames by a flag.
template <Flag flag, int ifSet, int ifClear>
void jumpBy(Ep2& e) {
    e.playFrom(e.has(flag) ? ifSet : ifClear);
}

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
