// Package np1: its parameters, names, saved-state list and areas, in the order the rules read them.
#include "ep1.h"

namespace ep1 {

mirlox::PackageContent content() {
    return {
        params,
        packageNames,
        savedArr(),
        {introArea(), startingArea(), cockroachArea(), canisterArea(), beyondTheRopeArea(), sproutArea(),
            guardianAndFireArea(), endingArea()},
        pickups(),
        nestedClips()
    };
}

}  // namespace ep1
