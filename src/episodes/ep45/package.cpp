// Package np4: its parameters, names, saved-state list and areas, in the order the rules read them.
#include "ep45.h"

namespace ep45 {

namespace {
// The areas in order, apart from content(): the formatter mangles a list nested in a braced return.
std::vector<mirlox::rules::Area> areas() {
    return {ep4IntroArea(),    firstRingArea(),        secondRingArea(), birdPlaceArea(), remoteDeviceArea(), axeAndKeyArea(),     balloonAndShovelArea(),
            axeUseArea(),      campfireAndHandsArea(), roomsOff93Area(), ep4EndingArea(), ringArea(),         stickPlaceArea(),    starPlacesArea(),
            basinPlacesArea(), iceHeadPathArea(),      honeyPathArea(),  doorArea(),      sleeperPathArea(),  manWithTheHatArea(), ep5EndingArea()};
}
}  // namespace

mirlox::PackageContent content() { return {params, packageNames, savedArr(), areas(), pickups(), nestedClips()}; }

}  // namespace ep45
