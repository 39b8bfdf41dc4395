// The explorer: how many states of episode 1 it walks per second, on the first part of the walk and on the
// whole of it.
#include <benchmark/benchmark.h>

#include "episode_search/walker.h"
#include "episodes/ep1/ep1.h"

namespace mirlox::episode_search {
namespace {

void BM_WalkEpisode1(benchmark::State& state) {
    const PackageContent content = ep1::content();
    WalkLimits limits;
    if (state.range(0) > 0) limits.maxNodes = static_cast<std::size_t>(state.range(0));
    std::size_t states = 0;
    for (auto _ : state) {
        Walk w = walk(content, "", limits);
        states += w.nodes.size();
        benchmark::DoNotOptimize(w.edges.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(states));  // items: states walked
}
BENCHMARK(BM_WalkEpisode1)->Arg(20000)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirlox::episode_search
