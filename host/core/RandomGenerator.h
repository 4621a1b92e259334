#pragma once

#include <cstdint>

namespace host {

// One seedable random stream (xoshiro256**, seeded through SplitMix64). A value type: each
// instance owns its state, so the game's shared source (`Random`) and a tool's own stream
// draw the same numbers for the same seed without disturbing each other.
class RandomGenerator {
public:
    // The fixed state the game's source has before anyone seeds it.
    constexpr RandomGenerator()
        : m_state{0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull}
    {
    }
    explicit RandomGenerator(uint64_t seed);

    void Seed(uint64_t seed);

    // Inline: the match engine draws tens of thousands of times a match.
    // Whole number from min to max - 1; min when max <= min.
    int Range(int min, int max)
    {
        if (max <= min) return min;
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
        // Multiply-shift keeps the draw unbiased enough for a game and free of division.
        const uint64_t r = static_cast<uint64_t>((static_cast<unsigned __int128>(Next()) * span) >> 64);
        return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r));
    }
    // Real from min to max, both included; min when max <= min.
    float Range(float min, float max)
    {
        if (max <= min) return min;
        const float v = min + (max - min) * Value();
        return v > max ? max : v;
    }
    // Real from 0 to 1, both included.
    float Value()
    {
        // 24 random bits spread over [0, 1] with both ends reachable.
        const uint32_t bits = static_cast<uint32_t>(Next() >> 40);
        return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
    }
    // The next raw 64 bits.
    uint64_t Next()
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

private:
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    uint64_t m_state[4];
};

} // namespace host
