// A missing or broken episode package file, one from another build, or one that someone else than the player
// may have put there: the loader refuses it with one line, the game screen keeps its loading indicator,
// nothing is started or saved, and the player can leave and try again.
#include <elf.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "shell_player.h"

namespace mirlox::reliability {
namespace {

namespace fs = std::filesystem;

// Plants a series of bad np1.so files in fresh module folders, plays the shell up to the episode
// with simulated taps, and reads the outcome from the log, the stage and the stored record.
// bytesOf and mappedEnd give the good module's bytes and a cut point for the damaged copies, which
// the BrokenFile entries put in place. The test drives the ticks itself and lets the shell settle
// before it reads a refusal. A second test calls PackageLoader directly with an empty folder path.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
        // File size, not memory size, counts: the zero-filled tail of a segment takes no bytes in
        // the file. Segments at 0 with 0x1000 bytes and at 0x2000 with 0x500 end at 0x2500,
        // whatever their order in the table.
        if (segment.p_type == PT_LOAD) end = std::max<std::size_t>(end, segment.p_offset + segment.p_filesz);
    }
    return end;
}

struct BrokenFile {
    const char* what;
    std::function<void(const fs::path& np1)> make;  // puts the broken np1.so in place (or nothing)
    const char* why;                                // a part of the refusal line
};

// The player plays episode 1 from its card: the package is refused with one line naming `broken.why`, the
// loading indicator stays and nothing starts; the options lead back to the episodes.
void playRefusedAndLeave(ShellPlayer& player, const BrokenFile& broken, int& refused) {
    auto lines = player.playEpisodeOne();
    if (::testing::Test::HasFatalFailure()) return;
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
    player.leave();
}

// Two tries at episode 1 with np1 from `modules` refused, on fresh saves: nothing is saved either time.
void refusedTwice(const fs::path& modules, const BrokenFile& broken, int& refused) {
    TempDir saves;
    PlatformRig rig(saves.path, nullptr, modules);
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

TEST(BrokenPackages, ARefusedPackageKeepsTheIndicatorAndThePlayerCanLeave) {
    const std::string real = bytesOf(builtModule());
    const std::size_t mapped = mappedEnd(real);
    ASSERT_GT(mapped, 4096u) << builtModule();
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
        TempDir modules;
        broken.make(modules.path / "np1.so");
        refusedTwice(modules.path, broken, refused);
    }
    figures.add("files", static_cast<long long>(std::size(files))).add("refusals", refused);
    figures.print();
}

// The name of the user or group of that id, empty when there is none.
std::string userName(uid_t uid) {
    const passwd* user = ::getpwuid(uid);
    return user ? user->pw_name : "";
}
std::string groupName(gid_t gid) {
    const group* team = ::getgrgid(gid);
    return team ? team->gr_name : "";
}

// A group the player may give a file to that is not the player's own, or nullopt (root may give any).
std::optional<gid_t> someoneElsesGroup() {
    const std::string player = userName(::geteuid());
    std::vector<gid_t> groups(256);
    int n = ::getgroups(static_cast<int>(groups.size()), groups.data());
    groups.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    if (::geteuid() == 0)
        for (gid_t g = 1; g < 100; ++g) groups.push_back(g);
    for (gid_t g : groups)
        if (const std::string name = groupName(g); !name.empty() && name != player) return g;
    return std::nullopt;
}

// The episode plays with np1 from `modules`: nothing refused, the episode on the screen.
void plays(const fs::path& modules) {
    TempDir saves;
    PlatformRig rig(saves.path, nullptr, modules);
    ShellPlayer player(rig);
    player.tick(4);
    player.settle();
    for (const auto& l : player.playEpisodeOne()) EXPECT_EQ(l.find("refused"), std::string::npos) << l;
    EXPECT_NE(player.shell->episodeOnScreen(), nullptr);
}

// A module's contract mark is a fingerprint anyone can copy: a module file or folder that someone other than
// the player (or root) owns or may write is refused before it is opened, so its constructor never runs. A
// group may write only when it is the player's own group.
TEST(BrokenPackages, AModuleOthersMayWriteIsRefusedBeforeItRuns) {
    using fs::perms;
    constexpr unsigned kKept = ~0u, kNone = ~0u - 1;  // an owner or group left as it is, or not to be had
    const unsigned player = ::geteuid(), other = player == 65534 ? 65533 : 65534;
    const unsigned aGroup = someoneElsesGroup().value_or(kNone);
    const unsigned ownGroup = groupName(::getegid()) == userName(player) ? ::getegid() : kNone;
    const perms sticky = perms::all | perms::sticky_bit;  // anyone may add a file, none replace another's
    // What is changed; aLink: np1.so is a link to a module beside it.
    enum Part { inFile, inFolder, inBoth, aLink };
    struct Case {
        const char* what;
        Part part;
        perms added;     // rights given to it
        unsigned owner;  // user, group: kKept, or given to it
        unsigned group;
        const char* why;  // a part of the refusal line; nullptr when the game's module loads
    };
    const Case cases[] = {
        {"the file is another user's",   inFile,   perms::none,         other,  kKept,    "file belongs to"           },
        {"others may write the file",    inFile,   perms::others_write, kKept,  kKept,    "users may write the file"  },
        {"a group may write the file",   inFile,   perms::group_write,  player, aGroup,   "player's own"              },
        {"the folder is another user's", inFolder, perms::none,         other,  kKept,    "folder belongs to"         },
        {"others may write the folder",  inFolder, perms::all,          kKept,  kKept,    "users may write its folder"},
        {"the same, sticky",             inFolder, sticky,              kKept,  kKept,    "users may write its folder"},
        {"a group may write its folder", inFolder, perms::group_write,  player, aGroup,   "player's own"              },
        {"a link to a module beside it", aLink,    perms::none,         kKept,  kKept,    "a symbolic link"           },
        {"the player's group may write", inBoth,   perms::group_write,  player, ownGroup, nullptr                     },
    };
    Figures figures("modules others may write");
    TempDir marks;
    const fs::path mark = marks.path / "ran";
    ::setenv("MIRLOX_PLANTED_RAN", mark.c_str(), 1);
    int refused = 0, loaded = 0, notMade = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir place;
        const fs::path folder = place.path / "packages", np1 = folder / "np1.so";
        fs::create_directory(folder);
        fs::copy_file(c.why ? MIRLOX_PLANTED_MARKED_MODULE : builtModule(), np1);
        if (c.part == aLink) {
            fs::rename(np1, folder / "beside.so");
            fs::create_symlink(folder / "beside.so", np1);
        }
        bool made = c.group != kNone;  // another user or group may be out of this user's reach
        for (const fs::path& p : {np1, folder}) {
            if (c.part != inBoth && (c.part == inFolder) != (p == folder)) continue;
            fs::permissions(p, c.added, fs::perm_options::add);
            if (made && (c.owner != kKept || c.group != kKept))
                made =
                    ::chown(p.c_str(), c.owner == kKept ? -1 : c.owner, c.group == kKept ? -1 : c.group) == 0;
        }
        if (!made) {
            ++notMade;
            continue;
        }
        if (c.why) {
            refusedTwice(folder, {c.what, {}, c.why}, refused);
            EXPECT_FALSE(fs::exists(mark)) << "the planted module ran";
        } else {
            plays(folder);
            ++loaded;
        }
        fs::permissions(folder, perms::owner_all);
    }
    ::unsetenv("MIRLOX_PLANTED_RAN");
    figures.add("cases", static_cast<long long>(std::size(cases)))
        .add("refusals", refused)
        .add("loaded", loaded)
        .add("not_made_here", notMade);
    figures.print();
}

// Without /proc the game cannot tell where its packages are; a module in the current folder is not one.
TEST(BrokenPackages, WithoutAKnownFolderNoModuleIsLoadedFromTheCurrentOne) {
    TempDir here;
    fs::copy_file(builtModule(), here.path / "np1.so");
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
