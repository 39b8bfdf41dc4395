#pragma once
// The five episodes as the explorer knows them: package, part selector, content, achievement keys.
#include <optional>
#include <string_view>
#include <vector>

#include "episode_runtime/package.h"

namespace mirlox::explorer {

struct EpisodeEntry {
    int number = 0;
    std::string_view package;  // "np1" to "np4"
    std::string_view part;     // the part selector the shell passes (np4: "ep4" or "ep5")
    PackageContent (*content)() = nullptr;
    std::vector<std::string_view> achievements;  // the episode's own keys
    std::string_view finishKey;                  // the key the shell requests at the finish
    std::vector<std::string_view> othersKeys;    // every other episode's keys
    std::vector<int> opensAfter;  // the episodes a fresh game must finish before this one's card opens
};

std::optional<EpisodeEntry> episodeEntry(int number);

}  // namespace mirlox::explorer
