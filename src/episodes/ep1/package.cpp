// Package np1: its parameters, names, saved-state list and areas, in the order the rules read them.
#include "ep1.h"

namespace ep1 {

namespace {
// The areas in order, apart from content(): the formatter mangles a list nested in a braced return.
std::vector<mirlox::rules::Area> areas() { return {introArea(), startingArea(), cockroachArea(), canisterArea(), beyondTheRopeArea(), sproutArea(), guardianAndFireArea(), endingArea()}; }
}  // namespace

mirlox::PackageContent content() { return {params, packageNames, savedArr(), areas(), pickups(), nestedClips()}; }

}  // namespace ep1
