// Two games on one data folder: the second is refused before it reads or writes anything, the first plays
// on with nothing lost, and once the first has ended (or was killed) a game starts there again.
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <map>

#include "platform/store/data_folder_lock.h"
#include "platform/store/store_test_support.h"
#include "reliability_support.h"
#include "running_game.h"

namespace mirlox::reliability {
namespace {

namespace fs = std::filesystem;
using storetest::DataFolder;
using storetest::fileText;

// Every file below `folder` with its content; a folder or other thing as its kind.
std::map<std::string, std::string> everyFile(const fs::path& folder) {
    // Snapshots are keyed by the path relative to `folder`, so two of them compare with ==
    // whatever order the directory is walked in. Modes, owners and times are not part of a
    // snapshot.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        // Both calls on the entry follow links: a link to a file is recorded with the text of its
        // target, and a dangling link becomes the kind not_found instead of throwing.
        files[name] = entry.is_regular_file() ? fileText(entry.path())
                                              : "(kind " + std::to_string(int(entry.status().type())) + ")";
    }
    return files;
}

// One round for each ending of the first game. The order inside a round matters: the first game
// must be up before the snapshot, and the second must have ended before its messages and the
// folder are compared with that snapshot.
TEST(OneGamePerFolder, ASecondGameIsRefusedAndTheFirstLosesNothing) {
    ASSERT_TRUE(fs::exists(game())) << game();
    Figures figures("one game per data folder");
    const fs::path progress = fs::path(MIRLOX_SOURCE_DIR) / "docs/screenshots/progress/mirloxvenda3.json";
    const char* endings[] = {"quit", "SIGKILL"};
    long refused = 0;
    // The element is copied into a std::string, so that == further down compares the text and not
    // two pointers.
    for (const std::string ending : endings) {
        SCOPED_TRACE("the first game ends by " + ending);
        // The logs get a folder of their own: second.err inside the data folder would itself show
        // up as a difference in the snapshot.
        DataFolder folder, logs;
        fs::copy_file(progress, folder.path / "mirloxvenda3.json");

        RunningGame first(folder.path);
        first.send("settle\nstate\n");
        // The answer to `state` shows that the first game has started and worked through its
        // commands. Without this wait the second game could come first and take the folder itself.
        ASSERT_TRUE(first.waitFor("state "));
        // The first game gets no further command until the second has ended, so a difference found
        // in between comes from the second one.
        const auto before = everyFile(folder.path);

        // The second game is asked to flip the music switch, which would write its own record.
        const fs::path err = logs.path / "second.err";
        RunningGame second(folder.path, err.string());
        second.send("settle\ntap mus_btn\nsettle\nquit\n");
        // Exit status 3 stands for a folder that another game holds; a lock file that cannot be
        // locked ends with 4 in the test below.
        EXPECT_EQ(second.end(), 3);
        const std::string said = fileText(err);
        EXPECT_NE(said.find("Another game is already running"), std::string::npos) << said;
        // One newline means that the refusal is a single line, with no further complaint before or
        // after it.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(everyFile(folder.path), before);
        ++refused;

        // An orderly end must give status 0. A killed process has no exit status of its own, so
        // what end() returns in the other branch is not compared.
        if (ending == "quit") {
            first.send("quit\n");
            EXPECT_EQ(first.end(), 0);
        } else {
            ::kill(first.pid, SIGKILL);
            first.end();
        }
        // The record must be the same byte for byte, even after an orderly quit. at() throws if
        // the record was absent from the snapshot, where [] could not be used on a const map.
        EXPECT_EQ(fileText(folder.path / "mirloxvenda3.json"), before.at("mirloxvenda3.json"));

        // The kernel let go of the lock with the first game: the next one plays.
        RunningGame next(folder.path);
        // Had the lock outlived the first game, this one would end with 3 like the second game
        // did, instead of 0.
        next.send("settle\nquit\n");
        EXPECT_EQ(next.end(), 0);
    }
    figures.add("second_games_refused", refused);
    figures.print();
}

// Counts newlines, so an empty text has 0 lines and a last line without its newline is not
// counted: "a\nb" gives 1.
std::size_t lineCount(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// Into episode 1 and on to its next scene: the record and the episode's store are written.
constexpr const char* intoEpisodeOne =
    "settle\ntap play_btn\nsettle\ntap card1/btn\nsettle\ntap play_btn\nsettle\ntap s780\nsettle\n";

// Each case puts something else under the name of the lock file, starts the game on that folder
// and expects status 4, one line that names the reason, and both the data folder and the folder
// outside it unchanged.
TEST(OneGamePerFolder, ALockFileThatCannotBeLockedRefusesTheFolder) {
    Figures figures("lock file that cannot be locked");
    struct Case {
        const char* what;
        std::function<void(const fs::path& lock, const fs::path& outside)> plant;
        const char* said;  // why, in the one line on standard error
    };
    // The two links differ in their target: `victim` exists and could be opened or changed through
    // the link, while `nothing` does not, and opening it with O_CREAT would make a new file
    // outside. The last case writes the file before it takes the mode away, since a user other
    // than root could not open it for writing afterwards.
    const Case cases[] = {
        {"a symbolic link to a file outside",
         [](const fs::path& lock,                                      const fs::path& outside) { fs::create_symlink(outside / "victim", lock); },
         "is a symbolic link"                                                                                                                                                             },
        {"a dangling symbolic link",
         [](const fs::path& lock,                                      const fs::path& outside) { fs::create_symlink(outside / "nothing", lock); },
         "is a symbolic link"                                                                                                                                                             },
        {"a folder",                          [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); },
         "is a folder"                                                                                                                                                                    },
        {"a file the player may not open",
         [](const fs::path& lock,                                      const fs::path&) {
             storetest::writeFile(lock, "");
             fs::permissions(lock, fs::perms::none);
         },                                                                                                        "cannot be opened (Permission denied)"},
    };
    long refused = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder place, outside, logs;
        storetest::writeFile(outside.path / "victim", "not a lock");
        // The game gets a folder below `place`, so the snapshot of `place` also shows anything
        // that is made or changed next to the data folder.
        const fs::path data = place.path / "saves";
        fs::create_directory(data);
        fs::copy_file(fs::path(MIRLOX_SOURCE_DIR) / "docs/screenshots/progress/mirloxvenda3.json",
                      data / "mirloxvenda3.json");
        c.plant(data / DataFolderLock::fileName, outside.path);
        // The unprivileged player owns the folder, not what was planted in it.
        if (::geteuid() == 0) {
            // lchown changes a link itself and not what it points at. The planted entry is skipped
            // by its name and stays with root; the record goes to the player.
            for (const auto& entry : fs::directory_iterator(data))
                if (entry.path().filename() != DataFolderLock::fileName) {
                    EXPECT_EQ(::lchown(entry.path().c_str(), 65534, 65534), 0);
                }
            // With the folder its own, the player could create files in it, so the refusal cannot
            // come from a folder that merely lacks write permission.
            EXPECT_EQ(::chown(data.c_str(), 65534, 65534), 0);
        }
        const auto before = everyFile(place.path), outsideBefore = everyFile(outside.path);
        const fs::path err = logs.path / "game.err";
        // Root opens a file whatever its mode, so the case without permissions has a meaning only
        // for a game that runs without root's rights.
        RunningGame g(data, err.string(), true);
        g.send("settle\ntap mus_btn\nsettle\nquit\n");
        // 4 and not 3: nobody holds the lock here, the lock file itself is the trouble.
        EXPECT_EQ(g.end(), 4);
        const std::string said = fileText(err);
        EXPECT_EQ(lineCount(said), 1u) << said;
        // The reason follows the file name directly, as in "cannot be locked: its mirlox.lock is a
        // folder".
        EXPECT_NE(said.find("cannot be locked: its mirlox.lock " + std::string(c.said)), std::string::npos)
            << said;
        // The snapshot holds the planted entry too, so a game that removed it or put a proper lock
        // file in its place would fail here.
        EXPECT_EQ(everyFile(place.path), before);
        EXPECT_EQ(everyFile(outside.path), outsideBefore);
        ++refused;
    }
    figures.add("lock_files_refused", refused);
    figures.print();
}

// The preloaded flock fails with the errno of the case. The game must then still start, warn once
// and save as usual; the first case, without a fault, shows that the warning is absent when locks
// work.
TEST(OneGamePerFolder, AFileSystemThatCannotLockIsSaidOnceAndPlayGoesOn) {
    Figures figures("file system without locks");
    struct Case {
        const char* what;
        int error;  // what every flock fails with; 0: locks work
    };
    const Case cases[] = {
        {"locks work",                       0         },
        {"no lock manager (ENOLCK)",         ENOLCK    },
        {"locks not supported (EOPNOTSUPP)", EOPNOTSUPP},
        {"no flock at all (ENOSYS)",         ENOSYS    },
    };
    long warned = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder folder, logs;
        const fs::path err = logs.path / "game.err";
        // Without a fault the variable has to stay unset: the preloaded flock fails as soon as it
        // is set, even to "0". The empty std::function is spelled out to give both branches of the
        // conditional one type.
        RunningGame g(folder.path, err.string(), false,
                      c.error ? withFileSystemFault("MIRLOX_FAULT_FLOCK", std::to_string(c.error))
                              : std::function<void()>());
        // The notice in the corner is an object on the screen: a tap on it is refused while it is hidden.
        g.send(std::string(intoEpisodeOne) + "tap savenotice\nquit\n");
        EXPECT_EQ(g.end(), 0);
        const std::string said = fileText(err);
        if (c.error) {
            // The one line is the warning. A refused tap on savenotice would add a second one, so
            // this count also shows that the notice is on the screen.
            EXPECT_EQ(lineCount(said), 1u) << said;
            EXPECT_NE(said.find("two games on it would overwrite each other's saves"), std::string::npos)
                << said;
            ++warned;
        } else {
            // The whole text is compared: the refused tap is the single message, so there was
            // neither a warning nor a notice.
            EXPECT_EQ(said, "error: no visible object savenotice\n");
        }
        // Play went on and saved as usual.
        const Value record = storetest::reopen(folder.path, "mirloxvenda3").data;
        // Both checks read the files back from the folder after the game has ended, so they show
        // what reached the disk and not what the game held in memory.
        EXPECT_EQ(record["savedObject"]["episodes"][0]["save"], true) << record.dump();
        EXPECT_TRUE(storetest::reopen(folder.path, "mirlox1").data.contains("goTo"));
    }
    figures.add("file_systems_without_locks", warned);
    figures.print();
}

// Tests both directions: first the test holds the lock as an older game would and this one is
// refused, then this game runs and the test fails to get either lock.
TEST(OneGamePerFolder, AGameOfTheOlderBuildIsKeptOutAndKeepsThisOneOut) {
    DataFolder folder;
    // An older game holds only mirlox.lock.
    const fs::path lockFile = folder.path / DataFolderLock::fileName;
    int older = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(older, 0);
    // If the test did not get the lock, the refusal below would prove nothing, hence ASSERT. The
    // lock belongs to this open file and is released when `older` is closed, which must wait until
    // the refused game has ended.
    ASSERT_EQ(::flock(older, LOCK_EX | LOCK_NB), 0);
    RunningGame refused(folder.path);
    refused.send("settle\nquit\n");
    EXPECT_EQ(refused.end(), 3);
    ::close(older);

    // While this game runs, an older one finds mirlox.lock taken, and so does anyone locking the folder.
    RunningGame g(folder.path);
    g.send("settle\nstate\n");
    // Until the game has answered it may not hold its locks yet, and the attempts below could
    // succeed.
    ASSERT_TRUE(g.waitFor("state "));
    for (const fs::path& locked : {lockFile, folder.path}) {
        SCOPED_TRACE(locked.string());
        // A folder can be opened for reading only, and flock asks for no write access, so the same
        // call serves the file and the folder.
        int fd = ::open(locked.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), -1);
        // EWOULDBLOCK tells a lock held elsewhere from a flock that failed for another reason.
        EXPECT_EQ(errno, EWOULDBLOCK);
        ::close(fd);
    }
    g.send("quit\n");
    EXPECT_EQ(g.end(), 0);
}

// The expected modes are the same under every umask, so they cannot be left to the mode given at
// creation: under 0277 a folder made with 0700 would come out as 0500 and a file made with 0600 as
// 0400.
TEST(DataFolder, IsMadeForThePlayerAloneWhateverTheUmask) {
    Figures figures("data folder made under umasks");
    const mode_t umasks[] = {0, 022, 077, 0277};
    for (mode_t mask : umasks) {
        char octal[8];
        // Four octal digits with leading zeros, so 022 reads "umask 0022" in a failure.
        std::snprintf(octal, sizeof octal, "%04o", unsigned(mask));
        SCOPED_TRACE(std::string("umask ") + octal);
        DataFolder place;
        const fs::path data = place.path / "above/saves";  // neither folder is there yet
        RunningGame g(data, "/dev/null", false, [mask] { ::umask(mask); });
        g.send(std::string(intoEpisodeOne) + "quit\n");
        const std::string log = g.rest();
        EXPECT_EQ(g.end(), 0);
        EXPECT_EQ(modeOf(data), 0700u);
        // The folder above is made by the game as well and must be just as closed as the data
        // folder itself.
        EXPECT_EQ(modeOf(place.path / "above"), 0700u);
        EXPECT_EQ(modeOf(data / "mirloxvenda3.json"), 0600u);
        EXPECT_EQ(modeOf(data / "mirlox1.json"), 0600u);
        // A folder the game made is not found open to others afterwards.
        EXPECT_EQ(log.find("writable by others"), std::string::npos) << log;
    }
    figures.add("umasks", static_cast<long long>(std::size(umasks)));
    figures.print();
}

// In each case nothing can be saved to the data folder. The game must still reach episode 1 and
// end with 0, say so in one line however many autosaves fall due, and leave the place as it was.
TEST(UnusableDataFolder, IsSaidOnceAndTheGamePlaysOnWithoutSaving) {
    Figures figures("unusable data folder");
    struct Case {
        const char* what;
        std::function<fs::path(const fs::path&)> make;  // the --data-dir, made in a fresh folder
    };
    const Case cases[] = {
        {"a file",
         [](const fs::path& d) {
             storetest::writeFile(d / "file", "x");
             return d / "file";
         }},
        {"impossible to make",
         [](const fs::path& d) {
             // `file` is a regular file, so no folder can be made below it.
             storetest::writeFile(d / "file", "x");
             return d / "file/saves";
         }},
        {"read-only",
         [](const fs::path& d) {
             fs::create_directory(d / "saves");
             fs::copy_file(fs::path(MIRLOX_SOURCE_DIR) / "docs/screenshots/progress/mirloxvenda3.json",
                           d / "saves/mirloxvenda3.json");
             // The write permission goes last, because the record could not be copied into the
             // folder without it.
             fs::permissions(d / "saves", fs::perms::owner_read | fs::perms::owner_exec);
             return d / "saves";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder place, logs;
        fs::permissions(place.path, fs::perms::all);  // the unprivileged player can reach into it
        const fs::path dataDir = c.make(place.path);
        const auto before = everyFile(place.path);
        const fs::path err = logs.path / "game.err";
        RunningGame g(dataDir, err.string(), true);
        // Into episode 1 and 500 ticks of play there: a dozen autosaves.
        g.send(
            "settle\ntap play_btn\nsettle\ntap card1/btn\nsettle\ntap play_btn\nsettle\ntick 500\nstate\n");
        const std::string log = g.rest();
        EXPECT_EQ(g.end(), 0);
        const std::string said = fileText(err);
        // The dozen autosaves of this run must not add lines of their own.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("plays on without saving"), std::string::npos) << said;
        std::size_t storeLines = 0;
        // Counts the log lines that begin with "store"; a match inside a line is passed over. In
        // "store a\nthe store\nstore b" the matches are at 0, 12 and 18, and those at 0 and 18
        // count, which gives 2.
        for (std::size_t at = 0; (at = log.find("store", at)) != std::string::npos; ++at)
            storeLines += at == 0 || log[at - 1] == '\n';
        EXPECT_EQ(storeLines, 1u) << log;
        // The absence of a null frame would also hold for an empty log, so a frame has to be
        // present first.
        EXPECT_NE(log.find("\"frame\":"), std::string::npos);
        EXPECT_EQ(log.find("\"frame\":null"), std::string::npos) << "episode 1 is not on the screen";
        EXPECT_EQ(everyFile(place.path), before);
        // Gives back the write permission, without which a user other than root could not delete
        // the record when the folder is cleaned up. In the first two cases the path is no folder
        // and nothing is done.
        if (fs::is_directory(dataDir)) fs::permissions(dataDir, fs::perms::owner_all);
    }
    figures.add("folders", static_cast<long long>(std::size(cases)));
    figures.print();
}

}  // namespace
}  // namespace mirlox::reliability
