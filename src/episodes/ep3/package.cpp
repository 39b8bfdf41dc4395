// Package np3: its parameters, names, saved-state list and areas, in the order the rules read them.
#include "ep3.h"

namespace ep3 {

mirlox::PackageContent content() {
    return {
        params,
        packageNames,
        savedArr(),
        {introArea(),          arrivalArea(), headAndPepperArea(), smileyCoinRecordArea(), leverAndKeyArea(),
            boneAndPotArea(), twoHeadsArea(), pathsArea(), frogAndButterflyArea(), fireAndPotionArea(),
            endingArea()},
        pickups(),
        {  }
    };
}

}  // namespace ep3
