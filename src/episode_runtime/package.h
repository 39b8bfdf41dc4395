#pragma once
// What a package gives the runtime: its parameters, its names, its saved-state list and its rules.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "names.h"
#include "rules.h"

namespace mirlox {

struct PackageParams {
    std::string_view name = {};  // "np1" to "np4"; also the owner name of the timeline's own sounds
    int initFrame = 1;           // entered by run: reset, sound set-up, restore or fresh start
    int startFrame = 1;          // where a fresh play-through starts (np4: for any part but `firstPart`)
    std::array<int, 2> finishFrames{};  // 0 = none
    std::string_view store = {};        // the store's name (np4: followed by gamePart)
    double musicFactor = 1;
    bool partSelector = false;        // np4: run sets gamePart from customstart
    std::string_view firstPart = {};  // np4: the part selector's value at load, "ep4"
    int firstPartStart = 0;           // np4: the start frame of `firstPart`

    std::string storeName(std::string_view gamePart) const {
        return std::string(store) + (partSelector ? std::string(gamePart) : std::string());
    }
    int startFrameOf(std::string_view gamePart) const {
        return partSelector && gamePart == firstPart ? firstPartStart : startFrame;
    }
    bool finishes(int frame) const {
        return frame != 0 && (frame == finishFrames[0] || frame == finishFrames[1]);
    }
};

struct PackageContent {
    PackageParams params;
    PackageNames names;
    std::span<const SavedName> savedArr;
    std::vector<rules::Area> areas;  // in the order the package lists them
    std::span<const rules::PickupRule> pickups;
    std::span<const rules::NestedClipRule> nestedClips{};
};

}  // namespace mirlox
