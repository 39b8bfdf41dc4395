// What other local users can put in the data folder, and store or settings files that cannot be read whole:
// a flush writes only the store's own file, never through a link, never blocked; a file that cannot be read
// is left exactly as it is, and play goes on from defaults.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/store/store_file.h"
#include "platform/store/store_test_support.h"
#include "reliability_support.h"
#include "shell/settings.h"

namespace mirlox::reliability {
namespace {

namespace fs = std::filesystem;
using storetest::DataFolder;
using storetest::fileText;
using storetest::writeFile;

enum class Kind { file, symlink, hardLink, fifo, folder };

// Puts a thing of `kind` under `name`; links point at `victim`.
void plant(const fs::path& at, Kind kind, const fs::path& victim) {
    // A hard link cannot cross file systems, so `victim` has to be on the same one as `at`;
    // create_hard_link throws otherwise.
    switch (kind) {
        case Kind::file:
            writeFile(at, "planted");
            break;
        case Kind::symlink:
            fs::create_symlink(victim, at);
            break;
        case Kind::hardLink:
            fs::create_hard_link(victim, at);
            break;
        case Kind::fifo:
            // ASSERT returns from this function alone: the failure is recorded, but the calling
            // test goes on.
            ASSERT_EQ(::mkfifo(at.c_str(), 0666), 0);
            break;
        case Kind::folder:
            fs::create_directory(at);
            break;
    }
}

// Looks at the entry itself and does not follow a link, so a dangling link is a symlink here and
// not a missing file. An error is not thrown, and a missing name gives not_found.
fs::file_type typeOf(const fs::path& at) {
    std::error_code ec;
    return fs::symlink_status(at, ec).type();
}

// Sets the umask for a scope and restores the former one on the way out, also when an ASSERT
// leaves the test early. The umask belongs to the whole process, so threads that write files
// meanwhile are affected too.
struct Umask {
    mode_t old;
    explicit Umask(mode_t mask) : old(::umask(mask)) {}
    ~Umask() { ::umask(old); }
};

// Tries each kind under each name, 3 times 5 rounds. The flush must succeed without a message,
// leave the victim and the planted entry in place, and add nothing to the folder but the store's
// file.
TEST(PlantedFiles, NoPlantedNameOrKindTurnsAFlushAsideOrBlocksIt) {
    Figures figures("planted files");
    // The name every write used before, one shaped like the temporary files written now, and the lock.
    const std::string names[] = {"mirlox1.json.tmp", ".mirlox1.json.tmp-0123456789abcdef", "mirlox.lock"};
    const std::pair<Kind, const char*> kinds[] = {
        {Kind::file,     "a file"     },
        {Kind::symlink,  "a symlink"  },
        {Kind::hardLink, "a hard link"},
        {Kind::fifo,     "a FIFO"     },
        {Kind::folder,   "a folder"   }
    };
    // With no umask to take rights away, the modes 0700 and 0600 expected below must come from the
    // code that makes the folder and the file.
    Umask anyoneMayWrite(0);
    long planted = 0;
    for (const auto& name : names) {
        for (const auto& [kind, what] : kinds) {
            SCOPED_TRACE(std::string(what) + " planted as " + name);
            DataFolder outside, folder;
            const fs::path victim = outside.path / "victim";
            writeFile(victim, "not a save");
            const fs::path data = folder.path / "saves";  // made by the game, under umask 000
            {
                // The log is declared before the stores, so it is destroyed after them and is
                // still there while they shut down.
                KeptLog kept;
                Stores stores(data, kept.log);
                // The thing can be planted only once the stores have made the folder, and it has
                // to be there before the flush whose write it is meant to disturb.
                plant(data / name, kind, victim);
                Store* store = stores.open("mirlox1");
                store->set("goTo", 780);
                store->flush();
                stores.waitIdle();  // a FIFO followed for writing would block here for ever
                EXPECT_TRUE(stores.lastWriteOk("mirlox1"));
                EXPECT_TRUE(kept.taken().empty()) << kept.taken().front();
            }
            // A write that followed the symlink or reused the hard-linked file would have changed
            // this text.
            EXPECT_EQ(fileText(victim), "not a save");
            EXPECT_EQ(modeOf(data), 0700u);
            EXPECT_EQ(modeOf(data / "mirlox1.json"), 0600u);
            // Only what the game made is gone: nothing else was touched, whatever its name.
            EXPECT_NE(typeOf(data / name), fs::file_type::not_found);
            // A temporary file left behind by the flush would be caught here as a third name.
            for (const auto& file : storetest::filesIn(data))
                EXPECT_TRUE(file == "mirlox1.json" || file == name) << file;
            EXPECT_EQ(storetest::reopen(data, "mirlox1").data, (Value{
                                                                   {"goTo", 780}
            }));
            ++planted;
        }
    }
    figures.add("planted", planted);
    figures.print();
}

// The stores are opened and closed at once, so opening a folder is enough to correct its mode.
TEST(PlantedFiles, AnExistingFolderOpenToOthersLosesOnlyTheirRightToWrite) {
    struct Case {
        const char* what;
        unsigned before, after;
        std::size_t lines;
    };
    // The write bits of group and others are removed: 0777 becomes 0755 and 0770 becomes 0750,
    // with one line logged for each. 0755 has no such bits, and 01777 is left alone because of its
    // sticky bit, so neither is logged.
    const Case cases[] = {
        {"the player's own",      0755,  0755,  0},
        {"writable by anyone",    0777,  0755,  1},
        {"writable by the group", 0770,  0750,  1},
        {"shared, like /tmp",     01777, 01777, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder folder;
        ::chmod(folder.path.c_str(), c.before);
        KeptLog kept;
        { Stores stores(folder.path, kept.log); }
        EXPECT_EQ(modeOf(folder.path), c.after);
        EXPECT_EQ(kept.taken().size(), c.lines);
    }
}

// Runs `check` in a child process as an unprivileged user when the test runs as root (root reads any
// file whatever its mode); its exit status is the result.
int asPlayer(const fs::path& folder, const std::function<int()>& check) {
    // Without root's rights the file modes already apply, so the check runs in this process and
    // its result is returned directly.
    if (::geteuid() != 0) return check();
    const uid_t nobody = 65534;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        EXPECT_EQ(::lchown(entry.path().c_str(), nobody, nobody), 0);
    EXPECT_EQ(::chown(folder.c_str(), nobody, nobody), 0);
    // A process that has given up root this way cannot take it back, so that is done in a child
    // and the test keeps its rights.
    pid_t child = ::fork();
    if (child == 0) {
        // The group has to change first: after setuid the process may no longer change its group.
        // Status 90 keeps this failure apart from the results of the check.
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(90);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit status can be read only if the child exited; a child ended by a signal, for
    // instance in a crash, gives 99.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// Covers files that cannot be opened, would block, never end, are links or folders, or are too
// large. The store must then start empty, and neither a flush nor a retry may replace the file.
TEST(UnreadableFiles, AStoreThatCannotBeReadIsLeftAsItIsAndNeverWrittenOver) {
    Figures figures("unreadable stores");
    const std::string good = R"({"goTo":2245,"savedObject":[true,false]})";
    struct Case {
        const char* what;
        std::function<void(const fs::path& file, const fs::path& beside)> make;
    };
    // The oversized file is a valid store followed by maxStoreBytes spaces, which JSON allows, so
    // its size is the one reason to refuse it. The linked store is good too, and it lies in
    // another folder so that the listing at the end shows just the link.
    const Case cases[] = {
        {"mode 000",
         [&](const fs::path& f,                             const fs::path&) {
             writeFile(f, good);
             fs::permissions(f, fs::perms::none);
         }                                                                                             },
        {"a FIFO",                    [](const fs::path& f, const fs::path&) { ::mkfifo(f.c_str(), 0600); }                           },
        {"a symlink to /dev/zero",
         [](const fs::path& f,                              const fs::path&) { fs::create_symlink("/dev/zero", f); }                  },
        {"a symlink to a good store",
         [&](const fs::path& f,                             const fs::path& beside) {
             writeFile(beside / "elsewhere.json", good);
             fs::create_symlink(beside / "elsewhere.json", f);
         }                                                                                             },
        {"a folder",                  [](const fs::path& f, const fs::path&) { fs::create_directory(f); }                             },
        {"larger than the limit",
         [&](const fs::path& f,                             const fs::path&) { writeFile(f, good + std::string(maxStoreBytes, ' ')); }},
    };
    long left = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder folder, beside;
        const fs::path file = folder.path / "mirlox1.json";
        c.make(file, beside.path);
        const fs::file_type kind = typeOf(file);
        // A size is compared for regular files alone; for a FIFO, a link or a folder the kind has
        // to do.
        const std::uintmax_t size = kind == fs::file_type::regular ? fs::file_size(file) : 0;
        // An EXPECT that fails in the child would not reach the result of the test, so the check
        // returns a number instead: 1 for data that is not empty, 2 for a store not reported as
        // unsaved, 3 for wrong log lines.
        int failedCheck = asPlayer(folder.path, [&] {
            std::vector<std::string> lines;
            Log log([&](std::string_view l) { lines.emplace_back(l); });
            {
                // The stores end with this block, before `lines` is examined, so they can add no
                // more lines by then.
                Stores stores(folder.path, log);
                Store* store = stores.open("mirlox1");
                if (store->data() != Value::object()) return 1;
                store->set("goTo", 1);
                store->flush();
                // The retry is made on purpose: a second attempt must not get past the refusal,
                // and the store must still be listed as unsaved afterwards.
                stores.retryFailed();
                stores.waitIdle();
                if (stores.unsaved() != std::vector<std::string>{"mirlox1"}) return 2;
            }
            // One line that says what is wrong and that the file stays.
            if (lines.size() != 1 || lines[0].find("left as it is") == std::string::npos) return 3;
            return 0;
        });
        EXPECT_EQ(failedCheck, 0);
        EXPECT_EQ(typeOf(file), kind);
        if (kind == fs::file_type::regular) {
            EXPECT_EQ(fs::file_size(file), size);
        }
        // The folder holds the one name it began with, so no temporary file or copy was left
        // beside it.
        EXPECT_EQ(storetest::filesIn(folder.path), std::vector<std::string>{"mirlox1.json"});
        ++left;
    }
    figures.add("left_as_they_are", left);
    figures.print();
}

TEST(UnreadableFiles, SettingsThatCannotBeReadAreIgnoredWithOneLine) {
    DataFolder folder;
    const fs::path shipped = folder.path / "shipped.json";
    writeFile(shipped, R"({"site":"https://example.org/"})");
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    // As with the stores, the oversized file is valid JSON, "{}" and spaces, so it is refused for
    // its size.
    const Case cases[] = {
        {"a FIFO",                 [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }         },
        {"a symlink to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        {"a folder",               [](const fs::path& f) { fs::create_directory(f); }           },
        {"larger than the limit",
         [](const fs::path& f) { writeFile(f, "{}" + std::string(maxStoreBytes, ' ')); }        },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path player = folder.path / "settings.json";
        // The previous round left its FIFO, link or folder under this name. remove_all deletes a
        // link itself, not /dev/zero behind it.
        fs::remove_all(player);
        c.make(player);
        std::vector<std::string> lines;
        Log log([&](std::string_view l) { lines.emplace_back(l); });
        ShellSettings s = loadSettings(shipped, player, log);
        EXPECT_EQ(s.site, "https://example.org/");
        // ASSERT, because the next line reads lines[0], which an empty vector does not have.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("ignored"), std::string::npos) << lines[0];
    }
    // A player's settings linked from elsewhere are read as usual.
    fs::remove_all(folder.path / "settings.json");
    writeFile(folder.path / "mine.json", R"({"site":"https://example.net/"})");
    fs::create_symlink(folder.path / "mine.json", folder.path / "settings.json");
    Log quiet([](std::string_view) {});
    // The player's site replaces the shipped one. Unlike a store, settings may be a link, as long
    // as what it leads to can be read whole.
    EXPECT_EQ(loadSettings(shipped, folder.path / "settings.json", quiet).site, "https://example.net/");
}

}  // namespace
}  // namespace mirlox::reliability
