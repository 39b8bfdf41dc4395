#pragma once
// What a package gives the runtime: its parameters, its names, its saved-state list and its rules.
#include <array>
#include <cstdint>
#include <optional>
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

// What the window shows of an episode while it has no art. A package may leave any of it out: the window then
// tells objects apart by their kind and by the pickup rules, and names them by their object names.
enum class ObjectRole : std::uint8_t { navigation, pickup, use, prop, slot };
struct PackageLook {
    std::string_view (*captionOf)(int scene) = nullptr;    // empty for a frame that is no scene
    std::string_view (*itemNameOf)(ObjId slot) = nullptr;  // empty for an object that is no inventory slot
    ObjectRole (*roleOf)(ObjId object, int frame) = nullptr;
    int (*itemOf)(ObjId object, int frame) = nullptr;  // the slot a pickup gives or a target takes; -1: none
};

namespace lookDetail {
template <class F>
struct ObjOf;
template <class R, class O, class... More>
struct ObjOf<R (*)(O, More...)> {
    using type = O;
};
}  // namespace lookDetail

// A package's look from its own functions on its Obj enum, whose Role lists navigation, pickup, use, prop and
// slot in that order: lookFrom<&captionOf, &itemNameOf, &roleOf, &itemOf>().
template <auto caption, auto itemName, auto role, auto item>
constexpr PackageLook lookFrom() {
    using O = typename lookDetail::ObjOf<decltype(itemName)>::type;
    using R = decltype(role(O{}, 0));
    static_assert(static_cast<int>(R::navigation) == 0 && static_cast<int>(R::pickup) == 1 &&
                      static_cast<int>(R::use) == 2 && static_cast<int>(R::prop) == 3 &&
                      static_cast<int>(R::slot) == 4,
                  "the package's Role lists navigation, pickup, use, prop and slot in that order");
    return {caption, [](ObjId o) { return itemName(static_cast<O>(o)); },
            [](ObjId o, int frame) { return static_cast<ObjectRole>(role(static_cast<O>(o), frame)); },
            [](ObjId o, int frame) {
                std::optional<O> slot = item(static_cast<O>(o), frame);
                return slot ? static_cast<int>(*slot) : -1;
            }};
}

struct PackageContent {
    PackageParams params;
    PackageNames names;
    std::span<const SavedName> savedArr;
    std::vector<rules::Area> areas;  // in the order the package lists them
    std::span<const rules::PickupRule> pickups;
    std::span<const rules::NestedClipRule> nestedClips{};
    PackageLook look{};
};

}  // namespace mirlox
