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

    // Whole number from min to max - 1; min when max <= min.
    int Range(int min, int max);
    // Real from min to max, both included; min when max <= min.
    float Range(float min, float max);
    // Real from 0 to 1, both included.
    float Value();
    // The next raw 64 bits.
    uint64_t Next();

private:
    uint64_t m_state[4];
};

} // namespace host
