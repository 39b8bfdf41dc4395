// Package np2: its parameters, names, saved-state list and areas, in the order the rules read them.
#include "ep2.h"
#include "episode_runtime/package_module.h"

namespace ep2 {

mirlox::PackageContent content() {
    return {
        params,
        packageNames,
        savedArr(),
        {introArea(), startingArea(), treeArea(), corridorArea(), generatorArea(), ticketArea(), cartArea()},
        pickups(),
        {},
        mirlox::lookFrom<&captionOf, &itemNameOf, &roleOf, &itemOf>()
    };
}

const mirlox::ModuleInfo* moduleInfo() {
    static constexpr mirlox::ModuleInfo info = mirlox::packageModule<&content>("np2");
    return &info;
}

}  // namespace ep2
