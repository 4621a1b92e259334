#pragma once

#include <cstdint>
#include <string>

// One player of the seed world; the fields are those of the player record.
struct SeedPlayer {
    int16_t pID = 0;
    std::string playerName;
    std::string dateOfBirth;
    int countryID = 0;
    std::string nationality;
    int16_t clubID = 0;
    int32_t wages = 0;
    std::string contractStart;
    std::string contractEnd;
    int position = 0;
    int preferredPlaystyle = 0;
    float morale = 0;
    float aggression = 0;
    float potential = 0;
    float fitness = 0;
    int matchSharpness = 85;
    float goalkeeping = 0, defending = 0, midfielding = 0, attacking = 0, finishing = 0;
    float cumulativeGrowth = 0;
    int32_t avatarID = 0;
    int32_t listedValue = 0;
    float overall = 0;
    int32_t lastClubID = 0;
    int squadStatus = 0;
    int32_t lastFitnessUpdate = 0;
    float personality = 0;
    float behaviour = 0;
    int32_t totalMatchesPlayedForClub = 0;

    int age = 0;   // whole years at the start date, not stored
};
