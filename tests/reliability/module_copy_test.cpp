// The module the game runs is the one it checked: a module file rewritten in place while the game runs (as
// an update's `cp` does) changes nothing in it, and a file another process swaps while games start is
// loaded only as the check found it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "shell_player.h"

namespace mirlox::reliability {
namespace {

namespace fs = std::filesystem;

// What the player sees at each step of a play of episode 1: frames, held items, and the log lines.
std::vector<std::string> playOn(ShellPlayer& game, const std::function<void()>& meanwhile) {
    std::vector<std::string> seen;
    auto look = [&](const std::string& step) {
        Episode* episode = game.shell->episodeOnScreen();
        if (!episode) {
            seen.push_back(step + ": no episode");
            return;
        }
        EpisodeView v = episode->view();
        std::string held;
        for (const auto& h : v.held) held += " " + h;
        seen.push_back(step + ": frame " + std::to_string(v.frame) + " held" + held);
    };
    for (const auto& l : game.playEpisodeOne()) seen.push_back(l);
    look("placed");
    meanwhile();
    for (const char* hotspot : {"s1054", "s1072"}) {
        game.tap(hotspot);
        game.settle();
        look(std::string("tapped ") + hotspot);
    }
    game.tick(200);  // a few autosaves, the frame watcher and the episode's sounds
    look("played on");
    game.leave();
    for (const auto& l : game.playEpisodeOne()) seen.push_back(l);  // from the cache: nothing is opened again
    look("resumed");
    return seen;
}

TEST(ModuleCopies, AModuleRewrittenInPlaceChangesNothingInTheRunningGame) {
    const std::string other = builtModule("np2.so").string();
    struct Case {
        const char* what;
        std::function<void(const fs::path& np1)> rewrite;  // what happens to np1.so while the game runs
    };
    const Case cases[] = {
        {"left as it is",                 [](const fs::path&) {}                          },
        {"another module copied over it",
         [&](const fs::path& f) {
             std::ifstream in(other, std::ios::binary);
             std::ofstream(f, std::ios::binary | std::ios::trunc) << in.rdbuf();
         }                                                                                },
        {"cut to nothing",                [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"zeros over the same length",
         [](const fs::path& f) {
             const auto size = fs::file_size(f);
             std::ofstream(f, std::ios::binary | std::ios::trunc) << std::string(size, '\0');
         }                                                                                },
    };
    Figures figures("module rewritten in place");
    std::vector<std::string> unchanged;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir modules;
        const fs::path np1 = modules.path / "np1.so";
        fs::copy_file(builtModule(), np1);
        TempDir saves;
        PlatformRig rig(saves.path, nullptr, modules.path);
        ShellPlayer game(rig);
        game.tick(4);
        game.settle();
        auto seen = playOn(game, [&] { c.rewrite(np1); });
        ASSERT_GT(seen.size(), 1u);
        EXPECT_EQ(seen[0].find("refused"), std::string::npos) << seen[0];
        if (unchanged.empty())
            unchanged = seen;
        else
            EXPECT_EQ(seen, unchanged);
    }
    figures.add("rewrites", static_cast<long long>(std::size(cases)) - 1)
        .add("steps_compared", static_cast<long long>(unchanged.size()));
    figures.print();
}

// One start of the game's loader on `folder`, in a child process: 'g' when np1 loaded and is the game's
// own, 'r' when the check refused the file, 'x' for anything else (the planted module opened).
char oneStart(const fs::path& folder) {
    int report[2];
    if (::pipe(report) != 0) return '?';
    pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        KeptLog kept;
        MainQueue queue;
        char outcome = 0;
        PackageLoader loader(queue, kept.log, {"np1"}, folder);
        loader.load("np1", [&](const ModuleInfo* info) {
            if (info && info->abi == kModuleAbi && std::string(info->name) == "np1") outcome = 'g';
        });
        for (int i = 0; i < 100000 && loader.pending(); ++i) {
            queue.pump();
            if (loader.pending()) std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        if (!outcome) {
            auto lines = kept.taken();
            outcome = lines.size() == 1 && lines[0].find("no module contract mark") != std::string::npos
                          ? 'r'
                          : 'x';
        }
        ssize_t written = ::write(report[1], &outcome, 1);
        ::_exit(written == 1 ? 0 : 1);
    }
    ::close(report[1]);
    char outcome = '?';
    if (::read(report[0], &outcome, 1) != 1) outcome = '?';
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return outcome;
}

// Another process swaps np1.so between the game's module and a planted one without a contract mark, as
// fast as it can, while games start one after another: each start loads the game's module or refuses the
// planted one, and the planted one never runs.
TEST(ModuleCopies, ASwappedFileLoadsOnlyWhatTheCheckAccepted) {
    const long starts = runSize("MIRLOX_SWAPPED_STARTS", 100, 3000);
    TempDir place, marks;
    const fs::path folder = place.path, np1 = folder / "np1.so", next = folder / "np1.next";
    const fs::path good = folder / "game.module", planted = folder / "planted.module";
    fs::copy_file(builtModule(), good);
    fs::copy_file(MIRLOX_PLANTED_UNMARKED_MODULE, planted);
    fs::copy_file(good, np1);
    const fs::path mark = marks.path / "ran";
    ::setenv("MIRLOX_PLANTED_RAN", mark.c_str(), 1);
    Figures figures("module swapped while games start");
    pid_t swapper = ::fork();
    if (swapper == 0) {
        for (bool plant = true;; plant = !plant) {
            if (::link((plant ? planted : good).c_str(), next.c_str()) != 0 ||
                ::rename(next.c_str(), np1.c_str()) != 0)
                ::_exit(1);
        }
    }
    ASSERT_GT(swapper, 0);
    long loaded = 0, refused = 0, other = 0;
    for (long i = 0; i < starts; ++i) {
        switch (oneStart(folder)) {
            case 'g':
                ++loaded;
                break;
            case 'r':
                ++refused;
                break;
            default:
                ++other;
        }
    }
    ::kill(swapper, SIGKILL);
    int status = 0;
    ::waitpid(swapper, &status, 0);
    ::unsetenv("MIRLOX_PLANTED_RAN");
    EXPECT_EQ(other, 0) << "starts that opened the planted module or failed otherwise";
    EXPECT_FALSE(fs::exists(mark)) << "the planted module ran";
    EXPECT_GT(loaded, 0) << "the game's module never loaded: the swap test shows nothing";
    EXPECT_GT(refused, 0) << "the planted module was never met: the swap test shows nothing";
    figures.add("starts", starts).add("loaded", loaded).add("refused", refused).add("other", other);
    figures.print();
}

}  // namespace
}  // namespace mirlox::reliability
