#pragma once

#include <cstdint>

// The six sponsorship slots of a club; max also stands for all slots together in revenue queries.
enum class SponsorshipType : int32_t {
    Kit = 0,
    ShirtS = 1,
    Partner1 = 2,
    Partner2 = 3,
    Partner3 = 4,
    NamingRights = 5,
    max = 6,
};
