#pragma once
// Shared by the reliability tests: run sizes, printed figures, a whole platform over any store folder and
// file-call seam, and the episode packages with their saved-state lists.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "desktop_services/desktop_lifecycle.h"
#include "episode_runtime/episode_machine.h"
#include "episode_runtime/recording_host.h"
#include "platform/audio/recording_audio.h"
#include "platform/platform.h"
#include "platform/services/browsers.h"
#include "platform/services/fakes.h"

namespace mirlox::reliability {

// MIRLOX_FULL=1 asks for the full size; `override`, when set in the environment, names the size itself.
// The permission bits of a file or folder, not following a link; 0 when it is not there.
unsigned modeOf(const std::filesystem::path& at);

inline bool fullSize() {
    const char* full = std::getenv("MIRLOX_FULL");
    return full && std::string(full) == "1";
}
inline long runSize(const char* override, long reduced, long full) {
    if (const char* text = std::getenv(override)) {
        long n = std::atol(text);
        if (n > 0) return n;
    }
    return fullSize() ? full : reduced;
}

// One line of figures on standard output and as test properties.
class Figures {
  public:
    explicit Figures(std::string what) : what(std::move(what)), began(std::chrono::steady_clock::now()) {}
    Figures& add(const std::string& key, long long value) { return add(key, std::to_string(value)); }
    Figures& add(const std::string& key, const std::string& value) {
        items.push_back(key + "=" + value);
        ::testing::Test::RecordProperty(key, value);
        return *this;
    }
    void print() {
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        char time[32];
        std::snprintf(time, sizeof time, "%.2fs", seconds);
        std::string text = "[figures] " + what + ":";
        for (auto& item : items) text += " " + item;
        std::printf("%s time=%s size=%s\n", text.c_str(), time, fullSize() ? "full" : "reduced");
        std::fflush(stdout);
    }

  private:
    std::string what;
    std::chrono::steady_clock::time_point began;
    std::vector<std::string> items;
};

// A log that keeps its lines; the store writer and the loader write from their own threads.
struct KeptLog {
    std::mutex lock;
    std::vector<std::string> lines;
    Log log{[this](std::string_view l) {
        std::lock_guard hold(lock);
        lines.emplace_back(l);
    }};
    std::vector<std::string> taken() {
        std::lock_guard hold(lock);
        return lines;
    }
};

// A whole platform with recording and absent services over the stores in `folder`, through `ops`
// (nullptr: the real file calls), with the packages of `registry` and module files from `moduleDir`; the
// sound goes to `sound` when given, else to the recording `audio`.
struct PlatformRig {
    KeptLog kept;
    Log& log = kept.log;
    RecordingAudio audio;
    Stores stores;
    MainQueue queue;
    PackageRegistry registry;
    PackageLoader packages;
    DesktopLifecycle lifecycle{"x86_64"};
    RecordingBrowser browser{log};
    FakePlayGames playGames;
    FakeGameCenter gameCenter;
    RecordingAnalytics analytics;
    Platform platform;

    PlatformRig(const std::filesystem::path& folder, std::shared_ptr<FileOps> ops = nullptr,
                const std::filesystem::path& moduleDir = {}, std::uint64_t seed = 1, Audio* sound = nullptr)
        : stores(folder, log, std::move(ops)),
          packages(queue, log, {"np1", "np2", "np3", "np4"}, moduleDir.empty() ? folder : moduleDir,
                   &registry),
          platform(log, sound ? *sound : audio, stores, queue, packages,
                   Services{lifecycle, browser, playGames, gameCenter, analytics}, 24, seed) {
        playGames.isPresent = false;
        gameCenter.isPresent = false;
        analytics.isPresent = false;
    }
};

// An episode package as the tests play it: its content, and one part selector per episode it plays.
struct EpisodePackage {
    std::string name;
    PackageContent (*content)();
    std::vector<std::string> parts;
};
std::vector<EpisodePackage> episodePackages();

// An episode store the tests can write: the package and part, and its saved-state list's length.
struct SavableEpisode {
    EpisodePackage package;
    std::string part;
    std::string store;
    std::size_t names = 0;
};
// The episode whose store is the largest, among those whose fresh start comes to rest and can be saved
// there; nullopt when no package has a saved-state list yet.
std::optional<SavableEpisode> largestSavableEpisode();

// An episode on an EpisodeMachine over `stores`: placed, run (resuming when `resume`) and settled.
struct MachineRun {
    KeptLog kept;
    RecordingAudio audio;
    RecordingHost host;
    EpisodeMachine m;
    MachineRun(const SavableEpisode& episode, Stores& stores, Log& log)
        : m(episode.package.content(), log, audio, &stores) {}
    bool start(const SavableEpisode& episode, bool resume) {
        host.resume = resume;
        m.onAdded();
        m.run(host, episode.part);
        return m.settle();
    }
};

// The saved-state list as the machine's state holds it now: flag values, then slot visibility.
std::vector<bool> savedValues(const EpisodeMachine& m);

}  // namespace mirlox::reliability
