// A full disk: the progress record and the achievements written while there is no room land once there
// is room again, whichever way the game notices it.
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/store/store_file.h"
#include "reliability_support.h"
#include "shell/game_shell.h"
#include "test_platform.h"

namespace mirlox::reliability {
namespace {

namespace fs = std::filesystem;

// Every write fails with ENOSPC while the disk is full.
struct FullDisk : FileOps {
    // Atomic because the test changes it while the store's writer thread may be reading it.
    std::atomic<bool> full{false};
    ssize_t write(int fd, const void* data, std::size_t size) override {
        if (full) {
            // Fails as the system call does, with -1 and errno set, and writes nothing. Other file
            // calls still work, so only the writing of data is hit.
            errno = ENOSPC;
            return -1;
        }
        return FileOps::write(fd, data, size);
    }
};

Value stored(const fs::path& folder, const std::string& store) {
    // Reads the file itself, so a value held only in memory does not count as stored.
    return readStoreFile(folder / (store + ".json")).doc;
}

bool episodeOneFinished(const fs::path& folder) {
    const Value record = stored(folder, "mirloxvenda3");
    const Value* episodes = record.contains("savedObject") ? &record["savedObject"]["episodes"] : nullptr;
    // Element 0 is episode 1. An empty list, or an entry without the flag, counts as not finished.
    return episodes && episodes->is_array() && !episodes->empty() && (*episodes)[0].value("finished", false);
}

bool achievementLanded(const fs::path& folder) {
    // A missing "earned" list reads as an empty one, so the achievement counts as not landed.
    const Value earned = stored(folder, "mirloxachievements").value("earned", Value::array());
    return std::find(earned.begin(), earned.end(), Value("ep1ok")) != earned.end();
}

TEST(RetriedWrites, WhatFailedOnAFullDiskLandsWhenThereIsRoomAgain) {
    Figures figures("retried writes");
    struct Case {
        const char* what;
        std::function<void(PlatformRig&, GameShell&)> roomNoticed;
    };
    const Case cases[] = {
        {"at the next autosave",
         [](PlatformRig& rig,                       GameShell&) {
             // "mirlox1" is not one of the stores that failed, so its successful write has to
             // bring the other two along.
             Store* episode = rig.stores.open("mirlox1");
             episode->set("goTo", 2);
             episode->flush();
         }                                                            },
        {"at focus loss",          [](PlatformRig&, GameShell& shell) { shell.handleDeactivate(); }},
        {"at the back-off",
         [](PlatformRig& rig,                       GameShell&) {
             // The wait ends as soon as nothing is unsaved. The limit of 20 seconds turns a
             // missing retry into a failed check instead of a hang.
             auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             while (!rig.stores.unsaved().empty() && std::chrono::steady_clock::now() < until)
                 std::this_thread::sleep_for(std::chrono::milliseconds(20));
         }                                                            },
        {"at the end of the game", [](PlatformRig&, GameShell&) {}                                 }, // the rig's end retries
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir folder;
        auto disk = std::make_shared<FullDisk>();
        std::vector<std::string> lines;
        {
            // The rig lives in an inner block so that its end, the only occasion to retry in the
            // last case, comes before the files are checked.
            PlatformRig rig(folder.path, disk);
            rig.playGames.isPresent = false;
            auto shell = std::make_shared<GameShell>(rig.platform, ShellSettings{});
            shell->start();
            for (int i = 0; i < 4; ++i) rig.platform.tick();
            // Writes from the start-up must be done before the disk fills, or they could fail too
            // and add to the unsaved list.
            rig.stores.waitIdle();

            disk->full = true;
            shell->gameDat.selectedEpisode = 1;
            shell->finished();  // episode 1 finished: the record and the achievement are written
            rig.stores.waitIdle();
            // Proves that the failure took hold; otherwise the later checks would pass without any
            // retry.
            EXPECT_FALSE(episodeOneFinished(folder.path));
            EXPECT_EQ(rig.stores.unsaved(), (std::vector<std::string>{"mirloxachievements", "mirloxvenda3"}));

            disk->full = false;
            c.roomNoticed(rig, *shell);
            rig.stores.waitIdle();
            rig.platform.stage.removeChild(*shell);
            // The lines are copied before the rig ends, so whatever its end logs is not among
            // them.
            lines = rig.kept.taken();
        }
        EXPECT_TRUE(episodeOneFinished(folder.path));
        EXPECT_TRUE(achievementLanded(folder.path));
        // One line when a store stops reaching the disk, one when it lands: never one per retry.
        for (const char* store : {"mirloxvenda3", "mirloxachievements"}) {
            int failed = 0, landed = 0;
            for (const auto& line : lines) {
                if (!line.starts_with(std::string("store ") + store + ":")) continue;
                // Each comparison adds 0 or 1, so these are counts of matching lines.
                failed += line.find("could not be replaced") != std::string::npos;
                landed += line.find("is written again") != std::string::npos;
            }
            EXPECT_EQ(failed, 1) << store;
            // At most one, not exactly one: in the last case the stores land after the lines were
            // copied, so none may be seen.
            EXPECT_LE(landed, 1) << store;
        }
    }
    figures.add("ways_room_was_noticed", static_cast<long long>(std::size(cases)));
    figures.print();
}

}  // namespace
}  // namespace mirlox::reliability
