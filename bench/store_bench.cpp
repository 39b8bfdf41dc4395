// What a store flush costs beside a plain write and fsync of the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/store.h"
#include "platform/store/store_file.h"

namespace mirlox {
namespace {

struct BenchFolder {
    std::filesystem::path path;
    BenchFolder() {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("mirlox-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path);
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// About the size of an episode store: 54 saved Booleans and a frame.
Value episodeValue(int frame) {
    Value flags = Value::array();
    for (int i = 0; i < 54; ++i) flags.push_back((i * 7 + frame) % 3 == 0);
    return flags;
}

void plainWrite(const std::filesystem::path& file, const std::string& bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (::write(fd, bytes.data(), bytes.size()) < 0 || ::fsync(fd) != 0) benchmark::DoNotOptimize(fd);
    ::close(fd);
}

struct Bench {
    BenchFolder folder;
    Log log{[](std::string_view) {}};
    Stores stores{folder.path, log};
    Store* store = stores.open("mirlox1");
    int frame = 0;

    // Store::set, flush and waiting for the disk; every value differs so every flush writes.
    void flushOnce() {
        ++frame;
        store->set("savedObject", episodeValue(frame));
        store->set("goTo", frame);
        store->flush();
        stores.waitIdle();
    }
    std::string bytes() const { return store->data().dump(); }
};

void storeFlush(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) bench.flushOnce();
    state.counters["flushes/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(storeFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();  // the writing is on another thread

void plainWriteAndFsync(benchmark::State& state) {
    Bench bench;
    bench.flushOnce();
    const std::string bytes = bench.bytes();
    const auto file = bench.folder.path / "plain.json";
    for (auto _ : state) plainWrite(file, bytes);
}
BENCHMARK(plainWriteAndFsync)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Both, interleaved so that they see the same disk; the ratio is store time over plain time.
void storeFlushAgainstPlainWrite(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Bench bench;
    const auto file = bench.folder.path / "plain.json";
    Clock::duration storeTime{}, plainTime{};
    for (auto _ : state) {
        auto start = Clock::now();
        bench.flushOnce();
        storeTime += Clock::now() - start;
        const std::string bytes = bench.bytes();
        start = Clock::now();
        plainWrite(file, bytes);
        plainTime += Clock::now() - start;
    }
    const double n = double(state.iterations());
    state.counters["store_us"] = std::chrono::duration<double, std::micro>(storeTime).count() / n;
    state.counters["plain_us"] = std::chrono::duration<double, std::micro>(plainTime).count() / n;
    state.counters["ratio"] = double(storeTime.count()) / double(std::max<Clock::rep>(plainTime.count(), 1));
}
BENCHMARK(storeFlushAgainstPlainWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A finish replaces two files (the progress record and the achievements) from one call chain. Before, each
// replace synced the folder; in one moment the two renames share one folder sync. Interleaved so that both
// see the same disk; the ratio is the shared sync's time over the time with one sync each.
void finishTwoFiles(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    BenchFolder folder;
    FileOps ops;
    const std::string names[] = {"mirloxvenda3.json", "mirloxachievements.json"};
    Clock::duration eachTime{}, sharedTime{};
    int frame = 0;
    for (auto _ : state) {
        const std::string bytes = episodeValue(++frame).dump();
        auto start = Clock::now();
        for (const auto& name : names)
            benchmark::DoNotOptimize(replaceDurably(ops, folder.path, name, bytes));
        eachTime += Clock::now() - start;
        start = Clock::now();
        for (const auto& name : names)
            benchmark::DoNotOptimize(renameIntoPlace(ops, folder.path, name, bytes));
        benchmark::DoNotOptimize(syncFolder(ops, folder.path));
        sharedTime += Clock::now() - start;
    }
    const double n = double(state.iterations());
    state.counters["each_us"] = std::chrono::duration<double, std::micro>(eachTime).count() / n;
    state.counters["shared_us"] = std::chrono::duration<double, std::micro>(sharedTime).count() / n;
    state.counters["ratio"] = double(sharedTime.count()) / double(std::max<Clock::rep>(eachTime.count(), 1));
}
double lowest(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
// Repeated, with the fastest run beside the median: the machine is shared, and load only ever adds time.
BENCHMARK(finishTwoFiles)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ComputeStatistics("min", lowest)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace mirlox
