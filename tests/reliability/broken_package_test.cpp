// A missing or broken episode package file, or one from another build: the loader refuses it with one line,
// the game screen keeps its loading indicator, nothing is started or saved, and the player can leave and try
// again.
#include <elf.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "reliability_support.h"
#include "shell/game_shell.h"
#include "test_platform.h"

namespace mirlox::reliability {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path realModule() {
    const char* bin = std::getenv("MIRLOX_BIN");
    return fs::path(bin ? bin : ".") / "np1.so";
}

// Where the part of a module that is mapped into memory ends; what follows (symbols, debug information) can
// be cut off without harm, so a truncated module is cut inside the mapped part.
std::size_t mappedEnd(const std::string& module) {
    Elf64_Ehdr header{};
    if (module.size() < sizeof header) return 0;
    std::memcpy(&header, module.data(), sizeof header);
    std::size_t end = 0;
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        std::size_t at = header.e_phoff + static_cast<std::size_t>(i) * header.e_phentsize;
        if (at + sizeof segment > module.size()) return 0;
        std::memcpy(&segment, module.data() + at, sizeof segment);
        if (segment.p_type == PT_LOAD) end = std::max<std::size_t>(end, segment.p_offset + segment.p_filesz);
    }
    return end;
}

struct BrokenFile {
    const char* what;
    std::function<void(const fs::path& np1)> make;  // puts the broken np1.so in place (or nothing)
    const char* why;                                // a part of the refusal line
};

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
    void settle() {
        for (int i = 0; i < 20000 && !(shell->atRest() && rig.platform.idle()); ++i) {
            if (rig.packages.pending()) std::this_thread::sleep_for(std::chrono::microseconds(200));
            tick(1);
        }
    }
};

// The player plays episode 1 from its card: the package is refused with one line naming `broken.why`, the
// loading indicator stays and nothing starts; the options lead back to the episodes.
void playRefusedAndLeave(ShellPlayer& player, const BrokenFile& broken, int& refused) {
    const std::size_t before = player.rig.kept.taken().size();
    if (player.shell->currentWindow == "mm") player.tap("mm_mc_6/play_btn");
    player.tap("lvl_mc_11/card1/btn");
    player.tap("lvl_mc_11/play_btn");
    ASSERT_EQ(player.shell->currentWindow, "game");
    player.settle();
    auto lines = player.rig.kept.taken();
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
    std::string all;
    for (const auto& l : lines) all += l + " | ";
    ASSERT_EQ(lines.size(), 1u) << all;
    EXPECT_TRUE(lines[0].starts_with("package np1 refused: ")) << lines[0];
    EXPECT_NE(lines[0].find(broken.why), std::string::npos) << lines[0];
    ++refused;

    DisplayObject* loading = player.rig.platform.stage.findPath("holder_mc/loading_mc");
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->shownOnScreen());
    EXPECT_EQ(player.shell->episodeOnScreen(), nullptr);
    EXPECT_FALSE(player.shell->gameDat.episode(1).save);  // nothing was started

    player.tap("side_mc_3/opt_btn");
    player.tap("menumc/menu_btn");
    player.settle();
    EXPECT_EQ(player.shell->currentWindow, "lvl");
    EXPECT_TRUE(player.shell->openOverlays().empty());
}

TEST(BrokenPackages, ARefusedPackageKeepsTheIndicatorAndThePlayerCanLeave) {
    const std::string real = bytesOf(realModule());
    const std::size_t mapped = mappedEnd(real);
    ASSERT_GT(mapped, 4096u) << realModule();
    const BrokenFile files[] = {
        {"missing",             [](const fs::path&) {},                                                 "np1.so"},
        {"truncated",
         [&](const fs::path& f) { std::ofstream(f, std::ios::binary) << real.substr(0, mapped / 2); },
         "the file is cut off"                                                                                  },
        {"only its headers",
         [&](const fs::path& f) { std::ofstream(f, std::ios::binary) << real.substr(0, 200); },
         "the file is cut off"                                                                                  },
        {"empty",               [](const fs::path& f) { std::ofstream(f, std::ios::binary); },          "np1.so"},
        {"not a module",
         [](const fs::path& f) {
             std::ofstream text(f);
             for (int i = 0; i < 200; ++i) text << "a text file that only has the package's name\n";
         },                                                                                             "np1.so"},
        {"from an older build", [](const fs::path& f) { fs::copy_file(MIRLOX_OLD_VERSION_MODULE, f); },
         "no module contract mark"                                                                              },
 // opened, it would end the process: the sanitizers' runtime refuses to start inside a running game
        {"from another build",  [](const fs::path& f) { fs::copy_file(MIRLOX_OTHER_BUILD_MODULE, f); },
         "built for module contract"                                                                            },
    };
    Figures figures("broken packages");
    int refused = 0;
    for (const auto& broken : files) {
        SCOPED_TRACE(broken.what);
        TempDir saves, modules;
        broken.make(modules.path / "np1.so");
        PlatformRig rig(saves.path, nullptr, modules.path);
        ShellPlayer player(rig);
        player.tick(4);
        player.settle();
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE("attempt " + std::to_string(attempt));
            playRefusedAndLeave(player, broken, refused);
            if (::testing::Test::HasFatalFailure()) return;
        }
        rig.stores.waitIdle();
        auto* record = rig.stores.open("mirloxvenda3")->get("savedObject");
        ASSERT_NE(record, nullptr);
        EXPECT_EQ((*record)["episodes"][0]["save"], false);
    }
    figures.add("files", static_cast<long long>(std::size(files))).add("refusals", refused);
    figures.print();
}

// Without /proc the game cannot tell where its packages are; a module in the current folder is not one.
TEST(BrokenPackages, WithoutAKnownFolderNoModuleIsLoadedFromTheCurrentOne) {
    TempDir here;
    fs::copy_file(realModule(), here.path / "np1.so");
    const fs::path was = fs::current_path();
    fs::current_path(here.path);
    KeptLog kept;
    MainQueue queue;
    bool done = false;
    const ModuleInfo* loaded = nullptr;
    {
        PackageLoader loader(queue, kept.log, {"np1"}, fs::path());
        loader.load("np1", [&](const ModuleInfo* info) {
            done = true;
            loaded = info;
        });
        for (int i = 0; i < 30000 && !done; ++i) {
            queue.pump();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
    fs::current_path(was);
    EXPECT_TRUE(done);
    EXPECT_EQ(loaded, nullptr);
    auto lines = kept.taken();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("not known"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace mirlox::reliability
