// The in-game walkthrough: how long a hint takes from resting states that random plays reach (a few thousand
// per episode), on one thread, once the episode's way table is made; and how long making the table takes.
// Counters: median_ms and worst_ms of one hint, table_s of the table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "episode_search/hint_search.h"
#include "episode_search/way_table.h"
#include "episodes/ep1/ep1.h"
#include "episodes/ep2/ep2.h"
#include "episodes/ep3/ep3.h"
#include "episodes/ep45/ep45.h"

namespace mirlox::episode_search {
namespace {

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

void BM_Hint(benchmark::State& state) {
    const Subject& subject = subjects[state.range(0) - 1];
    const PackageContent content = subject.content();
    const auto began = std::chrono::steady_clock::now();
    WalkLimits oneThread;
    oneThread.threads = 1;
    WayTableBuilder builder(content, subject.part, oneThread);
    while (!builder.advance(std::chrono::hours(1))) {
    }
    std::unique_ptr<WayTable> table = builder.take();
    const double tableSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const std::vector<EpisodeState> samples = restingStates(content, subject.part, 3000);
    std::vector<double> ms;
    HintSearch search(content);  // the game keeps one for the episode
    for (auto _ : state) {
        ms.clear();
        for (const EpisodeState& s : samples) {
            auto t0 = std::chrono::steady_clock::now();
            search.start(s, table.get());
            const Hint& h = search.finish();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            benchmark::DoNotOptimize(h.taps);
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    state.counters["table_s"] = tableSeconds;
    state.counters["samples"] = static_cast<double>(ms.size());
}
BENCHMARK(BM_Hint)->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirlox::episode_search
