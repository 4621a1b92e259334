#pragma once

#include <cstdint>

// The achievements (AchievementManager::Achievement); the values are the platform services' ids.
enum class Achievement : int32_t {
    ManagerOfTheMonth = 3,
    Play10Seasons = 63,
    Play20Seasons = 64,
    BackToBackPromotions = 85,
    Achieve3Promotions = 86,
    Generate10MillTransferProfit = 90,
    Generate50MillTransferProfit = 91,
};
