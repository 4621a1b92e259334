#pragma once

#include <cstdint>

// The saved kinds of reward (Reward::RewardType); the values are stored with pending rewards.
enum class RewardType : int32_t {
    Daily = 1,
    ManagerOfTheMonth = 3,
    HitSeasonTarget = 4,
    Promotion = 5,
    WinLeague = 6,
    WinMinorCup = 7,
    WinMajorCup = 8,
    WinChampionsLeague = 9,
    MonthlyWage = 12,
    Trophy = 15,
};
