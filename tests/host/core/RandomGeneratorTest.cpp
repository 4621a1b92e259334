#include "host/core/Random.h"
#include "host/core/RandomGenerator.h"

#include <gtest/gtest.h>

#include <vector>

using host::Random;
using host::RandomGenerator;

// Saved games, tests and benchmarks replay a seed; these draws pin the stream so that any
// change to the state, the seeding or the range arithmetic shows.
TEST(RandomGenerator, StreamIsPinnedForSeedAndStartState)
{
    RandomGenerator start;
    EXPECT_EQ(start.Range(0, 1000000), 258897);
    EXPECT_EQ(start.Range(0, 1000000), 328114);
    EXPECT_EQ(start.Range(0, 1000000), 327726);
    EXPECT_FLOAT_EQ(start.Range(0.0f, 1.0f), 0.250748545f);
    EXPECT_EQ(start.Next(), 15800926787066331413ull);

    RandomGenerator seeded(42);
    EXPECT_EQ(seeded.Range(0, 1000000), 83862);
    EXPECT_EQ(seeded.Range(0, 1000000), 378980);
    EXPECT_EQ(seeded.Range(0, 1000000), 680043);
    EXPECT_EQ(seeded.Range(-2147483647 - 1, 2147483647), 1824042310);
    EXPECT_EQ(seeded.Range(5, 5), 5);  // an empty range draws nothing
    EXPECT_FLOAT_EQ(seeded.Range(0.0f, 1.0f), 0.991803944f);
    EXPECT_FLOAT_EQ(seeded.Range(10.0f, 20.0f), 17.6973953f);
    EXPECT_FLOAT_EQ(seeded.Value(), 0.719258606f);
    EXPECT_EQ(seeded.Next(), 15679888225317814407ull);
}

TEST(RandomGenerator, SharedSourceIsOneInstanceAndOthersLeaveItAlone)
{
    Random::InitState(42);
    const int first = Random::Range(0, 1000000);

    Random::InitState(42);
    RandomGenerator own(42);
    EXPECT_EQ(own.Range(0, 1000000), first);
    for (int i = 0; i < 10; ++i) own.Next();
    EXPECT_EQ(Random::Range(0, 1000000), first);  // the shared source did not move

    RandomGenerator copy = own;  // a copy carries on the same stream independently
    EXPECT_EQ(copy.Next(), own.Next());

    own.Seed(42);
    EXPECT_EQ(own.Range(0, 1000000), first);
}

// A threshold on the raw bits stands in for a whole-number draw only if it sits exactly on the
// edge where the draw reaches below: Scale rises with the bits, so the two sides of the edge
// decide every draw.
TEST(RandomGenerator, RangeThresholdSitsOnTheDrawsEdge)
{
    struct Case {
        int span;
        int below;
    };
    const Case cases[] = {{2000000, 1000}, {2000000, 1}, {2000000, 1999999}, {100, 37}, {3, 1}, {7, 6},
                          {2147483647, 1073741824}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.span << " under " << c.below);
        const uint64_t t = RandomGenerator::RangeThreshold(c.span, c.below);
        ASSERT_GT(t, 0u);
        EXPECT_EQ(RandomGenerator::Scale(t - 1, 0, c.span), c.below - 1);
        EXPECT_EQ(RandomGenerator::Scale(t, 0, c.span), c.below);
    }
}

TEST(RandomGenerator, HeldRangeUnderDrawsAsRangeDoes)
{
    constexpr int span = 2000000;
    constexpr int below = 1000000;
    constexpr uint64_t threshold = RandomGenerator::RangeThreshold(span, below);
    Random::InitState(9);
    std::vector<int> expected;
    for (int i = 0; i < 200; ++i) expected.push_back(Random::Range(0, span));
    Random::InitState(9);
    Random::Held held;
    for (int i = 0; i < 200; ++i) {
        int value = -1;
        const bool under = held.RangeUnder(span, below, threshold, value);
        EXPECT_EQ(under, expected[i] < below) << i;
        if (under) {
            EXPECT_EQ(value, expected[i]) << i;
        }
    }
}
