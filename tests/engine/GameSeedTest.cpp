#include <chrono>
#include <set>

#include <gtest/gtest.h>

#include "engine/GameSeed.h"

namespace {

using namespace std::chrono_literals;

// The seed was the time in whole seconds: Start, Stop and Start within one second, or two copies
// started together, were dealt the same elements.
TEST(GameSeedTest, StartsWithinOneSecondGetDifferentSeeds) {
    const std::chrono::system_clock::time_point second{1'800'000'000s};
    struct Start {
        std::chrono::nanoseconds into;
        std::uint64_t processId;
    };
    const Start starts[] = {
        {0ns, 1000}, {1ns, 1000}, {2ns, 1000}, {999'999'999ns, 1000},
        {0ns, 1001}, {1ns, 1001}, {0ns, 0},    {500ms, 4'194'304},
    };
    std::set<unsigned> seeds;
    for (const Start& start : starts) {
        const auto now =
            second + std::chrono::duration_cast<std::chrono::system_clock::duration>(start.into);
        EXPECT_EQ(GameSeed(now, start.processId), GameSeed(now, start.processId));
        seeds.insert(GameSeed(now, start.processId));
    }
    EXPECT_EQ(seeds.size(), std::size(starts));
}

}  // namespace
