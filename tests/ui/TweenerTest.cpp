#include "ui/framework/Tweener.h"

#include <gtest/gtest.h>

#include <cmath>

using Type = Tweener::Type;

namespace {

Type TypeAt(int index) { return static_cast<Type>(index); }

float Unit(Type type, float t) { return Tweener::Tween(type, t, 0, 1, 1, 0, 0); }

} // namespace

TEST(TweenerTest, ValuesTheTransitionsRelyOn)
{
    EXPECT_FLOAT_EQ(Tweener::Tween(Type::Quadratic_EaseIn, 0.5f, 0, 1, 1, 0, 0), 0.25f);
    EXPECT_FLOAT_EQ(Tweener::Tween(Type::None, 0.5f, 0, 1, 1, 0, 0), 0.5f);
    EXPECT_EQ(Tweener::Tween(Type::Exponential_EaseIn, 0, 0, 1, 1, 0, 0), 0.0f);
    // Exactly the end, whatever the sine would give.
    EXPECT_EQ(Tweener::Tween(Type::Elastic_EaseOut, 0.7f, 3, 2, 0.7f, 0, 0), 5.0f);
    EXPECT_EQ(Tweener::Tween(Type::Elastic_EaseIn, 0.7f, 3, 2, 0.7f, 0, 0), 5.0f);
    EXPECT_EQ(Tweener::Tween(Type::Elastic_EaseInOut, 0.7f, 3, 2, 0.7f, 0, 0), 5.0f);
    EXPECT_EQ(Tweener::Elastic::TwoPi, 2 * std::numbers::pi_v<float>);
    EXPECT_EQ(Tweener::Sine::PiOver2, std::numbers::pi_v<float> / 2);
}

// Every curve starts at b and ends at b + c, over any duration; the exponential ease-in stops a
// thousandth of the change short, as its equation has it.
TEST(TweenerTest, EveryTypeRunsFromStartToEnd)
{
    const float b = 2, c = -3, d = 1.5f;
    for (int i = 0; i < Tweener::TypeCount; ++i) {
        SCOPED_TRACE(i);
        const Type type = TypeAt(i);
        const float end = type == Type::Exponential_EaseIn ? b + c - c * 0.001f : b + c;
        EXPECT_NEAR(Tweener::Tween(type, 0, b, c, d, 0, 0), b, 1e-4f);
        EXPECT_NEAR(Tweener::Tween(type, d, b, c, d, 0, 0), end, 1e-4f);
    }
}

TEST(TweenerTest, QuarterValuesOfEveryFamily)
{
    struct Case {
        Type in;
        float easeIn, easeOut, easeInOut;
    };
    const Case cases[] = {
        {Type::Bounce_EaseIn, 0.02734375f, 0.47265625f, 0.1171875f},
        {Type::Circ_EaseIn, 0.0317542f, 0.6614378f, 0.0669873f},
        {Type::Cubic_EaseIn, 0.015625f, 0.578125f, 0.0625f},
        {Type::Elastic_EaseIn, -0.0055243f, 0.9116117f, 0.0119694f},
        {Type::Exponential_EaseIn, 0.0045243f, 0.8232233f, 0.015625f},
        {Type::Quadratic_EaseIn, 0.0625f, 0.4375f, 0.125f},
        {Type::Quartic_EaseIn, 0.00390625f, 0.68359375f, 0.03125f},
        {Type::Quintic_EaseIn, 0.0009765625f, 0.7626953125f, 0.015625f},
        {Type::Sinusoidal_EaseIn, 0.0761205f, 0.3826834f, 0.1464466f},
        {Type::Strong_EaseIn, 0.0009765625f, 0.7626953125f, 0.015625f},
    };
    for (const Case& c : cases) {
        const int first = static_cast<int>(c.in);
        SCOPED_TRACE(first);
        EXPECT_NEAR(Unit(TypeAt(first), 0.25f), c.easeIn, 1e-6f);
        EXPECT_NEAR(Unit(TypeAt(first + 1), 0.25f), c.easeOut, 1e-6f);
        EXPECT_NEAR(Unit(TypeAt(first + 2), 0.25f), c.easeInOut, 1e-6f);
        // The second half of every in-out curve mirrors the first.
        EXPECT_NEAR(Unit(TypeAt(first + 2), 0.75f), 1 - c.easeInOut, 1e-6f);
    }
}

TEST(TweenerTest, BackUsesTheOvershootAsGiven)
{
    const float s = 1.70158f;
    EXPECT_NEAR(Tweener::Tween(Type::Back_EaseIn, 0.5f, 0, 1, 1, s, 0), -0.0876975f, 1e-6f);
    EXPECT_NEAR(Tweener::Tween(Type::Back_EaseOut, 0.5f, 0, 1, 1, s, 0), 1.0876975f, 1e-6f);
    // In-out widens the overshoot by 1.525.
    EXPECT_NEAR(Tweener::Tween(Type::Back_EaseInOut, 0.25f, 0, 1, 1, s, 0), -0.0996818f, 1e-6f);
    // With no overshoot, as every transition passes, Back is the cubic curve.
    for (float t : {0.1f, 0.3f, 0.6f, 0.9f}) {
        EXPECT_FLOAT_EQ(Unit(Type::Back_EaseIn, t), Unit(Type::Cubic_EaseIn, t));
        EXPECT_FLOAT_EQ(Unit(Type::Back_EaseOut, t), Unit(Type::Cubic_EaseOut, t));
        EXPECT_FLOAT_EQ(Unit(Type::Back_EaseInOut, t), Unit(Type::Cubic_EaseInOut, t));
    }
}

// The bounce touches the ground at each breakpoint and peaks midway between them.
TEST(TweenerTest, BounceBreakpoints)
{
    const float touches[] = {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f};
    for (float t : touches) {
        EXPECT_NEAR(Unit(Type::Bounce_EaseOut, t), 1.0f, 1e-5f) << t;
        EXPECT_NEAR(Unit(Type::Bounce_EaseOut, t - 1e-4f), 1.0f, 2e-3f) << t;
    }
    EXPECT_NEAR(Unit(Type::Bounce_EaseOut, 1.5f / 2.75f), 0.75f, 1e-6f);
    EXPECT_NEAR(Unit(Type::Bounce_EaseOut, 2.25f / 2.75f), 0.9375f, 1e-6f);
    EXPECT_NEAR(Unit(Type::Bounce_EaseOut, 2.625f / 2.75f), 0.984375f, 1e-6f);
    // Ease-in is the ease-out run backwards, over any duration.
    EXPECT_NEAR(Tweener::Tween(Type::Bounce_EaseIn, 2 - 2 * 1.5f / 2.75f, 0, 4, 2, 0, 0), 4 - 0.75f * 4, 1e-5f);
}

TEST(TweenerTest, ElasticAmplitudeAndPeriod)
{
    // An amplitude above the change shifts the phase by asin(c / a).
    EXPECT_NEAR(Tweener::Elastic::EaseOut(0.25f, 0, 1, 1, 2, 0), 0.6464466f, 1e-6f);
    // An amplitude below the change counts as none.
    EXPECT_EQ(Tweener::Elastic::EaseOut(0.25f, 0, 1, 1, 0.5f, 0), Tweener::Elastic::EaseOut(0.25f, 0, 1, 1, 0, 0));
    EXPECT_EQ(Tweener::Elastic::EaseIn(0.6f, 0, -2, 1, 1, 0), Tweener::Elastic::EaseIn(0.6f, 0, -2, 1, 0, 0));
    // The short forms are the defaults.
    for (float t : {0.2f, 0.5f, 0.8f}) {
        EXPECT_EQ(Tweener::Elastic::EaseIn(t, 1, 2, 3), Tweener::Elastic::EaseIn(t, 1, 2, 3, 0, 0));
        EXPECT_EQ(Tweener::Elastic::EaseOut(t, 1, 2, 3), Tweener::Elastic::EaseOut(t, 1, 2, 3, 0, 0));
        EXPECT_EQ(Tweener::Elastic::EaseInOut(t, 1, 2, 3), Tweener::Elastic::EaseInOut(t, 1, 2, 3, 0, 0));
    }
    // A given period replaces d x 0.3: with p = 0.5 the wave crosses zero at t = p / 4.
    EXPECT_NEAR(Tweener::Elastic::EaseOut(0.125f, 0, 1, 1, 0, 0.5f), 1.0f, 1e-6f);
}

TEST(TweenerTest, OutOfRangeTypesAndEmptyDurations)
{
    for (int bad : {-1, Tweener::TypeCount, 100}) {
        EXPECT_EQ(Tweener::Tween(TypeAt(bad), 0.5f, 1, 1, 1, 0, 0), 0.0f) << bad;
    }
    for (int i = 0; i < Tweener::TypeCount; ++i) {
        const float v = Tweener::Tween(TypeAt(i), 0, 2, 3, 0, 0, 0);
        EXPECT_EQ(v, 5.0f) << i;
    }
    EXPECT_FLOAT_EQ(Tweener::Linear::EaseNone(0.25f, 1, 2, 0.5f, 0, 0), 2.0f);
}
