#pragma once

#include "host/core/Component.h"
#include "host/core/Task.h"
#include "model/Achievement.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

// The bridge between the career's achievements and the phone's game-services client
// (host::GameServices): sign-in, unlocked achievements, the account's records and the user's
// reputation on the leaderboard; and each achievement's reward and texts. An object of the first
// scene, kept across scene changes, starts the sign-in half a second after it is made.
class AchievementManager : public host::Component {
public:
    static inline AchievementManager* Instance = nullptr;

    using Achievement = ::Achievement;
    enum class AchievementRewardType : int32_t { Coins, Tactical, None };
    // The account's records: identifier -> completed.
    using Records = std::map<std::string, bool>;

    static constexpr int32_t androidMaxLoginRequests = 3;
    static constexpr double autoInitDelay = 0.5;

    // Ignored while the user plays the any-club mode; otherwise the achievement is complete.
    static void UnlockAchievement(Achievement achievement);
    // Reported only while the player is signed in to the game services.
    static void SetAchievementProgress(Achievement achievement, double percent);
    // The user's reputation as the score of the game's one leaderboard, while signed in.
    static void PostToLeaderboard(int32_t value);

    // Signs in unless signed in already, at most three attempts until one succeeds.
    static void ManagedInit();
    // One sign-in attempt, allowed to prompt the player once.
    static void Initialise();
    static bool IsInitialised();
    // The account's records, passed to the callback; nothing while signed out.
    static void GetAchievementDetails(const std::function<void(const Records&)>& callback);

    // A new user of an account that completed achievements in an earlier career is marked as
    // rewarded for them, so that no reward is claimed twice.
    static void CheckForCompletedAchievementsOnFirstPlay();
    // The achievement an identifier names; 100 (no achievement) for any other identifier.
    static int32_t GetAchievementEnum(const std::string& achievementID);
    // The game-services identifier of an achievement; empty outside the list.
    static std::string GetAchievementID(Achievement achievement);

    // Outside the list: None and 0.
    static AchievementRewardType GetAchievementRewardType(Achievement achievement);
    static float GetAchievementRewardAmount(Achievement achievement);
    // How to earn it, and the text once earned; empty outside the list.
    static std::string GetAchievementObtainString(Achievement achievement);
    static std::string GetAchievementWonString(Achievement achievement);

    static constexpr const char* kLeaderboardID = "trevallo_board_rep";

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static host::Task AutoInit();
};
