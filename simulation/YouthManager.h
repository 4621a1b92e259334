#pragma once

#include <array>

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
    static inline std::array<Player*, 8> secondYearScholars{};  // stub until built
};
