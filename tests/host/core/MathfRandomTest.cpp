#include "host/core/Mathf.h"
#include "host/core/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using host::Mathf;
using host::Random;

TEST(Mathf, RoundToIntHalfToEven)
{
    struct Case { double in; int out; };
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                          {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {1e12, 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
}

TEST(Mathf, FloorCeilClampLerp)
{
    EXPECT_EQ(Mathf::FloorToInt(-1.5), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5), -1);
    EXPECT_EQ(Mathf::CeilToInt(1.0001), 2);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Clamp(-1, 0, 5), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 2.0f), 20.0f);
}

TEST(Mathf, ClampToIntTruncatesIntoTheTargetRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { double in; int16_t to16; int32_t to32; int64_t to64; };
    const Case cases[] = {
        {3.9, 3, 3, 3},
        {-3.9, -3, -3, -3},
        {40000.0, INT16_MAX, 40000, 40000},
        {-2150000000.0, INT16_MIN, INT32_MIN, -2150000000LL},
        {2147483647.0, INT16_MAX, INT32_MAX, 2147483647LL},
        {1e30, INT16_MAX, INT32_MAX, INT64_MAX},
        {-1e30, INT16_MIN, INT32_MIN, INT64_MIN},
        {nan, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::ClampToInt<int16_t>(c.in), c.to16) << c.in;
        EXPECT_EQ(Mathf::ClampToInt<int32_t>(c.in), c.to32) << c.in;
        EXPECT_EQ(Mathf::ClampToInt<int64_t>(c.in), c.to64) << c.in;
    }
}

TEST(Random, IntRangeExcludesMaxAndCoversAll)
{
    Random::InitState(42);
    bool seen[5] = {};
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 8);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        seen[v - 3] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s);
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 2), 4);
    int v = Random::Range(-2147483647 - 1, 2147483647);
    EXPECT_LT(v, 2147483647);
}

TEST(Random, FloatRangeInclusiveAndSeedable)
{
    Random::InitState(7);
    for (int i = 0; i < 1000; ++i) {
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    Random::InitState(99);
    int a = Random::Range(0, 1000000);
    float b = Random::Range(0.0f, 1.0f);
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), b);
}
