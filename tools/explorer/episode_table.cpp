#include "explorer/episode_table.h"

#include <algorithm>
#include <string>

#include "episode_runtime/achievements.h"
#include "episodes/ep1/ep1.h"
#include "episodes/ep2/ep2.h"
#include "episodes/ep3/ep3.h"
#include "episodes/ep45/ep45.h"

namespace mirlox::explorer {

namespace {

// Episode n's keys are "ep<n>..."; "ep<n>ok" is the one the shell requests when the episode is finished.
std::vector<std::string_view> ownKeys(int n) {
    const std::string prefix = "ep" + std::to_string(n);
    std::vector<std::string_view> keys;
    for (std::string_view k : achievementKeys)
        if (k.starts_with(prefix) && k != prefix + "ok") keys.push_back(k);
    return keys;
}

std::vector<std::string_view> othersKeys(int n) {
    const std::string prefix = "ep" + std::to_string(n);
    std::vector<std::string_view> keys;
    for (std::string_view k : achievementKeys)
        if (!k.starts_with(prefix)) keys.push_back(k);
    return keys;
}

EpisodeEntry entry(int n, std::string_view package, std::string_view part, PackageContent (*content)(),
                   std::vector<int> opensAfter) {
    std::string_view finish = keyOf(*finishingAchievement(n));
    return {n, package, part, content, ownKeys(n), finish, othersKeys(n), std::move(opensAfter)};
}

}  // namespace

std::optional<EpisodeEntry> episodeEntry(int n) {
    // episodes 1 and 2 are always open; episode n from 3 on once episode n - 1 is finished
    switch (n) {
        case 1:
            return entry(1, "np1", "", &ep1::content, {});
        case 2:
            return entry(2, "np2", "", &ep2::content, {});
        case 3:
            return entry(3, "np3", "", &ep3::content, {2});
        case 4:
            return entry(4, "np4", "ep4", &ep45::content, {2, 3});
        case 5:
            return entry(5, "np4", "ep5", &ep45::content, {2, 3, 4});
        default:
            return std::nullopt;
    }
}

}  // namespace mirlox::explorer
