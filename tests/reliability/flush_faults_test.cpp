// Every file call of a real flush is broken in turn (it fails, writes short, or the process ends there):
// the shell store with a progress record written by the shell, and the largest episode store written by
// the episode's writeSO. After each, the store reopens with exactly the old value or exactly the new one.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/store/store_file.h"
#include "platform/store/store_test_support.h"
#include "reliability_support.h"
#include "shell/game_shell.h"

namespace mirlox::reliability {
namespace {

namespace fs = std::filesystem;
using storetest::Call;
using storetest::DataFolder;
using storetest::ScriptedOps;

struct Flushed {
    bool onlyTheFlush = false;  // no file call came before the flush under test
    std::vector<std::string> lines;
    Value beforeExit;  // the store's file once the flush was done, before the end of the run retried it
};

Value storeFileNow(const fs::path& folder, const std::string& store) {
    return readStoreFile(folder / (store + ".json")).doc;
}

bool temporaryLeft(const fs::path& folder) {
    for (const auto& file : storetest::filesIn(folder))
        if (file.find(".tmp-") != std::string::npos) return true;
    return false;
}

// One flush to break: how the old value gets on disk, and the game's flush of the new one through `ops`.
struct FlushUnderTest {
    std::string what;
    std::string store;
    std::function<void(const fs::path&)> writeOld;
    std::function<Flushed(const fs::path&, std::shared_ptr<FileOps>)> flushNew;  // its store lines
    // A later start of the game reads the store back; its repair lines, which must be none.
    std::function<std::vector<std::string>(const fs::path&)> restoreLines;
};

// The shell started on the rig's stores, taken off the stage before the rig goes.
struct StartedShell {
    std::shared_ptr<GameShell> shell;
    Platform& platform;
    explicit StartedShell(Platform& platform) : platform(platform) {
        shell = std::make_shared<GameShell>(platform, ShellSettings{});
        shell->start();
        for (int i = 0; i < 4; ++i) platform.tick();
    }
    ~StartedShell() { platform.stage.removeChild(*shell); }
};

FlushUnderTest shellRecordFlush() {
    FlushUnderTest f;
    f.what = "shell store";
    f.store = "mirloxvenda3";
    f.writeOld = [](const fs::path& folder) {
        PlatformRig rig(folder);
        StartedShell s(rig.platform);  // the first start writes the defaults
        s.shell->gameDat.episode(1).finished = true;
        s.shell->gameDat.episode(2).finished = true;
        s.shell->gameDat.episode(3).save = true;
        s.shell->gameDat.selectedEpisode = 3;
        s.shell->setSnd("sound", 0);  // a saved volume change writes the record
    };
    f.flushNew = [](const fs::path& folder, std::shared_ptr<FileOps> ops) {
        Flushed out;
        PlatformRig rig(folder, ops);
        {
            StartedShell s(rig.platform);
            rig.stores.waitIdle();
            out.onlyTheFlush = static_cast<ScriptedOps&>(*ops).calls.empty();
            s.shell->gameDat.episode(3).finished = true;
            s.shell->gameDat.selectedEpisode = 4;
            s.shell->setSnd("music", 0);
            rig.stores.waitIdle();
            out.beforeExit = storeFileNow(folder, "mirloxvenda3");
        }
        rig.stores.retryFailed();  // as the game's exit does
        rig.stores.waitIdle();
        for (auto& line : rig.kept.taken())
            if (line.starts_with("store ")) out.lines.push_back(line);
        return out;
    };
    f.restoreLines = [](const fs::path& folder) {
        PlatformRig rig(folder);
        { StartedShell s(rig.platform); }
        return rig.kept.taken();
    };
    return f;
}

FlushUnderTest episodeStoreFlush(const SavableEpisode& episode) {
    FlushUnderTest f;
    f.what = "episode store " + episode.store + " (" + std::to_string(episode.names) + " names)";
    f.store = episode.store;
    f.writeOld = [episode](const fs::path& folder) {
        KeptLog kept;
        Stores stores(folder, kept.log);
        MachineRun run(episode, stores, kept.log);
        run.start(episode, false);  // the fresh start writes its state
        run.m.writeSO();            // and an autosave on the scene it stands on
    };
    f.flushNew = [episode](const fs::path& folder, std::shared_ptr<FileOps> ops) {
        Flushed out;
        KeptLog kept;
        {
            Stores stores(folder, kept.log, ops);
            MachineRun run(episode, stores, kept.log);
            run.start(episode, true);  // resuming reads the store and writes nothing
            stores.waitIdle();
            out.onlyTheFlush = static_cast<ScriptedOps&>(*ops).calls.empty();
            // Progress: some flags change and some held items go or come.
            const auto& names = run.m.content().savedArr;
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (names[i].isFlag && i % 3 == 0) run.m.setFlag(names[i].id, !run.m.flag(names[i].id));
                if (!names[i].isFlag && i % 4 == 1) run.m.setShown(names[i].id, !run.m.shown(names[i].id));
            }
            if (auto error = run.m.writeSO()) out.lines.push_back("writeSO: " + *error);
            stores.waitIdle();
            out.beforeExit = storeFileNow(folder, episode.store);
        }
        for (auto& line : kept.taken())
            if (line.starts_with("store ")) out.lines.push_back(line);
        return out;
    };
    f.restoreLines = [episode](const fs::path& folder) {
        KeptLog kept;
        Stores stores(folder, kept.log);
        MachineRun run(episode, stores, kept.log);
        run.start(episode, true);
        return kept.taken();
    };
    return f;
}

// Lines of a store or restore repair (a failed flush's own line is counted apart).
std::vector<std::string> repairs(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.find("savedObject") != std::string::npos || l.find("goTo") != std::string::npos ||
            l.find("broken") != std::string::npos || l.starts_with("err:"))
            out.push_back(l);
    return out;
}

enum class Fault { fail, shortWrite, exit };

struct Case {
    const char* what;
    Fault fault;
    bool shortWrites;  // every write takes at most a few bytes, so a flush makes many write calls
};

constexpr Case cases[] = {
    {"fails",                               Fault::fail,       false},
    {"fails, every write short",            Fault::fail,       true },
    {"writes short",                        Fault::shortWrite, false},
    {"writes short, every write short",     Fault::shortWrite, true },
    {"ends the process",                    Fault::exit,       false},
    {"ends the process, every write short", Fault::exit,       true },
};

// At the reduced size, a flush of many calls is broken at its first calls, around its rename, at its last
// calls and at every ninth call between.
bool tried(int k, int renameAt, int total) {
    return fullSize() || k <= 10 || std::abs(k - renameAt) <= 2 || k > total - 4 || k % 9 == 0;
}

// A flush that nothing breaks: the value before it and after it, and the file calls it takes.
struct CalmFlush {
    Value oldValue, newValue;
    std::vector<Call> calls;
    int total = 0, renameAt = 0;
};

void flushCalmly(const FlushUnderTest& f, const Case& c, CalmFlush& calm) {
    DataFolder dry;
    f.writeOld(dry.path);
    calm.oldValue = storetest::reopen(dry.path, f.store).data;
    auto ops = std::make_shared<ScriptedOps>();
    ops->shortWrites = c.shortWrites;
    Flushed calmRun = f.flushNew(dry.path, ops);
    ASSERT_TRUE(calmRun.onlyTheFlush) << f.what;
    ASSERT_TRUE(calmRun.lines.empty()) << f.what << ": " << calmRun.lines.front();
    calm.newValue = storetest::reopen(dry.path, f.store).data;
    ASSERT_NE(calm.oldValue, calm.newValue) << f.what;
    calm.calls = ops->calls;
    const std::vector<Call>& calls = calm.calls;
    calm.total = static_cast<int>(calls.size());
    calm.renameAt = static_cast<int>(std::find(calls.begin(), calls.end(), Call::rename) - calls.begin()) + 1;
    ASSERT_LE(calm.renameAt, calm.total);
    ASSERT_GE(std::count(calls.begin(), calls.end(), Call::fsync), 2);  // the file's and the folder's
    ASSERT_EQ(std::count(calls.begin(), calls.end(), Call::openDir), 1);
}

// What the broken flushes came to, for the figures.
struct Tally {
    int broken = 0, kept = 0, replaced = 0, retried = 0;
};

// Call k of the flush is broken as the case says; the store then holds the old value or the new, whole.
void breakCall(const FlushUnderTest& f, const Case& c, const CalmFlush& calm, int k, Tally& tally) {
    const int renameAt = calm.renameAt;
    DataFolder folder;
    f.writeOld(folder.path);
    auto ops = std::make_shared<ScriptedOps>();
    ops->at = k;
    ops->shortWrites = c.shortWrites;
    bool newExpected = true;
    bool oldAfterBreak = false;  // the file held the old value right after the break
    if (c.fault == Fault::exit) {
        ops->fault = ScriptedOps::Fault::exit;  // _exit(3) just before call k
        pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            Flushed run = f.flushNew(folder.path, ops);
            ::_exit(run.onlyTheFlush ? 0 : 4);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 3) << "the flush ran past call " << k;
        newExpected = k > renameAt;
        oldAfterBreak = !newExpected;
    } else {
        ops->fault = c.fault == Fault::fail ? ScriptedOps::Fault::fail : ScriptedOps::Fault::shortWrite;
        Flushed run = f.flushNew(folder.path, ops);
        ASSERT_TRUE(run.onlyTheFlush);
        const bool failed = c.fault == Fault::fail;
        // Until the end of the run the file holds the old value or the new, as the break fell.
        EXPECT_EQ(run.beforeExit, !failed || k > renameAt ? calm.newValue : calm.oldValue);
        oldAfterBreak = failed && k <= renameAt;
        // The end of the run tries a failed write again, and it lands.
        newExpected = true;
        if (failed) ++tally.retried;
        // A failed call leaves one line, which quotes nothing of the value, and one when it lands.
        ASSERT_EQ(run.lines.size(), failed ? 2u : 0u) << (run.lines.empty() ? "" : run.lines.front());
        if (failed) {
            EXPECT_NE(run.lines[0].find("store " + f.store + ": "), std::string::npos) << run.lines[0];
            EXPECT_EQ(run.lines[0].find("true"), std::string::npos) << run.lines[0];
            EXPECT_NE(run.lines[1].find("is written again"), std::string::npos) << run.lines[1];
        }
        EXPECT_FALSE(temporaryLeft(folder.path));
    }
    storetest::Reopened back = storetest::reopen(folder.path, f.store);
    EXPECT_TRUE(back.lines.empty()) << back.lines.front();
    EXPECT_EQ(back.data, newExpected ? calm.newValue : calm.oldValue);
    std::vector<std::string> restore = repairs(f.restoreLines(folder.path));
    EXPECT_TRUE(restore.empty()) << restore.front();
    for (const auto& file : storetest::filesIn(folder.path))
        EXPECT_EQ(file.find("broken"), std::string::npos) << file;
    ++tally.broken;
    ++(oldAfterBreak ? tally.kept : tally.replaced);

    // Once the disk behaves again the next flush goes through, over whatever an ended one left.
    if (c.fault == Fault::exit) {
        auto fine = std::make_shared<ScriptedOps>();
        Flushed again = f.flushNew(folder.path, fine);
        EXPECT_TRUE(again.lines.empty()) << again.lines.front();
        EXPECT_FALSE(temporaryLeft(folder.path));
    }
}

// Every case breaks each call the calm flush takes (at the reduced size, the calls `tried` picks); a fatal
// failure ends the whole run.
void breakEveryCall(const FlushUnderTest& f, Figures& figures) {
    Tally tally;
    for (const Case& c : cases) {
        CalmFlush calm;
        flushCalmly(f, c, calm);
        if (::testing::Test::HasFatalFailure()) return;
        for (int k = 1; k <= calm.total; ++k) {
            if (!tried(k, calm.renameAt, calm.total)) continue;
            SCOPED_TRACE(f.what + ": call " + std::to_string(k) + " of " + std::to_string(calm.total) + " " +
                         c.what);
            breakCall(f, c, calm, k, tally);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    figures.add("broken_calls", tally.broken)
        .add("old_kept", tally.kept)
        .add("new_in_place", tally.replaced)
        .add("retried_and_landed", tally.retried);
}

TEST(FlushFaults, EveryCallOfAShellRecordFlushKeepsTheOldRecordOrWritesTheNew) {
    Figures figures("flush faults, shell store mirloxvenda3");
    breakEveryCall(shellRecordFlush(), figures);
    figures.print();
}

TEST(FlushFaults, EveryCallOfTheLargestEpisodeStoreFlushKeepsTheOldStateOrWritesTheNew) {
    auto episode = largestSavableEpisode();
    ASSERT_TRUE(episode) << "no episode package has a saved-state list";
    Figures figures("flush faults, episode store " + episode->store);
    figures.add("names", static_cast<long long>(episode->names));
    breakEveryCall(episodeStoreFlush(*episode), figures);
    figures.print();
}

}  // namespace
}  // namespace mirlox::reliability
