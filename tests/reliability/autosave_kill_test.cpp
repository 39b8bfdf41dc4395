// A child process plays the largest episode and autosaves without pause, through the episode's own frame
// watcher (41 ticks, then writeSO and a flush), and is killed at random instants. After each kill the store
// holds exactly a value the child flushed, no older than the last flush the child saw reach the disk.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "platform/store/store_test_support.h"
#include "reliability_support.h"

namespace mirlox::reliability {
namespace {

namespace fs = std::filesystem;

// Play-through n: the resting state with the first flags of the saved-state list spelling n in binary, so
// that every autosave is a value of its own and two of them mixed would show.
struct Progress {
    EpisodeState base;
    std::vector<std::size_t> flagPositions;  // positions of the saved-state list that hold flags

    EpisodeState stateOf(const EpisodeMachine& m, long n) const {
        EpisodeState s = base;
        for (std::size_t bit = 0; bit < flagPositions.size(); ++bit)
            s.flags[m.content().savedArr[flagPositions[bit]].id] = (n >> bit) & 1;
        s.tik = 0;
        return s;
    }
    long decode(const Value& list) const {
        long n = 0;
        for (std::size_t bit = 0; bit < flagPositions.size(); ++bit)
            if (list.at(flagPositions[bit]).get<bool>()) n |= 1L << bit;
        return n;
    }
    // The store value of play-through n, from that of play-through 0.
    Value valueOf(const Value& zero, long n) const {
        Value v = zero;
        for (std::size_t bit = 0; bit < flagPositions.size(); ++bit)
            v["savedObject"][flagPositions[bit]] = static_cast<bool>((n >> bit) & 1);
        return v;
    }
};

// The messages of the child on its pipe: 'S' n before play-through n is set up, 'D' n once its autosave
// is on disk.
struct Message {
    char kind;
    long n;
};

void send(int fd, char kind, long n) {
    Message message{kind, n};
    ssize_t written = ::write(fd, &message, sizeof message);  // far below PIPE_BUF: never split
    if (written != sizeof message) ::_exit(5);
}

[[noreturn]] void autosaveForever(const SavableEpisode& episode, const fs::path& folder,
                                  const Progress& progress, long first, int pipe) {
    KeptLog kept;
    Stores stores(folder, kept.log);
    MachineRun run(episode, stores, kept.log);
    run.start(episode, true);  // resumes the last play-through, opening the store as the game does
    for (long n = first;; ++n) {
        send(pipe, 'S', n);
        run.m.state = progress.stateOf(run.m, n);
        for (int t = 0; t < 41; ++t) run.m.tick();  // the 41st tick autosaves
        stores.waitIdle();
        if (!stores.lastWriteOk(episode.store)) ::_exit(6);
        send(pipe, 'D', n);
    }
}

// The resting state after a fresh start, saved once: play-through 0.
void saveThePlayThroughZero(const SavableEpisode& episode, const fs::path& folder, Progress& progress) {
    KeptLog kept;
    Stores stores(folder, kept.log);
    MachineRun run(episode, stores, kept.log);
    ASSERT_TRUE(run.start(episode, false));
    for (std::size_t i = 0; i < run.m.content().savedArr.size() && progress.flagPositions.size() < 40; ++i)
        if (run.m.content().savedArr[i].isFlag) progress.flagPositions.push_back(i);
    ASSERT_GE(progress.flagPositions.size(), 20u);
    progress.base = run.m.state;
    run.m.state = progress.stateOf(run.m, 0);
    ASSERT_FALSE(run.m.writeSO());
}

// When a kill falls: mostly within the first flushes; one kill in four later, so that a slow (sanitized)
// child completes some.
struct KillTiming {
    std::mt19937 random{20240611};
    std::uniform_int_distribution<int> soonMicros{0, 4000}, laterMicros{4000, 40000}, which{0, 3};
    useconds_t next() {
        return static_cast<useconds_t>(which(random) == 0 ? laterMicros(random) : soonMicros(random));
    }
};

// What a killed child told on its pipe: the last play-through it set up, the last it saw on disk, and how
// many flushes it completed.
struct Heard {
    long started, done;
    long flushes = 0;
};

// A child autosaves play-throughs from the one after `stored` on, and is killed once it is autosaving,
// anywhere in its next few flushes.
void killAnAutosavingChild(const SavableEpisode& episode, const fs::path& folder, const Progress& progress,
                           long stored, KillTiming& timing, Heard& heard) {
    heard = {stored, stored};
    int pipes[2];
    ASSERT_EQ(::pipe(pipes), 0);
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::close(pipes[0]);
        autosaveForever(episode, folder, progress, stored + 1, pipes[1]);
    }
    ::close(pipes[1]);
    auto take = [&](Message m) {
        if (m.kind == 'S') heard.started = m.n;
        if (m.kind == 'D') heard.done = m.n, ++heard.flushes;
    };
    Message m{};
    pollfd wait{pipes[0], POLLIN, 0};
    while (heard.started == stored && ::poll(&wait, 1, 10000) == 1 &&
           ::read(pipes[0], &m, sizeof m) == sizeof m)
        take(m);
    ::usleep(timing.next());
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
    while (::read(pipes[0], &m, sizeof m) == sizeof m) take(m);
    ::close(pipes[0]);
}

TEST(AutosaveKills, EveryKillLeavesAFlushedValueAndLosesNothingBeforeTheLastFlush) {
    auto episode = largestSavableEpisode();
    ASSERT_TRUE(episode) << "no episode package has a saved-state list";
    const long kills = runSize("MIRLOX_KILLS", 300, 10000);
    storetest::DataFolder folder;
    Progress progress;
    saveThePlayThroughZero(*episode, folder.path, progress);
    if (::testing::Test::HasFatalFailure()) return;
    const Value zero = storetest::reopen(folder.path, episode->store).data;

    Figures figures("autosave kills, episode store " + episode->store);
    KillTiming timing;
    long stored = 0, flushes = 0, newer = 0, inFlightFound = 0;
    for (long i = 0; i < kills; ++i) {
        Heard heard{};
        killAnAutosavingChild(*episode, folder.path, progress, stored, timing, heard);
        if (::testing::Test::HasFatalFailure()) return;
        flushes += heard.flushes;
        const long started = heard.started, done = heard.done;

        SCOPED_TRACE("kill " + std::to_string(i));
        storetest::Reopened back = storetest::reopen(folder.path, episode->store);
        ASSERT_TRUE(back.lines.empty()) << back.lines[0];
        const Value* list = back.data.contains("savedObject") ? &back.data["savedObject"] : nullptr;
        ASSERT_TRUE(list && list->is_array() && list->size() == episode->names)
            << back.data.dump().substr(0, 120);
        const long n = progress.decode(*list);
        // Whole, no older than the last flush the child saw on disk, no newer than the one it was making.
        ASSERT_GE(n, done) << "progress lost: the last completed flush was " << done;
        ASSERT_LE(n, started);
        ASSERT_EQ(back.data, progress.valueOf(zero, n));
        if (n > stored) ++newer;
        if (n > done) ++inFlightFound;
        stored = n;
    }
    EXPECT_GT(newer, 0);  // the kills did land while the child was autosaving
    for (const auto& file : storetest::filesIn(folder.path))
        EXPECT_EQ(file.find("broken"), std::string::npos) << file;
    figures.add("kills", kills)
        .add("completed_flushes", flushes)
        .add("kills_after_progress", newer)
        .add("found_the_flush_in_flight", inFlightFound)
        .add("last_play_through", stored)
        .add("names", static_cast<long long>(episode->names));
    figures.print();
}

}  // namespace
}  // namespace mirlox::reliability
