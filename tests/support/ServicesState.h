#pragma once

#include "host/core/GameServices.h"
#include "host/core/RatingPrompt.h"
#include "model/Achievement.h"
#include "model/RewardType.h"
#include "services/AchievementManager.h"
#include "services/RateAppManager.h"
#include "services/RewardsList.h"

#include <optional>
#include <vector>

// What the logic leaves in the services for a test to read: the achievements completed for a player
// signed in to the game services, the user's leaderboard score, the pending rewards and the rating
// question, with a rating package that allows asking. Installed for the object's life, empty at
// the start.
class ServicesState {
public:
    ServicesState()
    {
        Reset();
        host::GameServices::Install(&m_games);
        host::RatingPrompt::Install(&m_rating);
    }
    ~ServicesState()
    {
        host::GameServices::Install(nullptr);
        host::RatingPrompt::Install(nullptr);
        RewardsList::HardReset();
        RateAppManager::ratingPending = false;
    }
    ServicesState(const ServicesState&) = delete;
    ServicesState& operator=(const ServicesState&) = delete;

    // Nothing unlocked, pending or asked; still signed in.
    void Reset()
    {
        m_games.Reset();
        m_games.Authenticate(nullptr);
        RewardsList::HardReset();
        RateAppManager::ratingPending = false;
    }

    bool Unlocked(Achievement achievement) const
    {
        return m_games.Progress(AchievementManager::GetAchievementID(achievement)) >= 100.0;
    }
    // The completed achievements, by number.
    std::vector<Achievement> UnlockedList() const
    {
        std::vector<Achievement> unlocked;
        for (int32_t i = 0; i < static_cast<int32_t>(Achievement::NumAchievements); ++i)
            if (Unlocked(static_cast<Achievement>(i))) unlocked.push_back(static_cast<Achievement>(i));
        return unlocked;
    }
    std::optional<int64_t> LeaderboardScore() const
    {
        auto it = m_games.Scores().find(AchievementManager::kLeaderboardID);
        if (it == m_games.Scores().end()) return std::nullopt;
        return it->second;
    }
    // The pending rewards' kinds, the next to show first.
    static std::vector<RewardType> Rewards()
    {
        std::vector<RewardType> kinds;
        for (const Reward& reward : RewardsList::rewards) kinds.push_back(reward.rewardtype);
        return kinds;
    }
    static bool RatingPending() { return RateAppManager::ratingPending; }

private:
    host::OfflineGameServices m_games;
    host::OfflineRatingPrompt m_rating{true};
};
