// Package np4: its parameters, names, saved-state list and areas, in the order the rules read them.
#include "ep45.h"

namespace ep45 {

mirlox::PackageContent content() {
    return {
        params,
        packageNames,
        savedArr(),
        {ep4IntroArea(), firstRingArea(), secondRingArea(), birdPlaceArea(),
            remoteDeviceArea(), axeAndKeyArea(), balloonAndShovelArea(), axeUseArea(),
            campfireAndHandsArea(), roomsOff93Area(), ep4EndingArea(), ringArea(),
            stickPlaceArea(), starPlacesArea(), basinPlacesArea(), iceHeadPathArea(),
            honeyPathArea(), doorArea(), sleeperPathArea(), manWithTheHatArea(),
            ep5EndingArea()},
        pickups(),
        nestedClips()
    };
}

}  // namespace ep45
