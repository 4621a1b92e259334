#pragma once

#include "model/RewardType.h"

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

    // The coins of a reward. Will give the whole table (match bonuses from the user's wage and
    // bonuses, titles, cups, the come-back bonus); until then only the daily bonus pays.
    static int32_t GetRewardAmount(RewardType type);

    RewardType rewardtype = RewardType::None;
    // The coaching level of a badge, the achievement of an achievement reward, 5 for a trophy.
    int32_t extraRewardInfo = 0;
    // The competition id of a trophy.
    std::string extraRewardInfoString;
};
