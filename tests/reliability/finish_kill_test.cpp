// A finish writes two files in one moment: the achievement, then the progress record. A game killed between
// their renames left the achievement earned and the episode not finished; the next start marks it finished.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "platform/store/store_file.h"
#include "platform/store/store_test_support.h"
#include "reliability_support.h"
#include "shell/game_shell.h"
#include "test_platform.h"

namespace mirlox::reliability {
namespace {

namespace fs = std::filesystem;

// The stores of a player with the given episodes finished and the given achievements earned, in the middle
// of episode 1 (its card selected, its play-through saved); without a record when `record` is false.
void writeStores(const fs::path& folder, const std::vector<int>& finished,
                 const std::vector<std::string>& earned, bool record = true) {
    KeptLog quiet;
    Stores stores(folder, quiet.log);
    if (record) {
        GameDat progress = defaultGameDat({});
        progress.episode(1).save = true;
        for (int no : finished) progress.episode(no).finished = true;
        stores.open("mirloxvenda3")->set("savedObject", toValue(progress));
        stores.open("mirloxvenda3")->flush();
    }
    if (!earned.empty()) {
        stores.open("mirloxachievements")->set("earned", earned);
        stores.open("mirloxachievements")->flush();
    }
}

// Episode 1 as the files on disk have it.
struct OnDisk {
    bool earned = false, finished = false, save = false;
};
OnDisk onDisk(const fs::path& folder) {
    OnDisk disk;
    const Value earned =
        readStoreFile(folder / "mirloxachievements.json").doc.value("earned", Value::array());
    disk.earned = std::find(earned.begin(), earned.end(), Value("ep1ok")) != earned.end();
    const Value record = readStoreFile(folder / "mirloxvenda3.json").doc;
    const Value episode = record.contains("savedObject") ? record["savedObject"]["episodes"][0] : Value();
    disk.finished = episode.value("finished", false);
    disk.save = episode.value("save", false);
    return disk;
}

// A start of the game on `folder`: the record as the shell has it then, and the lines that marked an
// episode finished.
struct Started {
    GameDat record;
    long marked = 0;
};
Started startOn(const fs::path& folder) {
    PlatformRig rig(folder);
    auto shell = std::make_shared<GameShell>(rig.platform, ShellSettings{});
    shell->start();
    for (int i = 0; i < 4; ++i) rig.platform.tick();
    rig.stores.waitIdle();
    Started started{shell->gameDat};
    for (const auto& line : rig.kept.taken())
        started.marked += line.find("is marked finished") != std::string::npos;
    rig.platform.stage.removeChild(*shell);
    return started;
}

TEST(FinishKills, AnEarnedFinishMarksTheEpisodeFinishedAtTheNextStart) {
    struct Case {
        const char* what;
        std::vector<int> finished;
        std::vector<std::string> earned;
        bool record;
        std::vector<int> finishedAfter;
    };
    const Case cases[] = {
        {"episode 1's achievement landed, its record did not", {},  {"ep1ok"},          true,  {1}   },
        {"both landed",                                        {1}, {"ep1ok"},          true,  {1}   },
        {"the record landed, the achievement did not",         {1}, {},                 true,  {1}   },
        {"an achievement that is not a finish",                {},  {"ep1perfect"},     true,  {}    },
        {"episodes 3 and 4 earned, no record at all",          {},  {"ep3ok", "ep4ok"}, false, {3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir folder;
        writeStores(folder.path, c.finished, c.earned, c.record);
        Started started = startOn(folder.path);
        long marked = 0;
        for (int no = 1; no <= 5; ++no) {
            SCOPED_TRACE("episode " + std::to_string(no));
            const bool before = std::count(c.finished.begin(), c.finished.end(), no) > 0;
            const bool after = std::count(c.finishedAfter.begin(), c.finishedAfter.end(), no) > 0;
            EXPECT_EQ(started.record.episode(no).finished, after);
            if (after && !before) {
                EXPECT_FALSE(started.record.episode(no).save);
                ++marked;
            }
        }
        EXPECT_EQ(started.marked, marked);  // one line per episode marked
        // What was marked is on disk, and the start after finds nothing to mark.
        EXPECT_EQ(onDisk(folder.path).finished, started.record.episode(1).finished);
        EXPECT_EQ(startOn(folder.path).marked, 0);
    }
}

// The child's messages on its pipe: 'S' just before the finish, 'D' with the microseconds it took once both
// files are on disk.
struct FinishMessage {
    char kind;
    long micros;
};

void send(int fd, FinishMessage message) {
    if (::write(fd, &message, sizeof message) != sizeof message) ::_exit(5);
}

[[noreturn]] void finishEpisodeOne(const fs::path& folder, int pipe) {
    PlatformRig rig(folder);
    auto shell = std::make_shared<GameShell>(rig.platform, ShellSettings{});
    shell->start();
    for (int i = 0; i < 4; ++i) rig.platform.tick();
    rig.stores.waitIdle();
    send(pipe, {'S', 0});
    const auto began = std::chrono::steady_clock::now();
    {
        Moment moment(&rig.stores);  // as the episode's finish frame calls it, inside a tick
        shell->finished();
    }
    rig.stores.waitIdle();
    const auto took = std::chrono::steady_clock::now() - began;
    send(pipe, {'D', static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(took).count())});
    for (;;) ::pause();
}

// A child that finishes episode 1 and is killed `afterMicros` after it starts to; how long the finish took,
// when it was done before the kill (0 otherwise).
long killDuringFinish(const fs::path& folder, long afterMicros) {
    int pipes[2];
    EXPECT_EQ(::pipe(pipes), 0);
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipes[0]);
        finishEpisodeOne(folder, pipes[1]);
    }
    ::close(pipes[1]);
    FinishMessage m{};
    pollfd wait{pipes[0], POLLIN, 0};
    EXPECT_TRUE(::poll(&wait, 1, 10000) == 1 && ::read(pipes[0], &m, sizeof m) == sizeof m && m.kind == 'S');
    if (afterMicros >= 0) ::usleep(static_cast<useconds_t>(afterMicros));
    if (afterMicros < 0) ::poll(&wait, 1, 10000);  // let it finish
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
    long took = 0;
    while (::read(pipes[0], &m, sizeof m) == sizeof m)
        if (m.kind == 'D') took = m.micros;
    ::close(pipes[0]);
    return took;
}

TEST(FinishKills, EveryKillDuringAFinishLeavesTheEpisodeFinishedOnceTheAchievementLanded) {
    const long kills = runSize("MIRLOX_FINISH_KILLS", 150, 1000);
    Figures figures("kills during a finish");
    // How long a whole finish takes here (the middle of five), so that the kills fall anywhere inside one.
    std::vector<long> took;
    for (int i = 0; i < 5; ++i) {
        storetest::DataFolder folder;
        writeStores(folder.path, {}, {});
        took.push_back(killDuringFinish(folder.path, -1));
    }
    std::sort(took.begin(), took.end());
    const long finish = took[2];
    ASSERT_GT(finish, 0);
    std::mt19937 random(20240707);
    std::uniform_int_distribution<long> instant(0, finish + finish / 4);
    long nothing = 0, both = 0, achievementOnly = 0, recordOnly = 0;
    for (long i = 0; i < kills; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        storetest::DataFolder folder;
        writeStores(folder.path, {}, {});
        killDuringFinish(folder.path, instant(random));
        const OnDisk before = onDisk(folder.path);
        nothing += !before.earned && !before.finished;
        both += before.earned && before.finished;
        achievementOnly += before.earned && !before.finished;
        recordOnly += !before.earned && before.finished;

        const Started started = startOn(folder.path);
        const EpisodeRecord& episode = started.record.episode(1);
        ASSERT_EQ(episode.finished, before.earned || before.finished);
        ASSERT_EQ(episode.save, !episode.finished);
        ASSERT_EQ(started.marked, before.earned && !before.finished ? 1 : 0);
        const OnDisk after = onDisk(folder.path);
        ASSERT_EQ(after.finished, episode.finished);
        ASSERT_EQ(after.save, episode.save);
        for (const auto& file : storetest::filesIn(folder.path))
            ASSERT_EQ(file.find("broken"), std::string::npos) << file;
    }
    figures.add("kills", kills)
        .add("finish_micros", finish)
        .add("nothing_landed", nothing)
        .add("both_landed", both)
        .add("achievement_only_marked_finished", achievementOnly)
        .add("record_only", recordOnly);
    figures.print();
}

}  // namespace
}  // namespace mirlox::reliability
