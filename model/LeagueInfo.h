#pragma once

#include <cstdint>

// A club's row of its league table. Never saved: rebuilt from the played league fixtures.
struct LeagueInfo {
    int32_t played = 0;
    int32_t won = 0;
    int32_t drawn = 0;
    int32_t lost = 0;
    int32_t goalsFor = 0;
    int32_t goalsAgainst = 0;
    int32_t goalDiff = 0;
    int32_t points = 0;

    bool operator==(const LeagueInfo&) const = default;
};
