// The episode runtime: a click that jumps to a scene and runs its script, and an autosave of the largest
// saved-state list (172 names) beside a plain store flush of the same value.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <vector>

#include "episode_runtime/episode_machine.h"
#include "episode_runtime/facade.h"
#include "episode_runtime/recording_host.h"
#include "episode_runtime/rules.h"

namespace runtimebench {
// relative to episode_runtime/, where declare_names.inc is
#define MIRLOX_NAMES "../../bench/runtime_bench_names.def"
#include "episode_runtime/declare_names.inc"
}  // namespace runtimebench

namespace mirlox {
namespace {

using namespace rules;
using enum runtimebench::Obj;
using enum runtimebench::Flag;

// Scene 3 rebuilds its view from the flags, as episode scenes do.
void rebuildPrize(EpisodeFacade& e) {
    // Both directions are set for prize, but item3Inv is only shown here: with flag3 false this
    // function leaves it as it was.
    e.show(prize, !e.has(flag7));
    if (e.has(flag3)) e.show(item3Inv);
}

constexpr SceneRule scenes[] = {
    {2, {},                                         stops},
    {3, {call(rebuildPrize), cue(Cue::scripsound)}, stops},
};
// Tapping go on frame 2 sets flag3 and plays from 3, where rebuildPrize reads that flag; back
// returns to frame 2 and changes no flag.
constexpr HotspotRule hotspots[] = {
    {2, go,   byName, {set(flag3)}, playFrom(3)},
    {3, back, byName, {},           playFrom(2)},
};
// Checked at compile time, so a hotspot table that breaks either rule stops the build instead of
// skewing a measurement.
static_assert(runtimebench::liveOnTheirFrames(hotspots) && runtimebench::oneCaseEachClick(hotspots));

// Builds 125 flags and 47 objects, 172 names in all. The casts count upward from 0 and from
// item0Inv, so the names file must keep at least 125 flags, and the 47 objects from item0Inv to
// item0Inv + 46 in one unbroken run.
std::vector<SavedName> largestList() {
    std::vector<SavedName> names;
    for (int i = 0; i < 125; ++i) names.emplace_back(static_cast<runtimebench::Flag>(i));
    for (int i = 0; i < 47; ++i)
        names.emplace_back(static_cast<runtimebench::Obj>(static_cast<int>(item0Inv) + i));
    return names;
}

// Plays nothing, yet hands out a fresh id for each opened channel and each sound from one shared
// counter, starting at 1, so no two calls get the same id. The level reads 1 whatever was set.
class SilentAudio : public Audio {
  public:
    ChannelId openChannel(int) override { return ++next; }
    ChannelId play(std::string_view, int, int) override { return ++next; }
    void playOn(ChannelId, std::string_view, int) override {}
    void setLevel(ChannelId, int) override {}
    int level(ChannelId) const override { return 1; }
    void stop(ChannelId) override {}
    void setOwnerLevel(std::string_view, int) override {}

  private:
    ChannelId next = 0;
};

struct BenchFolder {
    std::filesystem::path path;
    BenchFolder() {
        static std::atomic<int> counter{0};
        // The process id keeps concurrent runs apart, and the counter keeps folders within one run
        // apart.
        path = std::filesystem::temp_directory_path() /
               ("mirlox-runtime-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path);
    }
    ~BenchFolder() {
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::filesystem::remove_all(path, ec);
    }
};

// Member order matters: m is built from saved, log, audio and stores, so it comes last.
// Destruction runs in reverse, so the machine and the stores are gone before the folder is
// deleted.
struct BenchEpisode {
    std::vector<SavedName> saved = largestList();
    BenchFolder folder;
    Log log{[](std::string_view) {}};
    SilentAudio audio;
    Stores stores{folder.path, log};
    RecordingHost host;
    EpisodeMachine m;

    BenchEpisode()
        : m(
              PackageContent{
                  {.name = "bench",     .initFrame = 9, .startFrame = 2, .store = "benchstore"},
                  runtimebench::packageNames,
                  saved,
                  {{"scenes", scenes, hotspots}   },
                  {}
    },
              log, audio, &stores) {
        m.onAdded();
        m.run(host, "");
        m.settle();
    }
};

void BM_StateCopy(benchmark::State& st) {
    BenchEpisode e;
    const EpisodeState scene = e.m.state;
    for (auto _ : st) {
        e.m.state = scene;
        // Makes the compiler treat the stored state as observed, so it cannot drop the repeated
        // identical assignments.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StateCopy);

// Includes putting the state back (BM_StateCopy) before each click.
void BM_ClickJumpsToASceneAndRunsItsScript(benchmark::State& st) {
    BenchEpisode e;
    const EpisodeState scene = e.m.state;
    for (auto _ : st) {
        // The previous click left the machine on frame 3, while go is a hotspot of frame 2 only;
        // without this reset later taps would not repeat the jump.
        e.m.state = scene;
        e.m.tap(static_cast<ObjId>(go));
        benchmark::DoNotOptimize(e.m.state.frame);
    }
    if (e.m.state.frame != 3) st.SkipWithError("the click did not reach scene 3");
}
BENCHMARK(BM_ClickJumpsToASceneAndRunsItsScript);

void BM_WriteSO172Names(benchmark::State& st) {
    BenchEpisode e;
    int i = 0;
    for (auto _ : st) {
        ++i;
        // Since 125 is odd, a flag gets the opposite value on its next turn: flag 1 is false at i
        // = 1 and true at i = 126.
        e.m.setFlag(static_cast<FlagId>(i % 125), i % 2 == 0);  // a changed value, so the store writes it
        if (e.m.writeSO()) st.SkipWithError("writeSO failed");
    }
    // Waiting after the loop keeps this final wait out of the measured time.
    e.stores.waitIdle();
}
BENCHMARK(BM_WriteSO172Names);

// The autosave of a standing scene: nothing changed since the last one.
void BM_WriteSO172NamesUnchanged(benchmark::State& st) {
    BenchEpisode e;
    // This first save, outside the timing, gives the timed ones an earlier save with the same
    // state.
    if (e.m.writeSO()) st.SkipWithError("writeSO failed");
    for (auto _ : st)
        if (e.m.writeSO()) st.SkipWithError("writeSO failed");
    e.stores.waitIdle();
}
BENCHMARK(BM_WriteSO172NamesUnchanged);

void BM_PlainStoreFlush172(benchmark::State& st) {
    BenchFolder folder;
    Log log{[](std::string_view) {}};
    Stores stores{folder.path, log};
    Store* store = stores.open("benchstore");
    Value list = Value::array();
    for (int k = 0; k < 172; ++k) list.push_back(k % 3 == 0);
    int i = 0;
    for (auto _ : st) {
        ++i;
        list[static_cast<std::size_t>(i % 172)] = i % 2 == 0;
        store->set("savedObject", list);
        store->set("goTo", 2);
        store->flush();
    }
    stores.waitIdle();
}
BENCHMARK(BM_PlainStoreFlush172);

}  // namespace
}  // namespace mirlox
