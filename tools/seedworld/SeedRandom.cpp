#include "tools/seedworld/SeedRandom.h"

#include "services/Avatar.h"

#include <climits>

int SeedRandom::Range(int min, int max)
{
    if (max <= min)
        return min;
    // The shipped seed world was cut with a modulo over the raw draw, not the game's
    // multiply-shift; it stays so that the generated files do not change.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(m_source.Next() % span));
}

int32_t SeedRandom::Face(int gender, int age)
{
    host::RandomGenerator looks(static_cast<uint64_t>(Range(0, INT_MAX)));
    return Avatar::GetRandomSeed(gender, age, looks);
}
