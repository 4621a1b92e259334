#pragma once

#include <cstdint>
#include <string>
#include <utility>

// One trophy in the user's cabinet: the competition it was won in and the year.
class TrophiesWon {
public:
    std::string competitionID;
    int32_t year = 0;

    TrophiesWon() = default;
    TrophiesWon(std::string compID, int32_t yearWon) : competitionID(std::move(compID)), year(yearWon) {}

    bool operator==(const TrophiesWon&) const = default;
};
