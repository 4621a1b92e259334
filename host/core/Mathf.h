#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace host {

// The host's rounding and clamping rules. Game code rounds only through these.
class Mathf {
public:
    // Nearest integer; exact halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    // Inline: ratings are floored and rounded on every hot path of the day.
    static int RoundToInt(double value) { return ClampToInt<int>(std::nearbyint(value)); }
    static double Round(double value) { return std::nearbyint(value); }
    static int FloorToInt(double value) { return ClampToInt<int>(std::floor(value)); }
    static int CeilToInt(double value) { return ClampToInt<int>(std::ceil(value)); }
    static int Clamp(int value, int min, int max);
    static float Clamp(float value, float min, float max);
    static double Clamp(double value, double min, double max);
    static float Clamp01(float value);
    // Linear interpolation with t clamped to 0..1.
    static float Lerp(float a, float b, float t);
    static float Abs(float value) { return value < 0 ? -value : value; }
    static int Abs(int value) { return value < 0 ? -value : value; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }

    // Truncates toward zero into T's range: a value beyond it gives T's nearest limit and NaN
    // gives 0, so a damaged number read from a file never makes an out-of-range conversion.
    template <std::integral T>
    static T ClampToInt(double value)
    {
        if (std::isnan(value)) return 0;
        if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
        if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
        return static_cast<T>(value);
    }
};

} // namespace host
