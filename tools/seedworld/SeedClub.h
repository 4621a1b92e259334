#pragma once

#include "model/Club.h"

#include <memory>

// One club of the seed world: the game's own club record, with its finances, and the values the
// generator plans the world by, which are not stored.
struct SeedClub {
    SeedClub() : record(std::make_unique<Club>()) { Finance()._financialHealth = 3; }

    std::unique_ptr<Club> record;

    int leagueCount = 0;    // leagues of the club's country
    int leagueTeams = 0;    // clubs of its league or pool
    int promoted = 0;       // automatic promotion places of its league (lower tiers)
    int relegated = 0;      // automatic relegation places of its league
    int strength = 0;        // 0 the strongest of its league, pool or country
    int targetRating = 0;
    int ratingLow = 0, ratingHigh = 0;
    int clubRating = 0;      // truncated mean of the best 15 overall ratings, once the squad exists
    bool hasOverseasScout = false;
    bool hasU23Manager = false;   // wants a larger squad with an under-23 group
    bool youthPool = false;  // the placeholder club whose young players go to other clubs

    int Country() const { return static_cast<int>(record->_countryID); }
    void SetCountry(int country) { record->_countryID = static_cast<::Country>(country); }
    FinanceController& Finance() { return record->GetFinanceController(); }
    const FinanceController& Finance() const { return record->GetFinanceController(); }
    bool IsDummy() const { return record->_tier > leagueCount; }
};
