#include "host/core/Random.h"

namespace host {

// Constant-initialised, so draws made while other statics initialise see the fixed state.
constinit RandomGenerator Random::s_source;
constinit RandomGenerator Random::s_side;

void Random::InitState(uint64_t seed)
{
    s_source.Seed(seed);
    // Apart from the shared stream, so the two never draw the same sequence.
    s_side.Seed(seed ^ 0x5DEECE66Dull);
}

int Random::ScriptedRange(int min, int max)
{
    double v = 0.0;
    if (s_script && s_script->Next(v)) {
        if (max <= min) return min;
        return v < min ? min : v > max - 1 ? max - 1 : static_cast<int>(v);
    }
    return s_source.Range(min, max);
}

float Random::ScriptedRange(float min, float max)
{
    double v = 0.0;
    if (s_script && s_script->Next(v)) {
        if (max <= min) return min;
        const float f = static_cast<float>(v);
        return f < min ? min : f > max ? max : f;
    }
    return s_source.Range(min, max);
}

uint64_t Random::NextId() { return s_source.Next(); }

} // namespace host
