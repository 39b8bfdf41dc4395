#pragma once
// The shell on a rig, as the player drives it in the reliability tests of the packages.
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

// The shell started on a rig, with the player's taps and the ticks it takes to come to rest.
struct ShellPlayer {
    PlatformRig& rig;
    std::shared_ptr<GameShell> shell;
    explicit ShellPlayer(PlatformRig& rig)
        : rig(rig), shell(std::make_shared<GameShell>(rig.platform, ShellSettings{})) {
        shell->start();
    }
    ~ShellPlayer() { rig.platform.stage.removeChild(*shell); }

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
    // Plays episode 1 from its card and comes to rest; the log lines that came meanwhile.
    std::vector<std::string> playEpisodeOne() {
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
    // The options lead back to the episodes.
    void leave() {
        tap("side_mc_3/opt_btn");
        tap("menumc/menu_btn");
        settle();
        EXPECT_EQ(shell->currentWindow, "lvl");
        EXPECT_TRUE(shell->openOverlays().empty());
    }
};

}  // namespace mirlox::reliability
