// The main thread's queue: work posted from anywhere runs on pump(), in order, one batch per pump.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/packages/package_loader.h"

namespace mirlox {
namespace {

TEST(MainQueue, PumpRunsWhatWasQueuedWhenItStartedInOrder) {
    MainQueue queue;
    std::vector<std::string> ran;
    queue.post([&] {
        ran.push_back("a");
        queue.post([&] { ran.push_back("posted by a"); });
    });
    queue.post([&] { ran.push_back("b"); });
    EXPECT_FALSE(queue.empty());
    queue.pump();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(queue.empty());
    queue.pump();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "posted by a"}));
    EXPECT_TRUE(queue.empty());
}

TEST(MainQueue, PostsFromOtherThreadsAllArrive) {
    MainQueue queue;
    int sum = 0;  // touched only by pump, on this thread
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t)
        posters.emplace_back([&queue, &sum] {
            for (int i = 0; i < 1000; ++i) queue.post([&sum] { ++sum; });
        });
    for (auto& p : posters) p.join();
    queue.pump();
    EXPECT_EQ(sum, 4000);
}

}  // namespace
}  // namespace mirlox
