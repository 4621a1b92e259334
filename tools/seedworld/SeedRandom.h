#pragma once

#include <cstdint>
#include <vector>

// The generator's own random source (xoshiro256**), with the host's range rules: whole numbers
// from min to max - 1, reals from min to max with both ends included. The seed world must come
// out the same on every compiler, so nothing here uses the standard distributions.
class SeedRandom {
public:
    explicit SeedRandom(uint64_t seed);

    int Range(int min, int max);
    float Range(float min, float max);
    // True with the given chance (0..1).
    bool Chance(float probability);
    uint64_t Next();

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
    uint64_t m_state[4];
};
