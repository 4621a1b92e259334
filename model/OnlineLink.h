#pragma once

#include "host/ServiceLink.h"

#include <cstdint>
#include <string_view>

// What the game model and the season simulation call of the online services, economy, identity and setup (subsystem 11). The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class OnlineLink : public host::ServiceLink<OnlineLink> {
public:
    // Avatar::GetRandomSeed(gender, age): a packed appearance seed for a new face.
    virtual int32_t AvatarGetRandomSeed(int /*gender*/, int /*age*/) { return 0; }
    // RewardsList::NewReward(rewardType, delay); rewardType is the Reward::RewardType's name.
    virtual void RewardsListNewReward(std::string_view /*rewardType*/, int /*delay*/) {}
    // AchievementManager::UnlockAchievement; achievement is the Achievement's name.
    virtual void AchievementManagerUnlockAchievement(std::string_view /*achievement*/) {}
};
