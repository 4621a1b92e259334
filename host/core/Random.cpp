#include "host/core/Random.h"

namespace host {

// Constant-initialised, so draws made while other statics initialise see the fixed state.
constinit RandomGenerator Random::s_source;

void Random::InitState(uint64_t seed) { s_source.Seed(seed); }

int Random::Range(int min, int max) { return s_source.Range(min, max); }

float Random::Range(float min, float max) { return s_source.Range(min, max); }

float Random::Value() { return s_source.Value(); }

uint64_t Random::NextId() { return s_source.Next(); }

} // namespace host
