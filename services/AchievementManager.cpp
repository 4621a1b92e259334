#include "services/AchievementManager.h"

#include "host/core/GameServices.h"
#include "host/core/Log.h"
#include "model/TRVUser.h"
#include "model/World.h"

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
