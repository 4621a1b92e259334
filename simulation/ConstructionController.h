#pragma once

#include "model/ConstructionType.h"

#include <cstdint>

class Club;

// The user's stadium and facility works, counted down day by day.
class ConstructionController {
public:
    // The daily step: works advance and finished ones take effect.
    static void UpdateConstruction() {}
    static void BeginNewConstructionJob(Club& /*club*/, ConstructionType /*type*/, int /*newLevel*/, int32_t /*cost*/,
                                        bool /*expedited*/, int /*upgradeNumber*/)
    {
    }
};
