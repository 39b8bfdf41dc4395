#pragma once
// A package's rule tables arranged for lookup: by frame, by clicked object, by pickup button.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "package.h"

namespace mirlox {

struct ContentIndex {
    explicit ContentIndex(const PackageContent& content);

    std::vector<const rules::SceneRule*> sceneAt;                             // by frame
    std::vector<std::vector<const rules::HotspotRule*>> wiringAt;             // by frame, in table order
    std::vector<const rules::HotspotRule*> nameCase;                          // by object: its bare-name case
    std::unordered_map<std::uint32_t, const rules::HotspotRule*> frameCases;  // by object and frame
    std::vector<const rules::PickupRule*> pickupOf;                           // by pickup button: its first
    std::vector<std::vector<const rules::PickupRule*>> pickupsOf;             // by pickup button: all
    std::unordered_map<std::string_view, ObjId> objectNamed;
    // What the tables get wrong in ways the compiler could not see across areas; the first row wins.
    std::vector<std::string> problems;

    const rules::HotspotRule* frameCase(ObjId object, int frame) const {
        auto it = frameCases.find(keyOf(object, frame));
        return it == frameCases.end() ? nullptr : it->second;
    }
    // The handler of `button` on the placement that holds `frame`, or nullptr.
    const rules::PickupRule* pickupAt(const PackageNames& names, ObjId button, int frame) const {
        const Ranges& ranges = names.objects[button].ranges;
        for (const rules::PickupRule* rule : pickupsOf[button])
            if (rule->frame == 0 || ranges.placementAt(rule->frame) == ranges.placementAt(frame)) return rule;
        return nullptr;
    }
    static std::uint32_t keyOf(ObjId object, int frame) {
        return (static_cast<std::uint32_t>(object) << 16) | static_cast<std::uint32_t>(frame & 0xffff);
    }
};

}  // namespace mirlox
