#pragma once
// A whole platform for tests: recording audio, stores in a fresh temporary folder, a virtual clock,
// absent games services and analytics, a desktop lifecycle.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop_services/desktop_lifecycle.h"
#include "platform/audio/recording_audio.h"
#include "platform/platform.h"
#include "platform/services/browsers.h"
#include "platform/services/fakes.h"

namespace mirlox {

// A folder under the system's temporary folder, removed with everything in it at the end.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("mirlox-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

struct TestPlatform {
    std::vector<std::string> lines;  // the log
    Log log{[this](std::string_view l) { lines.emplace_back(l); }};
    TempDir dir;
    RecordingAudio audio;
    Stores stores{dir.path, log};
    MainQueue queue;
    PackageRegistry registry;
    PackageLoader packages{
        queue, log, {"np1", "np2", "np3", "np4"},
          dir.path, &registry
    };
    DesktopLifecycle lifecycle{"x86_64"};
    RecordingBrowser browser{log};
    FakePlayGames playGames;
    FakeGameCenter gameCenter;
    RecordingAnalytics analytics;
    Platform platform{
        log, audio, stores, queue, packages, Services{lifecycle, browser, playGames, gameCenter, analytics}
    };

    TestPlatform() {
        playGames.isPresent = false;
        gameCenter.isPresent = false;
        analytics.isPresent = false;
    }
};

}  // namespace mirlox
