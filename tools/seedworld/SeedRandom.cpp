#include "tools/seedworld/SeedRandom.h"

namespace {

uint64_t SplitMix(uint64_t& x)
{
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

SeedRandom::SeedRandom(uint64_t seed)
{
    for (uint64_t& s : m_state)
        s = SplitMix(seed);
}

uint64_t SeedRandom::Next()
{
    const uint64_t result = Rotl(m_state[1] * 5, 7) * 9;
    const uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = Rotl(m_state[3], 45);
    return result;
}

int SeedRandom::Range(int min, int max)
{
    if (max <= min)
        return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float SeedRandom::Range(float min, float max)
{
    // 24 random bits over 2^24 - 1 steps, so both ends can come out.
    const float unit = static_cast<float>(Next() >> 40) / 16777215.0f;
    return min + (max - min) * unit;
}

bool SeedRandom::Chance(float probability)
{
    return Range(0.0f, 1.0f) < probability;
}
