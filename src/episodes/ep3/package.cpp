// Package np3: its parameters, names, saved-state list and areas, in the order the rules read them.
#include "ep3.h"

namespace ep3 {

namespace {
// The areas in order, apart from content(): the formatter mangles a list nested in a braced return.
std::vector<mirlox::rules::Area> areas() {
    return {introArea(),    arrivalArea(), headAndPepperArea(),    smileyCoinRecordArea(), leverAndKeyArea(), boneAndPotArea(),
            twoHeadsArea(), pathsArea(),   frogAndButterflyArea(), fireAndPotionArea(),    endingArea()};
}
}  // namespace

mirlox::PackageContent content() { return {params, packageNames, savedArr(), areas(), pickups(), {}}; }

}  // namespace ep3
