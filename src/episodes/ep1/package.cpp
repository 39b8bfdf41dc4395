// Package np1: its parameters, names, saved-state list and areas, in the order the rules read them.
#include "ep1.h"
#include "episode_runtime/package_module.h"

namespace ep1 {

mirlox::PackageContent content() {
    return {
        params,
        packageNames,
        savedArr(),
        {introArea(), startingArea(), cockroachArea(), canisterArea(), beyondTheRopeArea(), sproutArea(),
            guardianAndFireArea(), endingArea()},
        pickups(),
        nestedClips(),
        mirlox::lookFrom<&captionOf, &itemNameOf, &roleOf, &itemOf>()
    };
}

const mirlox::ModuleInfo* moduleInfo() {
    static constexpr mirlox::ModuleInfo info = mirlox::packageModule<&content>("np1");
    return &info;
}

}  // namespace ep1
