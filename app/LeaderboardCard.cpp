/*
 * Joins the scores into one text and shows it as a warning, or does nothing without a panel
 * manager.
 */
#include "app/LeaderboardCard.h"

#include "host/core/Localisation.h"
#include "ui/framework/PanelManager.h"

#include <string>

void LeaderboardCard::Show(const host::OfflineGameServices::Scoreboard& scores)
{
    PanelManager* manager = PanelManager::Instance.Get();
    if (!manager) return;
    std::string lines;
    // The break goes before a line, not after it: two scores give two lines and no empty third.
    for (const auto& [board, score] : scores) lines += (lines.empty() ? "" : "\n") + board + ": " + std::to_string(score);
    manager->ShowWarning(host::Localisation::Get("Leaderboard"), lines.empty() ? host::Localisation::Get("LeaderboardEmpty") : lines, -1,
                         false, false);
}
