#pragma once

#include <cstdint>

// The kinds of reward (Reward::RewardType), numbered from 0.
enum class RewardType : int32_t {
    None,
    Daily,
    MatchWin,
    ManagerOfTheMonth,
    HitSeasonTarget,
    Promotion,
    WinLeague,
    WinMinorCup,
    WinMajorCup,
    WinChampionsLeague,
    ReturnBonus,
    MatchDraw,
    MonthlyWage,
    Badge,
    Achievement,
    Trophy,
};
