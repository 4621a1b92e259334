#include "services/AchievementManager.h"

#include "host/core/GameServices.h"
#include "host/core/Log.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <algorithm>
#include <map>

void AchievementManager::UnlockAchievement(Achievement achievement)
{
    const TRVUser* user = World::CurrentUser();
    if (user && user->playingAnyClubMode) return;
    SetAchievementProgress(achievement, 100.0);
}

void AchievementManager::SetAchievementProgress(Achievement achievement, double percent)
{
    host::GameServices& services = host::GameServices::Current();
    if (!services.IsSignedIn()) return;
    services.ReportProgress(GetAchievementID(achievement), percent, [](bool reported) {
        if (!reported) host::Log::Warning("Failed to get achievement");
    });
}

void AchievementManager::PostToLeaderboard(int32_t value)
{
    host::GameServices& services = host::GameServices::Current();
    if (services.IsSignedIn()) services.ReportScore(kLeaderboardID, value);
}

std::string AchievementManager::GetAchievementID(Achievement achievement)
{
    return std::to_string(static_cast<int32_t>(achievement));
}

int32_t AchievementManager::GetAchievementEnum(const std::string& achievementID)
{
    constexpr int32_t kNone = TRVUser::AchievementCount;
    if (achievementID.empty() || achievementID.size() > 3) return kNone;
    for (char digit : achievementID)
        if (digit < '0' || digit > '9') return kNone;
    return std::min(std::stoi(achievementID), kNone);
}

void AchievementManager::CheckForCompletedAchievementsOnFirstPlay()
{
    host::GameServices& services = host::GameServices::Current();
    if (!services.IsSignedIn()) return;
    services.LoadAchievements([](const std::map<std::string, bool>& records) {
        if (records.empty()) {
            host::Log::Info("No achievements found.");
            return;
        }
        TRVUser* user = World::CurrentUser();
        if (!user) return;
        for (const auto& [id, completed] : records) {
            const int32_t achievement = GetAchievementEnum(id);
            if (completed && achievement < TRVUser::AchievementCount) user->achievementAwardGiven[static_cast<size_t>(achievement)] = true;
        }
    });
}
