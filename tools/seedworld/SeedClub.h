#pragma once

#include <array>
#include <cstdint>
#include <string>

// One club of the seed world as the generator plans it, with its finance figures; the fields
// are those of the club and finance records, written by SeedWriter.
struct SeedClub {
    int16_t clubID = 0;
    std::string clubName;
    int countryID = 0;
    int tier = 0;
    int leagueCount = 0;    // leagues of the club's country
    int leagueTeams = 0;    // clubs of its league or pool
    int promoted = 0;       // automatic promotion places of its league (lower tiers)
    int relegated = 0;      // automatic relegation places of its league
    std::string ground;
    int boardStyle = 0;
    int boardType = 0;
    int playingStyle = 0;
    int stadiumLevel = 0;
    int facilitiesLevel = 0;
    int trainingLevel = 0;
    int youthLevel = 0;
    int fitnessLevel = 0;
    int medicalLevel = 0;
    int kitStyle = 0;
    std::string color1;
    std::string color2;
    int32_t fanbase = 0;
    int expectedRank = 0;
    int lastSeasonRank = 0;

    // Planning values, not stored.
    int strength = 0;        // 0 the strongest of its league, pool or country
    int targetRating = 0;
    int ratingLow = 0, ratingHigh = 0;
    int clubRating = 0;      // truncated mean of the best 15 overall ratings, once the squad exists
    bool hasOverseasScout = false;
    bool hasU23Manager = false;   // wants a larger squad with an under-23 group
    bool youthPool = false;  // the placeholder club whose young players go to other clubs

    struct Finance {
        int financialHealth = 3;
        int32_t balance = 0;
        int32_t wageBudget = 0;
        int32_t initialTransferBudget = 0;
        int32_t transferBudget = 0;
        float tvMoney = 0;
        int32_t additionalBudgetFromFunds = 0;
        // Last season's totals, for the "last year" figures of the first season.
        int32_t netCommercialIncome = 0, netMerchIncome = 0, netSponsorshipIncome = 0, netTVIncome = 0,
                netGateIncome = 0, netWageCosts = 0, netOperatingCosts = 0, netStadCosts = 0,
                netTrainingCosts = 0, netAcademyCosts = 0;
    } finance;

    bool IsDummy() const { return tier > leagueCount; }
};
