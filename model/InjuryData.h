#pragma once

#include "host/core/Random.h"

// The built-in injury table's draw: an index into the table, milder injuries more likely.
struct InjuryData {
    static int GetRandomInjury(bool mildOnly)
    {
        if (mildOnly) return 12 + host::Random::Range(0, 12);
        const int r = host::Random::Range(0, 100);
        if (r < 3) return host::Random::Range(0, 4);
        if (r < 12) return 4 + host::Random::Range(0, 8);
        if (r < 40) return 12 + host::Random::Range(0, 12);
        return 24 + host::Random::Range(0, 24);
    }
};
