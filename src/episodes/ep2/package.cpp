// Package np2: its parameters, names, saved-state list and areas, in the order the rules read them.
#include "ep2.h"

namespace ep2 {

namespace {
// The areas in order, apart from content(): the formatter mangles a list nested in a braced return.
std::vector<mirlox::rules::Area> areas() { return {introArea(), startingArea(), treeArea(), corridorArea(), generatorArea(), ticketArea(), cartArea()}; }
}  // namespace

mirlox::PackageContent content() { return {params, packageNames, savedArr(), areas(), pickups(), {}}; }

}  // namespace ep2
