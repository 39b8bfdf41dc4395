// The game's random source: its range, its replayable sequence and a rough even spread.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace mirlox {
namespace {

std::vector<double> draws(Random& r, int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(r.next());
    return out;
}

TEST(Random, TheSequenceOfASeedIsTheSameEverywhere) {
    // xoshiro256** after splitmix64 from seed 1, worked out independently of this code.
    Random r(1);
    EXPECT_EQ(draws(r, 3), (std::vector<double>{6331357011769570 * 0x1p-53, 4687676335253193 * 0x1p-53,
                                                5171084433360200 * 0x1p-53}));
    Random a(20240601), b(20240601), c(20240602);
    auto first = draws(a, 1000);
    EXPECT_EQ(first, draws(b, 1000));
    EXPECT_NE(first, draws(c, 1000));
    a.reseed(20240601);
    EXPECT_EQ(draws(a, 1000), first);
}

TEST(Random, DrawsStayInRangeAndSpreadEvenly) {
    Random r(7);
    int above = 0;
    double sum = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        double x = r.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        above += x > 0.7;
        sum += x;
    }
    EXPECT_GT(above, 0.29 * n);
    EXPECT_LT(above, 0.31 * n);
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}

}  // namespace
}  // namespace mirlox
