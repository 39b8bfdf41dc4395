// Package np2: its parameters, names, saved-state list and areas, in the order the rules read them.
#include "ep2.h"

namespace ep2 {

mirlox::PackageContent content() {
    return {
        params,
        packageNames,
        savedArr(),
        {introArea(),      startingArea(), treeArea(), corridorArea(), generatorArea(), ticketArea(), cartArea()},
        pickups(),
        {}
    };
}

}  // namespace ep2
