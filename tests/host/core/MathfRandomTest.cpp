#include "host/core/Mathf.h"
#include "host/core/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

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

namespace {

// Hands out the given values, then runs dry.
class ListedDraws : public Random::Script {
public:
    explicit ListedDraws(std::vector<double> values) : m_values(std::move(values)) {}
    bool Next(double& value) override
    {
        if (m_next >= m_values.size()) return false;
        value = m_values[m_next++];
        return true;
    }

private:
    std::vector<double> m_values;
    size_t m_next = 0;
};

// Twelve draws, through a held stream or on the shared source itself; one of the shared source
// comes between, with the stream released around it.
std::vector<int> DrawsWithHold(bool held, int sharedDrawAt)
{
    std::vector<int> draws;
    std::optional<Random::Held> stream;
    if (held) stream.emplace();
    for (int i = 0; i < 12; ++i) {
        if (i == sharedDrawAt) {
            if (stream) stream->Release();
            draws.push_back(Random::Range(0, 1000));
            if (stream) stream->Retake();
        } else {
            draws.push_back(stream ? stream->Range(0, 2000000) : Random::Range(0, 2000000));
        }
    }
    return draws;
}

} // namespace

// A held stream draws what the shared source would, in the same order, and hands the stream
// back: the draws after the hold go on from where it stopped.
TEST(Random, HeldStreamDrawsTheSharedSequence)
{
    Random::InitState(5);
    const std::vector<int> plain = DrawsWithHold(false, 4);
    const int after = Random::Range(0, 1000000);
    Random::InitState(5);
    EXPECT_EQ(DrawsWithHold(true, 4), plain);
    EXPECT_EQ(Random::Range(0, 1000000), after);
}

// While a script is set the held stream takes the script's values, and the shared stream's
// once the script runs dry, with nothing drawn twice.
TEST(Random, HeldStreamFollowsAScript)
{
    Random::InitState(8);
    const int first = Random::Range(0, 1000000);
    const int second = Random::Range(0, 1000000);
    Random::InitState(8);
    ListedDraws script({17.0, 5000000.0});
    Random::SetScript(&script);
    {
        Random::Held stream;
        EXPECT_EQ(stream.Range(0, 1000000), 17);
        EXPECT_EQ(stream.Range(0, 1000000), 999999);
        EXPECT_EQ(stream.Range(0, 1000000), first);
    }
    Random::SetScript(nullptr);
    EXPECT_EQ(Random::Range(0, 1000000), second);
}
