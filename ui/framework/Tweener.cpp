/*
 * Turns an elapsed time into an eased value that runs from b to about b + c. Tween checks the type
 * and the duration, then calls one curve through a table indexed by the type. A curve called
 * directly skips those checks, so its caller must pass a duration other than 0. The time is not
 * clamped on either path, so the caller keeps t within 0..d. No state is kept between calls.
 */
#include "ui/framework/Tweener.h"

#include <cmath>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// The bounce at the end of a fall: four parabolas meeting at 1/2.75, 2/2.75 and 2.5/2.75.
float BounceOut(float t, float b, float c, float d)
{
    // Each parabola is centred on its own low point and lifted so that it touches 1 at its ends.
    // As 7.5625 is 2.75 squared, the first gives exactly 1 at t = 1/2.75, and the second gives
    // 0.25 + 0.75 = 1 at both of its ends.
    t /= d;
    if (t < 1.0f / 2.75f) return c * (7.5625f * t * t) + b;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return c * (7.5625f * t * t + 0.75f) + b;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (7.5625f * t * t + 0.9375f) + b;
    }
    t -= 2.625f / 2.75f;
    return c * (7.5625f * t * t + 0.984375f) + b;
}

// BounceOut mirrored in time and in value. At t = 0 it subtracts the full c and gives b; at t = d
// it subtracts 0 and gives b + c.
float BounceIn(float t, float b, float c, float d) { return c - BounceOut(d - t, 0, c, d) + b; }

// The amplitude and the phase shift of an elastic curve of period p.
struct ElasticShape {
    float a;
    float shift;
};

ElasticShape Shape(float c, float a, float p)
{
    // An amplitude smaller than the change cannot reach the target, and asin(c / a) would have no
    // real result, so c itself is used with a quarter-period shift. Either way a * sin(shift *
    // TwoPi / p) equals c, which makes the curves meet their end values.
    if (a == 0.0f || a < std::fabs(c)) return {c, p / 4.0f};
    return {a, p / Tweener::Elastic::TwoPi * std::asin(c / a)};
}

float ElasticWave(ElasticShape e, float exponent, float t, float d, float p)
{
    // t is a fraction here while p and the shift are in the units of d, hence t * d. The period
    // must not be 0; the callers replace 0 before they get here.
    return e.a * std::pow(2.0f, exponent) * std::sin((t * d - e.shift) * Tweener::Elastic::TwoPi / p);
}

} // namespace

float Tweener::Tween(Type tweenType, float t, float b, float c, float d, float s, float p)
{
    using Curve = float (*)(float, float, float, float, float, float);
    // The order must match Tweener::Type entry for entry. Cubic_EaseOut, for example, is 1 + 3 x 3
    // + 1 = 11, and entry 11 is Cubic::EaseOut. A missing entry would leave a null pointer at the
    // end of the table. The Curve type also selects the six-parameter overloads of Elastic.
    static constexpr Curve curves[TypeCount] = {
        Linear::EaseNone,
        Back::EaseIn, Back::EaseOut, Back::EaseInOut,
        Bounce::EaseIn, Bounce::EaseOut, Bounce::EaseInOut,
        Circ::EaseIn, Circ::EaseOut, Circ::EaseInOut,
        Cubic::EaseIn, Cubic::EaseOut, Cubic::EaseInOut,
        Elastic::EaseIn, Elastic::EaseOut, Elastic::EaseInOut,
        Expo::EaseIn, Expo::EaseOut, Expo::EaseInOut,
        Quad::EaseIn, Quad::EaseOut, Quad::EaseInOut,
        Quart::EaseIn, Quart::EaseOut, Quart::EaseInOut,
        Quint::EaseIn, Quint::EaseOut, Quint::EaseInOut,
        Sine::EaseIn, Sine::EaseOut, Sine::EaseInOut,
        Strong::EaseIn, Strong::EaseOut, Strong::EaseInOut,
    };
    const auto index = static_cast<int32_t>(tweenType);
    if (index < 0 || index >= TypeCount) return 0.0f;
    if (d <= 0.0f) return b + c;
    // s and p go to every curve, so for Elastic the caller's s arrives as the amplitude.
    return curves[index](t, b, c, d, s, p);
}

float Tweener::Linear::EaseNone(float t, float b, float c, float d, float, float) { return c * t / d + b; }

float Tweener::Back::EaseIn(float t, float b, float c, float d, float s, float)
{
    // With a positive s the bracket is negative until t reaches s / (s + 1), so the value first
    // moves away from the target. With s = 1 that lasts until half of the duration.
    t /= d;
    return c * t * t * ((s + 1) * t - s) + b;
}

float Tweener::Back::EaseOut(float t, float b, float c, float d, float s, float)
{
    // Time now runs from -1 to 0, so the overshoot falls near the end, past b + c.
    t = t / d - 1;
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
}

float Tweener::Back::EaseInOut(float t, float b, float c, float d, float s, float)
{
    s *= 1.525f;
    // Time now runs from 0 to 2: below 1 is the ease in, and from 1 on, shifted by 2 to -1..0, the
    // ease out. The other power curves with two halves are split at 1 as well.
    t /= d / 2;
    if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

float Tweener::Bounce::EaseIn(float t, float b, float c, float d, float, float) { return BounceIn(t, b, c, d); }

float Tweener::Bounce::EaseOut(float t, float b, float c, float d, float, float) { return BounceOut(t, b, c, d); }

float Tweener::Bounce::EaseInOut(float t, float b, float c, float d, float, float)
{
    // Each half plays a whole bounce at double speed and half height. It starts from 0 instead of
    // b, so that the halving does not touch the start value.
    if (t < d / 2) return BounceIn(t * 2, 0, c, d) * 0.5f + b;
    return BounceOut(t * 2 - d, 0, c, d) * 0.5f + c * 0.5f + b;
}

float Tweener::Circ::EaseIn(float t, float b, float c, float d, float, float)
{
    t /= d;
    // Valid only while t is within -1..1; a time beyond d makes the root's argument negative and
    // the result NaN.
    return -c * (std::sqrt(1 - t * t) - 1) + b;
}

float Tweener::Circ::EaseOut(float t, float b, float c, float d, float, float)
{
    t = t / d - 1;
    return c * std::sqrt(1 - t * t) + b;
}

float Tweener::Circ::EaseInOut(float t, float b, float c, float d, float, float)
{
    t /= d / 2;
    if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
    t -= 2;
    return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}

float Tweener::Cubic::EaseIn(float t, float b, float c, float d, float, float)
{
    t /= d;
    return c * t * t * t + b;
}

float Tweener::Cubic::EaseOut(float t, float b, float c, float d, float, float)
{
    t = t / d - 1;
    return c * (t * t * t + 1) + b;
}

float Tweener::Cubic::EaseInOut(float t, float b, float c, float d, float, float)
{
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t + b;
    // At three quarters of the duration t is 1.5 and becomes -0.5, which gives c / 2 * (-0.125 +
    // 2) = 0.9375c.
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}

float Tweener::Elastic::EaseIn(float t, float b, float c, float d, float a, float p)
{
    // The ends are returned exactly, because at t = 0 the wave still has 2^-10 of its amplitude.
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    if (p == 0) p = d * 0.3f;
    const ElasticShape e = Shape(c, a, p);
    t -= 1;
    return -ElasticWave(e, 10 * t, t, d, p) + b;
}

float Tweener::Elastic::EaseOut(float t, float b, float c, float d, float a, float p)
{
    if (t == 0) return b;
    t /= d;
    // At the end the decaying wave would still have a remainder of up to 2^-10 of its amplitude.
    if (t == 1) return b + c;
    if (p == 0) p = d * 0.3f;
    return ElasticWave(Shape(c, a, p), -10 * t, t, d, p) + c + b;
}

float Tweener::Elastic::EaseInOut(float t, float b, float c, float d, float a, float p)
{
    if (t == 0) return b;
    t /= d / 2;
    if (t == 2) return b + c;
    if (p == 0) p = d * (0.3f * 1.5f);
    const ElasticShape e = Shape(c, a, p);
    // Time now runs from -1 to 1. At 0 the wave is -c in both branches, so they meet at b + c / 2.
    t -= 1;
    if (t < 0) return -0.5f * ElasticWave(e, 10 * t, t, d, p) + b;
    return ElasticWave(e, -10 * t, t, d, p) * 0.5f + c + b;
}

float Tweener::Expo::EaseIn(float t, float b, float c, float d, float, float)
{
    if (t == 0) return b;
    // The power is still 2^-10, about 0.00098, near t = 0; taking off 0.001 nearly cancels it, so
    // the curve leaves b without a visible jump.
    return c * std::pow(2.0f, 10 * (t / d - 1)) + b - c * 0.001f;
}

float Tweener::Expo::EaseOut(float t, float b, float c, float d, float, float)
{
    // The power only approaches 0, so the end value needs its own case.
    if (t == d) return b + c;
    return c * (1 - std::pow(2.0f, -10 * t / d)) + b;
}

float Tweener::Expo::EaseInOut(float t, float b, float c, float d, float, float)
{
    if (t == 0) return b;
    if (t == d) return b + c;
    t /= d / 2;
    if (t < 1) return c / 2 * std::pow(2.0f, 10 * (t - 1)) + b;
    return c / 2 * (2 - std::pow(2.0f, -10 * (t - 1))) + b;
}

float Tweener::Quad::EaseIn(float t, float b, float c, float d, float, float)
{
    t /= d;
    return c * t * t + b;
}

float Tweener::Quad::EaseOut(float t, float b, float c, float d, float, float)
{
    t /= d;
    return -c * t * (t - 2) + b;
}

float Tweener::Quad::EaseInOut(float t, float b, float c, float d, float, float)
{
    t /= d / 2;
    if (t < 1) return c / 2 * t * t + b;
    // The second half is shifted by 1, not 2, so t runs from 0 to 1 and the bracket from -1 to -2,
    // giving c / 2 up to c.
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}

float Tweener::Quart::EaseIn(float t, float b, float c, float d, float, float)
{
    t /= d;
    return c * t * t * t * t + b;
}

float Tweener::Quart::EaseOut(float t, float b, float c, float d, float, float)
{
    t = t / d - 1;
    // An even power loses the sign of the shifted time, so the curve is negated, unlike Cubic and
    // Quint. At half time it gives -c * (0.0625 - 1) = 0.9375c.
    return -c * (t * t * t * t - 1) + b;
}

float Tweener::Quart::EaseInOut(float t, float b, float c, float d, float, float)
{
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t + b;
    t -= 2;
    return -c / 2 * (t * t * t * t - 2) + b;
}

float Tweener::Quint::EaseIn(float t, float b, float c, float d, float, float)
{
    t /= d;
    return c * t * t * t * t * t + b;
}

float Tweener::Quint::EaseOut(float t, float b, float c, float d, float, float)
{
    t = t / d - 1;
    // Strong inherits the Quint forms, so a change here also changes the Strong entries of the
    // table.
    return c * (t * t * t * t * t + 1) + b;
}

float Tweener::Quint::EaseInOut(float t, float b, float c, float d, float, float)
{
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}

float Tweener::Sine::EaseIn(float t, float b, float c, float d, float, float)
{
    return -c * std::cos(t / d * PiOver2) + c + b;
}

float Tweener::Sine::EaseOut(float t, float b, float c, float d, float, float)
{
    return c * std::sin(t / d * PiOver2) + b;
}

float Tweener::Sine::EaseInOut(float t, float b, float c, float d, float, float)
{
    // Half a cosine wave: the bracket goes from 0 to -2, so the change goes from 0 to c.
    return -c / 2 * (std::cos(Pi * t / d) - 1) + b;
}
