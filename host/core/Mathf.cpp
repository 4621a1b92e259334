/*
 * Holds values within inclusive bounds and blends between two floats; a NaN passes through the
 * floating-point versions unchanged.
 */
#include "host/core/Mathf.h"

#include <climits>
#include <cmath>

namespace host {

int Mathf::Clamp(int value, int min, int max)
{
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp(float value, float min, float max)
{
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

double Mathf::Clamp(double value, double min, double max)
{
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// Lerp(10, 20, 0.25) gives 12.5, and t = 1.5 is held to 1, giving 20.
float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

} // namespace host
