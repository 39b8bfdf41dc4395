#pragma once
// The quiet line in the corner while saves are not reaching the disk. Only the player's progress counts:
// what the game keeps of the machine (the renderer it found, the analytics id) is no progress, and a file
// of its that cannot be used says nothing to the player.
#include <string>
#include <string_view>

#include "platform/store/store.h"

namespace mirlox {

// The stores of the player's progress: the progress record, the achievements and the episode stores.
inline bool holdsProgress(std::string_view store) {
    for (std::string_view name :
         {"mirloxvenda3", "mirloxachievements", "mirlox1", "mirlox2", "mirlox3", "mirlox4ep4", "mirlox4ep5"})
        if (store == name) return true;
    return false;
}

// What the corner says now; empty when every save of progress is on disk.
inline std::string saveNoticeText(Stores& stores) {
    if (!stores.folderProblem().empty()) return "The saves folder cannot be used: nothing is saved";
    for (const auto& name : stores.unsaved())
        if (holdsProgress(name)) return "Some progress is not saved yet";
    return {};
}

}  // namespace mirlox
