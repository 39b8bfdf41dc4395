#pragma once
// The rows a package writes its look in while it has no art: a caption for every scene, a name for every
// inventory slot, and what each tappable object is to the player. Plain constant data: a package's tables
// need nothing of the look's code, and the rule engine never reads them.
#include <span>
#include <string_view>
#include <type_traits>

#include "episode_runtime/names.h"
#include "platform/display/role.h"

namespace mirlox {

struct SceneCaption {
    int scene;
    std::string_view text;
};

// Rows are written with the package's own Obj names; they are kept by number. A thing that is something else
// on another frame (one target is a bowl here and a burrow there) has a row for each, by frame.
struct ItemName {
    template <class Obj>
    requires std::is_enum_v<Obj>
    constexpr ItemName(Obj slot, std::string_view name, int frame = 0)
        : slot(static_cast<ObjId>(slot)), name(name), frame(frame) {}

    ObjId slot;
    std::string_view name;
    int frame;  // the row names the placement that holds this frame; 0: every placement
};

struct RoleRow {
    template <class Obj>
    requires std::is_enum_v<Obj>
    constexpr RoleRow(Obj object, int frame, Role role, Obj item)
        : object(static_cast<ObjId>(object)), frame(frame), role(role), item(static_cast<ObjId>(item)) {}

    ObjId object;
    int frame;   // the row answers for the placement that holds this frame; 0: for every placement
    Role role;   // an item to pick up, a target to use an item on, a way (a hotspot), or a prop or slot
    ObjId item;  // the slot the pickup gives or the target takes
};

// What using an item did, said for a moment over the scene: on the scene `frame`, or anywhere for 0.
struct UseLine {
    template <class Obj>
    requires std::is_enum_v<Obj>
    constexpr UseLine(Obj slot, int frame, std::string_view text)
        : slot(static_cast<ObjId>(slot)), frame(frame), text(text) {}

    ObjId slot;
    int frame;
    std::string_view text;
};

// What a use target says when it is tapped and no rule acts: on the placement that holds `frame`, or on
// every placement for 0.
struct ThingLine {
    template <class Obj>
    requires std::is_enum_v<Obj>
    constexpr ThingLine(Obj object, int frame, std::string_view text)
        : object(static_cast<ObjId>(object)), frame(frame), text(text) {}

    ObjId object;
    int frame;
    std::string_view text;
};

// A package's tables; any of them may be empty.
struct PackageLook {
    std::span<const SceneCaption> captions{};
    std::span<const ItemName> itemNames{};
    std::span<const RoleRow> roles{};
    std::string_view artFolder{};            // the package's folder of pictures under the art root ("ep1")
    std::span<const ItemName> thingNames{};  // what each prop, character or thing a scene shows is called
    // A line of story for each stop of the intro, the ending and the dialogues, and what each paper says.
    std::span<const SceneCaption> sceneLines{};
    std::span<const UseLine> useLines{};
    std::span<const ThingLine> thingLines{};  // what each use target says when no rule acts
    std::string_view views{};  // the text of the art folder's views.json: how each view is composed
};

}  // namespace mirlox
