/*
 * Expands one seed into the generator's state words; SplitMix advances the seed on each call, so
 * each word comes from a different step.
 */
#include "host/core/RandomGenerator.h"

namespace host {

namespace {

uint64_t SplitMix(uint64_t& x)
{
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

RandomGenerator::RandomGenerator(uint64_t seed) { Seed(seed); }

void RandomGenerator::Seed(uint64_t seed)
{
    for (auto& s : m_state) s = SplitMix(seed);
}

} // namespace host
