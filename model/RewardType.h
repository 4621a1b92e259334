#pragma once

#include <cstdint>

// The saved kinds of reward (Reward::RewardType); the values are stored with pending rewards.
enum class RewardType : int32_t {
    ManagerOfTheMonth = 3,
    MonthlyWage = 12,
};
