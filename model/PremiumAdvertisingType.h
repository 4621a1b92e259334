#pragma once

#include <cstdint>

// The two premium stadium partners, kept after the eight advertising boards.
enum class PremiumAdvertisingType : int32_t {
    ScoreboardPartner = 0,
    DigitalPartner = 1,
    max = 2,
};
