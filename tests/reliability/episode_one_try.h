#pragma once
// The shell with np1 loaded from a module folder, as the reliability tests of the packages play it.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "reliability_support.h"
#include "shell/game_shell.h"
#include "test_platform.h"

namespace mirlox::reliability {

// A package module the build made, beside the game.
inline std::filesystem::path builtModule(const char* file = "np1.so") {
    const char* bin = std::getenv("MIRLOX_BIN");
    return std::filesystem::path(bin ? bin : ".") / file;
}

// The shell with np1 from the module folder `modules`, on a fresh saves folder: the player taps through to
// episode 1, and leaves through the options overlay.
struct EpisodeOneTry {
    TempDir saves;
    PlatformRig rig;
    std::shared_ptr<GameShell> shell;

    explicit EpisodeOneTry(const std::filesystem::path& modules)
        : rig(saves.path, nullptr, modules),
          shell(std::make_shared<GameShell>(rig.platform, ShellSettings{})) {
        shell->start();
        tick(4);
        settle();
    }
    ~EpisodeOneTry() { rig.platform.stage.removeChild(*shell); }

    void tick(int n) {
        for (int i = 0; i < n; ++i) rig.platform.tick();
    }
    void tap(const std::string& path) {
        DisplayObject* target = rig.platform.stage.findPath(path);
        ASSERT_NE(target, nullptr) << path;
        rig.platform.stage.tap(*target);
    }
    // Until the shell, the platform and the episode on the screen, if any, are at rest.
    void settle() {
        auto atRest = [this] {
            Episode* episode = shell->episodeOnScreen();
            return shell->atRest() && rig.platform.idle() && (!episode || episode->view().atRest);
        };
        for (int i = 0; i < 20000 && !atRest(); ++i) {
            if (rig.packages.pending()) std::this_thread::sleep_for(std::chrono::microseconds(200));
            tick(1);
        }
    }
    // Taps through to episode 1 and settles; the log lines that came meanwhile.
    std::vector<std::string> play() {
        const std::size_t before = rig.kept.taken().size();
        if (shell->currentWindow == "mm") tap("mm_mc_6/play_btn");
        tap("lvl_mc_11/card1/btn");
        tap("lvl_mc_11/play_btn");
        EXPECT_EQ(shell->currentWindow, "game");
        settle();
        auto lines = rig.kept.taken();
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
        return lines;
    }
    void leave() {
        tap("side_mc_3/opt_btn");
        tap("menumc/menu_btn");
        settle();
        EXPECT_EQ(shell->currentWindow, "lvl");
        EXPECT_TRUE(shell->openOverlays().empty());
    }
};

}  // namespace mirlox::reliability
