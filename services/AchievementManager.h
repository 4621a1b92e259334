#pragma once

#include "model/Achievement.h"

#include <cstdint>
#include <string>

// The bridge between the career's achievements and the phone's game-services client
// (host::GameServices): unlocked achievements and the user's reputation on the leaderboard.
class AchievementManager {
public:
    using Achievement = ::Achievement;

    // Ignored while the user plays the any-club mode; otherwise the achievement is complete.
    static void UnlockAchievement(Achievement achievement);
    // Reported only while the player is signed in to the game services.
    static void SetAchievementProgress(Achievement achievement, double percent);
    // The user's reputation as the score of the game's one leaderboard, while signed in.
    static void PostToLeaderboard(int32_t value);

    // A new user of an account that completed achievements in an earlier career is marked as
    // rewarded for them, so that no reward is claimed twice.
    static void CheckForCompletedAchievementsOnFirstPlay();
    // The achievement an identifier names; 100 (no achievement) for any other identifier.
    static int32_t GetAchievementEnum(const std::string& achievementID);

    // The game-services identifier of an achievement. Will be the account's configured
    // identifiers; until they exist, the achievement's number.
    static std::string GetAchievementID(Achievement achievement);
    // Will be the account's configured leaderboard identifier.
    static constexpr const char* kLeaderboardID = "reputation";
};
