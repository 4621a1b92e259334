#pragma once

#include <cstdint>
#include <numbers>

// The three forms of an easing family, each taking (time, start, change, duration, overshoot,
// period).
#define TRV_TWEENER_FORMS                                                         \
    static float EaseIn(float t, float b, float c, float d, float s, float p);    \
    static float EaseOut(float t, float b, float c, float d, float s, float p);   \
    static float EaseInOut(float t, float b, float c, float d, float s, float p);

// The standard easing equations, stateless. Every curve takes the time t, the start value b, the
// change c and the duration d; Back reads the overshoot s, Elastic the amplitude (in s) and the
// period p, the others ignore both.
class Tweener {
public:
    // 1 + 3 x family + form; None is the linear curve.
    enum class Type : int32_t {
        None = 0,
        Back_EaseIn, Back_EaseOut, Back_EaseInOut,
        Bounce_EaseIn, Bounce_EaseOut, Bounce_EaseInOut,
        Circ_EaseIn, Circ_EaseOut, Circ_EaseInOut,
        Cubic_EaseIn, Cubic_EaseOut, Cubic_EaseInOut,
        Elastic_EaseIn, Elastic_EaseOut, Elastic_EaseInOut,
        Exponential_EaseIn, Exponential_EaseOut, Exponential_EaseInOut,
        Quadratic_EaseIn, Quadratic_EaseOut, Quadratic_EaseInOut,
        Quartic_EaseIn, Quartic_EaseOut, Quartic_EaseInOut,
        Quintic_EaseIn, Quintic_EaseOut, Quintic_EaseInOut,
        Sinusoidal_EaseIn, Sinusoidal_EaseOut, Sinusoidal_EaseInOut,
        Strong_EaseIn, Strong_EaseOut, Strong_EaseInOut,
    };
    static constexpr int32_t TypeCount = 34;

    // The eased value; 0 for a type outside the enumeration, b + c when the duration is 0 or less
    // (there is nothing to ease over).
    static float Tween(Type tweenType, float t, float b, float c, float d, float s, float p);

    struct Back {
        TRV_TWEENER_FORMS
    };
    struct Bounce {
        TRV_TWEENER_FORMS
    };
    struct Circ {
        TRV_TWEENER_FORMS
    };
    struct Cubic {
        TRV_TWEENER_FORMS
    };
    struct Elastic {
        static constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
        static float EaseIn(float t, float b, float c, float d, float a, float p);
        static float EaseOut(float t, float b, float c, float d, float a, float p);
        static float EaseInOut(float t, float b, float c, float d, float a, float p);
        // Default amplitude and period.
        static float EaseIn(float t, float b, float c, float d) { return EaseIn(t, b, c, d, 0, 0); }
        static float EaseOut(float t, float b, float c, float d) { return EaseOut(t, b, c, d, 0, 0); }
        static float EaseInOut(float t, float b, float c, float d) { return EaseInOut(t, b, c, d, 0, 0); }
    };
    struct Expo {
        TRV_TWEENER_FORMS
    };
    struct Linear {
        static float EaseNone(float t, float b, float c, float d, float s, float p);
    };
    struct Quad {
        TRV_TWEENER_FORMS
    };
    struct Quart {
        TRV_TWEENER_FORMS
    };
    struct Quint {
        TRV_TWEENER_FORMS
    };
    struct Sine {
        static constexpr float PiOver2 = std::numbers::pi_v<float> / 2.0f;
        TRV_TWEENER_FORMS
    };
    // The same curves as Quint.
    struct Strong : Quint {};
};

#undef TRV_TWEENER_FORMS
