#pragma once

#include <cstdint>
#include <vector>

#include "host/core/RandomGenerator.h"

// The generator's own random stream: a host generator of its own, so the game's shared source
// is left alone. The seed world must come out the same on every compiler, so nothing here uses
// the standard distributions.
class SeedRandom {
public:
    explicit SeedRandom(uint64_t seed) : m_source(seed) {}

    // Whole number from min to max - 1; min when max <= min.
    int Range(int min, int max);
    // Real from min to max, both included.
    float Range(float min, float max) { return m_source.Range(min, max); }
    // True with the given chance (0..1).
    bool Chance(float probability) { return Range(0.0f, 1.0f) < probability; }
    uint64_t Next() { return m_source.Next(); }
    // A face's seed, drawn from a source of its own seeded by one draw of this stream: the looks'
    // rules can change without moving any other value of the world.
    int32_t Face(int gender, int age);

    template <typename T>
    void Shuffle(std::vector<T>& items)
    {
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            int j = Range(i, static_cast<int>(items.size()));
            std::swap(items[i], items[j]);
        }
    }

    template <typename T>
    const T& Pick(const std::vector<T>& items)
    {
        return items[Range(0, static_cast<int>(items.size()))];
    }

private:
    host::RandomGenerator m_source;
};
