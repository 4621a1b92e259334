#include "host/core/GameServices.h"

namespace host {

void OfflineGameServices::Authenticate(std::function<void(bool)> answer)
{
    m_signedIn = true;
    if (answer) answer(true);
}

void OfflineGameServices::ReportProgress(const std::string& achievementID, double percent,
                                         std::function<void(bool)> answer)
{
    if (m_signedIn) m_progress[achievementID] = percent;
    if (answer) answer(m_signedIn);
}

void OfflineGameServices::ReportScore(const std::string& leaderboardID, int64_t score)
{
    if (m_signedIn) m_scores[leaderboardID] = score;
}

void OfflineGameServices::LoadAchievements(std::function<void(const std::map<std::string, bool>&)> answer)
{
    std::map<std::string, bool> completed;
    if (m_signedIn)
        for (const auto& [id, percent] : m_progress) completed[id] = percent >= 100.0;
    if (answer) answer(completed);
}

double OfflineGameServices::Progress(const std::string& achievementID) const
{
    auto it = m_progress.find(achievementID);
    return it == m_progress.end() ? 0.0 : it->second;
}

void OfflineGameServices::Reset()
{
    m_signedIn = false;
    m_progress.clear();
    m_scores.clear();
    m_leaderboardShown.clear();
}

} // namespace host
