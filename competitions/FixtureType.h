#pragma once

#include <cstdint>

// Kind of a fixture; stored in one byte in the fixture file.
enum class FixtureType : int32_t {
    Friendly = 0,
    DomCup = 1,
    League = 2,
    Playoffs = 3,
    Euro = 4,
    Champs = 5,
    Copa = 6,
    WinnersCup = 7,
    SuperCup = 8,
    U23 = 9,
};
