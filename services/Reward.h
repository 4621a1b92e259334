#pragma once

#include "model/RewardType.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

// A pending reward: what the user is paid for, and what the badge pop-up shows with it.
class Reward {
public:
    using RewardType = ::RewardType;

    Reward() = default;
    Reward(RewardType type, int32_t extraInfo, std::string extraText)
        : rewardtype(type), extraRewardInfo(extraInfo), extraRewardInfoString(std::move(extraText))
    {
    }

    static constexpr size_t KindCount = 16;

    // The coins of a kind, the bonuses and the wage as the user's record has them now; 0 for None,
    // the badge pop-up's kinds and any value outside the list.
    static int32_t GetRewardAmount(RewardType type);
    // The coin pop-up's title term of a kind; empty where it has none.
    static const char* GetRewardTitleTerm(RewardType type);
    // Badges, achievements and trophies are announced by the badge pop-up, the rest by the coin one.
    static bool ShownByBadgePopUp(RewardType type);

    RewardType rewardtype = RewardType::None;
    // The coaching level of a badge, the achievement of an achievement reward, 5 for a trophy.
    int32_t extraRewardInfo = 0;
    // The competition id of a trophy.
    std::string extraRewardInfoString;
};
