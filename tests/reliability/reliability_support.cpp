/*
 * Picks the episode with the longest saved-state list that a trial run can really save, and reads
 * that list back from a machine as plain booleans for comparison.
 */
#include "reliability_support.h"

#include <sys/stat.h>

#include <algorithm>

#include "episodes/ep1/ep1.h"
#include "episodes/ep2/ep2.h"
#include "episodes/ep3/ep3.h"
#include "episodes/ep45/ep45.h"
#include "test_platform.h"

namespace mirlox::reliability {

unsigned modeOf(const std::filesystem::path& at) {
    struct stat info {};
    // The mask drops the file type, so 0100644 gives 0644; an existing file with no bits set also
    // gives 0.
    return ::lstat(at.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

std::vector<EpisodePackage> episodePackages() {
    return {
        {"np1", &ep1::content,  {""}          },
        {"np2", &ep2::content,  {""}          },
        {"np3", &ep3::content,  {""}          },
        {"np4", &ep45::content, {"ep4", "ep5"}},
    };
}

std::optional<SavableEpisode> largestSavableEpisode() {
    std::vector<SavableEpisode> candidates;
    for (const auto& package : episodePackages()) {
        PackageContent content = package.content();
        if (content.savedArr.empty()) continue;
        // Only the first part stands for a package, so np4 is tried as ep4 and not as ep5.
        candidates.push_back({package, package.parts.front(), content.params.storeName(package.parts.front()),
                              content.savedArr.size()});
    }
    // Longest list first; equal lengths keep the package order, so the choice is repeatable.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const SavableEpisode& a, const SavableEpisode& b) { return a.names > b.names; });
    for (const auto& candidate : candidates) {
        // Declared in this order so that the run ends before the stores, log and folder it uses.
        TempDir dir;
        KeptLog kept;
        Stores stores(dir.path, kept.log);
        MachineRun run(candidate, stores, kept.log);
        if (run.start(candidate, false) && !run.m.writeSO()) return candidate;
    }
    return std::nullopt;
}

std::vector<bool> savedValues(const EpisodeMachine& m) {
    std::vector<bool> values;
    // Values follow savedArr's order, so two results for one episode compare index by index.
    for (const SavedName& name : m.content().savedArr)
        values.push_back(name.isFlag ? static_cast<bool>(m.state.flags[name.id])
                                     : m.state.objects[name.id].visible);
    return values;
}

}  // namespace mirlox::reliability
