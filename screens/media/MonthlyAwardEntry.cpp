/*
 * Writes one league's monthly awards into the texts and badge of a card, with the wording prepared
 * by MonthlyAwardLines.
 */
#include "screens/media/MonthlyAwardEntry.h"

#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "media/MonthlyAwardLines.h"
#include "ui/avatars/CompetitionBadge.h"

namespace {

void Set(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

} // namespace

void MonthlyAwardEntry::SetAwards(const TRVUser::MonthlyLeagueAwards* monthlyAwards)
{
    // Without an award the lines are default ones, and they are still written below so that the
    // previous award's texts do not remain.
    const MonthlyAwardLines lines = monthlyAwards ? MonthlyAwardLines::For(*monthlyAwards) : MonthlyAwardLines{};
    if (competitionBadge) {
        competitionBadge->gameObject()->SetActive(monthlyAwards != nullptr);
        if (monthlyAwards) competitionBadge->SetCompetition(lines.competitionId);
    }
    Set(competitionName, lines.competitionName);
    Set(managerOTMTxt, lines.managerOTM);
    for (int i = 0; i < kScorers; ++i) SetTopScorerInfo(lines.scorerGoals[i], lines.scorerNames[i], i);
}

void MonthlyAwardEntry::SetTopScorerInfo(const std::string& goals, const std::string& playerClub, int idx)
{
    // The bound protects both arrays, which hold kScorers entries each.
    if (idx < 0 || idx >= kScorers) return;
    Set(topScorerNameTxt[idx], playerClub);
    Set(topScorerGoalsTxt[idx], goals);
}
