/*
 * Keeps the queue of pending rewards and hands them to the pop-ups one by one. New rewards join at
 * the front or back by their delay, and showing one removes it and posts it with its coins. A
 * reward closed unclaimed goes back to the front.
 */
#include "services/RewardsList.h"

#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "services/AchievementManager.h"

void RewardsList::NewReward(Reward::RewardType type, int delay) { NewReward(type, 0, std::string(), delay); }

void RewardsList::NewReward(Reward::RewardType type, int32_t extraInfo, const std::string& extraText, int delay)
{
    const TRVUser* user = World::CurrentUser();
    if (type == RewardType::Promotion && user && user->RelegatedLastSeason)
        AchievementManager::UnlockAchievement(Achievement::BounceBack);
    Reward reward(type, extraInfo, extraText);
    // Front insertion reverses order: of two rewards added with delay 0, the later one is shown
    // first.
    if (delay < 1)
        rewards.push_front(std::move(reward));
    else
        rewards.push_back(std::move(reward));
    if (delay == -1 && ScreenRequests::RewardPopUpReady()) ShowNextReward();
}

void RewardsList::ShowNextReward()
{
    if (ScreenRequests::CalendarStripActive() || rewards.empty()) return;
    const Reward& next = rewards.front();
    // A busy pop-up leaves the reward waiting: taken now, it would be lost.
    if (ScreenRequests::RewardPopUpOpen(Reward::ShownByBadgePopUp(next.rewardtype))) return;
    // Built before pop_front, which ends the element that next refers to.
    ScreenRequest::Reward request{next, Reward::GetRewardAmount(next.rewardtype)};
    rewards.pop_front();
    ScreenRequests::Post(std::move(request));
}

void RewardsList::ReturnUnclaimed(const Reward& reward) { rewards.push_front(reward); }

void RewardsList::RemoveEntry(const Reward* reward)
{
    for (auto it = rewards.begin(); it != rewards.end(); ++it) {
        // Matches by address, not by content, so an equal reward elsewhere in the queue stays.
        if (&*it != reward) continue;
        rewards.erase(it);
        return;
    }
}

void RewardsList::RemoveEntriesOfType(Reward::RewardType type)
{
    // Runs from the back, so an erase never shifts an entry still to be checked.
    for (size_t i = rewards.size(); i > 0; --i)
        if (rewards[i - 1].rewardtype == type) rewards.erase(rewards.begin() + static_cast<std::ptrdiff_t>(i - 1));
}

void RewardsList::Register()
{
    static ResetOnlyPart rewards("Rewards", &RewardsList::HardReset);
    SavedParts::Register(rewards);
}
