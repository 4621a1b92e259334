#pragma once

class Player;

// The user's youth academy: the yearly intake and the scholars' places.
class YouthManager {
public:
    static void GenerateNewYouthAtStartOfSeason() {}
    static void ReleaseAllYouth(int /*year*/, bool /*endOfSeason*/) {}
    static void RemoveYouth(Player& /*player*/) {}
    // After a load: finds the academy's scholars again among the loaded players.
    static void Load() {}
    static void HardReset() {}
    static void GenerateYouthAtNewClub() {} // stub until built
};
