// A process that flushes without pause is killed at random instants; the store always holds a whole value.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>

#include "store_test_support.h"

namespace mirlox {
namespace {

using namespace storetest;

// The padding of value n: its length and letter change with n, so a mixture of two values shows.
std::string padFor(long n) { return std::string(2000 + (n % 5) * 700, char('a' + n % 26)); }

int killCount() {
    const char* text = std::getenv("MIRLOX_KILLS");  // a full-size run asks for more
    int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 300;
}

TEST(StoreKills, EveryKillLeavesAValueTheChildFlushed) {
    DataFolder folder;
    const std::string name = "mirlox4ep4";
    // The highest n the child has handed to a flush, shared across the fork.
    void* shared = ::mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* highest = new (shared) std::atomic<long>(0);
    {
        Log quiet([](std::string_view) {});
        Stores stores(folder.path, quiet);
        Store* store = stores.open(name);
        store->set("n", 0);
        store->set("pad", padFor(0));
        store->flush();
    }
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    long stored = 0;
    int changes = 0;
    const int kills = killCount();
    for (int i = 0; i < kills; ++i) {
        const long first = stored + 1;
        *highest = stored;
        pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            Log quiet([](std::string_view) {});
            Stores stores(folder.path, quiet);
            Store* store = stores.open(name);
            for (long n = first;; ++n) {
                *highest = n;
                store->set("n", n);
                store->set("pad", padFor(n));
                store->flush();
            }
        }
        // Once the child is flushing, the kill falls anywhere in the next few writes.
        for (int wait = 0; *highest < first && wait < 20000; ++wait) ::usleep(50);
        ::usleep(useconds_t(delayMicros(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        SCOPED_TRACE("kill " + std::to_string(i));
        Reopened back = reopen(folder.path, name);
        ASSERT_TRUE(back.lines.empty()) << back.lines[0];
        ASSERT_EQ(back.data.size(), 2u) << back.data.dump().substr(0, 80);
        ASSERT_TRUE(back.data["n"].is_number_integer());
        const long n = back.data["n"].get<long>();
        ASSERT_TRUE(n == stored || (n >= first && n <= *highest))
            << n << " not in " << first << ".." << *highest;
        ASSERT_EQ(back.data["pad"], padFor(n));
        if (n != stored) ++changes;
        stored = n;
    }
    ::munmap(shared, sizeof(long));
    RecordProperty("changes", changes);
    std::printf("%d of %d kills found a newer value\n", changes, kills);
    EXPECT_GT(changes, 0);  // the kills did land while values were being written
    for (const auto& file : filesIn(folder.path)) EXPECT_EQ(file.find("broken"), std::string::npos) << file;
}

}  // namespace
}  // namespace mirlox
