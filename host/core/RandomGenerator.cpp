#include "host/core/RandomGenerator.h"

namespace host {

namespace {

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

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

uint64_t RandomGenerator::Next()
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

int RandomGenerator::Range(int min, int max)
{
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Multiply-shift keeps the draw unbiased enough for a game and free of division.
    const uint64_t r = static_cast<uint64_t>((static_cast<unsigned __int128>(Next()) * span) >> 64);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r));
}

float RandomGenerator::Value()
{
    // 24 random bits spread over [0, 1] with both ends reachable.
    const uint32_t bits = static_cast<uint32_t>(Next() >> 40);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float RandomGenerator::Range(float min, float max)
{
    if (max <= min) return min;
    const float v = min + (max - min) * Value();
    return v > max ? max : v;
}

} // namespace host
