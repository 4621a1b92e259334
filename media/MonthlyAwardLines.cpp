/*
 * Turns one league's award record, which holds ids and goal counts, into display strings by
 * looking the ids up in the world's staff and player lists. For fills a fresh set of lines through
 * ManagerLine and ScorerLine, and whatever is not found stays an empty string.
 */
#include "media/MonthlyAwardLines.h"

#include "competitions/CompetitionManager.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/World.h"

namespace {

std::string WithClub(const std::string& name, const Club* club)
{
    return club ? name + " (" + club->_clubName + ")" : name;
}

} // namespace

MonthlyAwardLines MonthlyAwardLines::For(const TRVUser::MonthlyLeagueAwards& awards)
{
    MonthlyAwardLines lines;
    lines.competitionId = awards.competitionId;
    lines.competitionName = CompetitionManager::GetCompetitionName(awards.competitionId);
    lines.managerOTM = ManagerLine(awards.managerOfTheMonthID);
    // Stops at the shorter of the card's rows and the recorded scorers, so with three scorers the
    // last two rows stay empty.
    for (size_t i = 0; i < kScorers && i < awards.topScorerInfo.size(); ++i)
        std::tie(lines.scorerNames[i], lines.scorerGoals[i]) = ScorerLine(awards.topScorerInfo[i]);
    return lines;
}

std::string MonthlyAwardLines::ManagerLine(int32_t staffID)
{
    // -1 is "no manager of the month", and also every caretaker's id.
    if (staffID == -1) return {};
    for (const auto& staff : World::StaffList())
        if (staff && staff->_staffID == staffID) return WithClub(staff->_name, staff->GetClub());
    return {};
}

std::pair<std::string, std::string> MonthlyAwardLines::ScorerLine(const TRVUser::TopScorerInfo& info)
{
    for (const auto& player : World::Players()) {
        if (!player || player->_pID != info.playerID) continue;
        // 7 goals in all, 5 of them in the league, read "7 (5)".
        return {WithClub(player->_playerName, player->GetClub()),
                std::to_string(info.totalGoals) + " (" + std::to_string(info.leagueGoals) + ")"};
    }
    return {};
}
