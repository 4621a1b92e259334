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
        return Scale(Next(), min, max);
    }
    // The whole number Range(min, max) makes of a raw draw; rising with the bits. Needs min < max.
    static int Scale(uint64_t bits, int min, int max)
    {
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
        // Multiply-shift keeps the draw unbiased enough for a game and free of division.
        const uint64_t r = static_cast<uint64_t>((static_cast<unsigned __int128>(bits) * span) >> 64);
        return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r));
    }
    // The fewest raw bits that Range(0, span) turns into below or more: a draw is under below
    // exactly when its bits are under this, so a hot test can skip the multiply. Needs
    // 0 < below < span.
    static constexpr uint64_t RangeThreshold(int span, int below)
    {
        const unsigned __int128 scaled = static_cast<unsigned __int128>(static_cast<uint64_t>(below)) << 64;
        const uint64_t wide = static_cast<uint64_t>(span);
        return static_cast<uint64_t>((scaled + wide - 1) / wide);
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
