// The in-game walkthrough, episode by episode, beside the explorer's walk of the same episode on this machine
// (all the cores the process may use: run it under `taskset -c 0,1` for two):
//   walk_s          the explorer's walk of the whole episode
//   first_ms        the first hint of the episode: its way file read from beside the packages and checked,
//                   then the hint from the fresh start (median of five; first_min_ms the fastest)
//   first_of_walk   first_ms over walk_s
//   later_ms        a later hint from one of a thousand resting states of random plays (median;
//   later_worst_ms) hostile_ms      the hint from a state no play reaches (the fresh start with every flag
//   set), and the
//                   states its bounded search looked at (hostile_states)
//   added_MB        the peak resident memory of the real game headless that enters the episode and asks one
//                   hint, less that of the same run without the hint (hostile_added_MB: from a save of the
//                   episode with every saved value true); the game is $MIRLOX_GAME, else this build's
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "episode_search/file_hint.h"
#include "episode_search/hinted_timeline.h"
#include "episodes/ep1/ep1.h"
#include "episodes/ep2/ep2.h"
#include "episodes/ep3/ep3.h"
#include "episodes/ep45/ep45.h"

namespace mirlox::episode_search {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Subject {
    PackageContent (*content)();
    const char* part;
};
const Subject subjects[] = {
    {&ep1::content,  ""   },
    {&ep2::content,  ""   },
    {&ep3::content,  ""   },
    {&ep45::content, "ep4"},
    {&ep45::content, "ep5"}
};

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

fs::path binDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Resting states of random plays from a fresh start: a random tap at each, a fresh start every 60 taps.
std::vector<EpisodeState> restingStates(const PackageContent& content, const char* part, std::size_t count) {
    Player player(content);
    std::mt19937 random(7);
    std::vector<EpisodeState> out;
    Outcome o = player.start(part);
    const EpisodeState start = player.state();
    EpisodeState s = start;
    for (int taps = 0; out.size() < count; ++taps) {
        if (o.kind == NodeKind::finish || taps % 60 == 59 || player.tappable(s).empty()) {
            o = Player(content).start(part);  // the same fresh start each time
            s = start;
            continue;
        }
        std::vector<ObjId> can = player.tappable(s);
        o = player.tap(s, can[random() % can.size()]);
        s = player.state();
        if (o.kind == NodeKind::rest) out.push_back(s);
    }
    return out;
}

// The peak resident memory in MB of the headless game playing `script` on the data folder `data`.
double peakOfRun(const fs::path& data, const std::string& script) {
    const fs::path file = data / "bench.play";
    std::ofstream(file) << script;
    const char* given = std::getenv("MIRLOX_GAME");
    const std::string game = given ? given : (binDir() / "mirlox").string();
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execl(game.c_str(), game.c_str(), "--headless", "--data-dir", data.c_str(), "--script", file.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    struct rusage used {};
    wait4(child, &status, 0, &used);
    return static_cast<double>(used.ru_maxrss) / 1024;
}

std::string intoEpisode(int number, bool hint, bool focusLost) {
    std::string s = "settle\ntap play_btn\nsettle\ntap card" + std::to_string(number) +
                    "/btn\nsettle\ntap play_btn\nsettle\n";
    if (hint) s += "hint\n";
    if (focusLost) s += "focus lost\nsettle\n";
    return s + "quit\n";
}

// A data folder with the first four episodes finished, so that every card opens.
fs::path freshFolder(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("mirlox-hint-bench-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(fs::path(MIRLOX_SOURCE_DIR) / "docs/screenshots/progress/four-finished/mirloxvenda3.json",
                  dir / "mirloxvenda3.json");
    return dir;
}

// The added peak memory of a hint in the real game, from a fresh start and from an edited save.
void memoryOfAHint(benchmark::State& state, int number, const std::string& store) {
    const fs::path dir = freshFolder(std::to_string(number));
    const double without = peakOfRun(dir, intoEpisode(number, false, true));
    fs::remove(dir / (store + ".json"));
    const double with = peakOfRun(dir, intoEpisode(number, true, true));
    state.counters["added_MB"] = with - without;
    // the play-through as the run left it, every saved value made true
    nlohmann::json save = nlohmann::json::parse(readAll(dir / (store + ".json")), nullptr, false);
    if (save.is_object() && save["savedObject"].is_array()) {
        for (auto& v : save["savedObject"]) v = true;
        const std::string edited = save.dump();
        std::ofstream(dir / (store + ".json")) << edited;
        const double hostileWithout = peakOfRun(dir, intoEpisode(number, false, false));
        std::ofstream(dir / (store + ".json")) << edited;
        const double hostileWith = peakOfRun(dir, intoEpisode(number, true, false));
        state.counters["hostile_added_MB"] = hostileWith - hostileWithout;
    }
    fs::remove_all(dir);
}

void BM_FirstHint(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    const Subject& subject = subjects[number - 1];
    const PackageContent content = subject.content();
    const std::string store = content.params.storeName(subject.part);
    Player player(content);
    player.start(subject.part);
    const EpisodeState start = player.state();
    std::vector<double> first;
    double walkSeconds = 0, hostileMs = 0, laterMedian = 0, laterWorst = 0;
    std::size_t hostileStates = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        Walk w = walk(content, subject.part);
        walkSeconds = msSince(t0) / 1000;
        benchmark::DoNotOptimize(w.nodes.size());
        for (int round = 0; round < 5; ++round) {
            t0 = Clock::now();
            std::string why;
            std::optional<WayFile> file =
                WayFile::read(readAll(binDir() / wayFileName(content, subject.part)),
                              packageMark(content, subject.part), why);
            if (!file) {
                state.SkipWithError(("no way file: " + why).c_str());
                return;
            }
            FileHint fromFile(content, *file);
            const Hint h = hintWithFile(content, &fromFile, start, HintedTimeline::searchStates);
            first.push_back(msSince(t0));
            benchmark::DoNotOptimize(h.taps);
            if (round > 0) continue;
            std::vector<double> later;
            for (const EpisodeState& s : restingStates(content, subject.part, 1000)) {
                t0 = Clock::now();
                benchmark::DoNotOptimize(
                    hintWithFile(content, &fromFile, s, HintedTimeline::searchStates).taps);
                later.push_back(msSince(t0));
            }
            std::sort(later.begin(), later.end());
            laterMedian = later[later.size() / 2];
            laterWorst = later.back();
            EpisodeState hostile = start;
            std::fill(hostile.flags.begin(), hostile.flags.end(), true);
            t0 = Clock::now();
            const Hint hh = hintWithFile(content, &fromFile, hostile, HintedTimeline::searchStates);
            hostileMs = msSince(t0);
            hostileStates = hh.states;
        }
    }
    std::sort(first.begin(), first.end());
    state.counters["walk_s"] = walkSeconds;
    state.counters["first_ms"] = first[first.size() / 2];
    state.counters["first_min_ms"] = first.front();
    state.counters["first_of_walk"] = first[first.size() / 2] / (walkSeconds * 1000);
    state.counters["later_ms"] = laterMedian;
    state.counters["later_worst_ms"] = laterWorst;
    state.counters["hostile_ms"] = hostileMs;
    state.counters["hostile_states"] = static_cast<double>(hostileStates);
    memoryOfAHint(state, number, store);
}
BENCHMARK(BM_FirstHint)->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirlox::episode_search
