#pragma once

#include <cstdint>

// Temporary: the values the competitions use until the shared enumeration lands.
enum class Country : int32_t {
    Argentina = 1,
    Brazil = 3,
    Mexico = 108,
    US = 111,
    Russia = 216,
    Turkey = 218,
    England = 307,
    France = 310,
    Germany = 312,
    Italy = 319,
    Netherlands = 325,
    Portugal = 328,
    Scotland = 331,
    Spain = 335,
    Max = 910,
};
