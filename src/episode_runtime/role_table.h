#pragma once
// What each tappable object is to the player, for the window: a way to another view, an item to pick up, or
// a spot to use an item on, with the item's slot where there is one. A package lists the pickups and targets
// in a table of rows; objects not listed are ways to other views, or props and slots as names.def places them.
#include <optional>
#include <span>

#include "names.h"

namespace mirlox {

template <class Obj, class Role>
struct RoleRow {
    Obj object;
    int frame;  // the row answers for the placement that holds this frame; 0: for every placement
    Role role;
    Obj item;
};

template <class Obj, class Role>
class RoleTable {
public:
    constexpr RoleTable(const PackageNames& names, std::span<const RoleRow<Obj, Role>> rows)
        : names(names), rows(rows) {}

    Role roleOf(Obj object, int frame) const {
        if (const auto* row = rowOf(object, frame)) return row->role;
        switch (names.objects[static_cast<std::size_t>(object)].kind) {
            case ObjectKind::prop: return Role::prop;
            case ObjectKind::slot: return Role::slot;
            default: return Role::navigation;
        }
    }

    std::optional<Obj> itemOf(Obj object, int frame) const {
        if (const auto* row = rowOf(object, frame)) return row->item;
        return std::nullopt;
    }

private:
    int placementOf(Obj object, int frame) const {
        return names.objects[static_cast<std::size_t>(object)].ranges.placementAt(frame);
    }
    const RoleRow<Obj, Role>* rowOf(Obj object, int frame) const {
        int placement = placementOf(object, frame);
        for (const auto& r : rows)
            if (r.object == object && (r.frame == 0 || (placement >= 0 && placementOf(object, r.frame) == placement)))
                return &r;
        return nullptr;
    }

    const PackageNames& names;
    std::span<const RoleRow<Obj, Role>> rows;
};

}  // namespace mirlox
