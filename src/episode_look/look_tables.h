#pragma once
// A package's look tables, indexed once for the lookups the scene makes on every new view.
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "episode_look/look_rows.h"

namespace mirlox {

class LookTables {
  public:
    LookTables(const PackageNames& names, PackageLook look);

    std::string_view captionOf(int scene) const;    // empty for a frame that is no scene
    std::string_view itemNameOf(ObjId slot) const;  // empty for an object that is no inventory slot
    // A prop's or thing's name on `frame` (0: its name anywhere); empty where none is given.
    std::string_view thingNameOf(ObjId object, int frame = 0) const;
    std::string_view lineOf(
        int scene) const;  // the scene's line of story or its paper's words; empty for none
    std::string_view useLineOf(ObjId slot, int frame) const;  // what using the item there did; empty for none
    // What a use target says when tapped and no rule acts, on the placement that holds `frame`; empty for
    // none.
    std::string_view thingLineOf(ObjId object, int frame) const;
    // Whether the package says what its objects are; without a role table the scene goes by the pickup rules.
    bool hasRoles() const { return !look.roles.empty(); }
    // A listed object's role on the placement that holds `frame`; otherwise a way (a hotspot), or a prop or
    // slot as names.def places them.
    Role roleOf(ObjId object, int frame) const;
    // The slot of the item a pickup gives or a target takes, on the placement that holds `frame`.
    std::optional<ObjId> itemOf(ObjId object, int frame) const;

  private:
    const RoleRow* rowOf(ObjId object, int frame) const;

    const PackageNames& names;
    PackageLook look;
    std::unordered_map<int, std::string_view> captions, lines;
    std::vector<std::string_view> itemNames;        // by object
    std::vector<std::string_view> thingNames;       // by object
    std::vector<std::vector<const RoleRow*>> rows;  // by object, in the table's order
};

}  // namespace mirlox
