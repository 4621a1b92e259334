#include "services/RewardsList.h"

#include "model/SavedPart.h"
#include "model/ScreenRequests.h"
#include "model/SavedParts.h"

void RewardsList::NewReward(Reward::RewardType type, int delay) { NewReward(type, 0, std::string(), delay); }

void RewardsList::NewReward(Reward::RewardType type, int32_t extraInfo, const std::string& extraText, int delay)
{
    Reward reward(type, extraInfo, extraText);
    if (delay < 1)
        rewards.push_front(std::move(reward));
    else
        rewards.push_back(std::move(reward));
}

void RewardsList::ShowNextReward()
{
    if (rewards.empty()) return;
    rewards.pop_front();
    ScreenRequests::Post(ScreenRequest::Reward{});
}

void RewardsList::Register()
{
    static ResetOnlyPart rewards("Rewards", &RewardsList::HardReset);
    SavedParts::Register(rewards);
}
