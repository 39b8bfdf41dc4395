// Package np3: its parameters, names, saved-state list and areas, in the order the rules read them.
#include "ep3.h"
#include "episode_runtime/package_module.h"

namespace ep3 {

mirlox::PackageContent content() {
    return {
        params,
        packageNames,
        savedArr(),
        {introArea(), arrivalArea(), headAndPepperArea(), smileyCoinRecordArea(), leverAndKeyArea(),
            boneAndPotArea(), twoHeadsArea(), pathsArea(), frogAndButterflyArea(), fireAndPotionArea(),
            endingArea()},
        pickups(),
        {},
        mirlox::lookFrom<&captionOf, &itemNameOf, &roleOf, &itemOf>()
    };
}

const mirlox::ModuleInfo* moduleInfo() {
    static constexpr mirlox::ModuleInfo info = mirlox::packageModule<&content>("np3");
    return &info;
}

}  // namespace ep3
