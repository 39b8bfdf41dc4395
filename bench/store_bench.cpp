// What a store flush costs beside a plain write and fsync of the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>

#include "platform/store/store.h"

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

}  // namespace
}  // namespace mirlox
