#include "SeasonReport.h"

#include "competitions/CompetitionManager.h"
#include "competitions/FixtureManager.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"

namespace {

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
    return text.empty() ? "-" : text;
}

bool IsNewestWinner(const std::string& leagueID, int32_t clubID)
{
    TRVUser* user = DataManager::Instance->CurrentUser.get();
    const auto* winners = user ? user->competitionHistoryManager.GetLeagueWinners(leagueID) : nullptr;
    return winners && !winners->empty() && winners->back() == clubID;
}

} // namespace

std::string SeasonReport::League::Line() const
{
    const std::string moves = teamsAfter < 0 ? " turnover=pending"
                                             : " promoted=\"" + Joined(promoted) + "\" relegated=\"" + Joined(relegated) + "\"";
    return "season=" + std::to_string(season) + " league=" + id + " matches=" + std::to_string(matches) +
           " playoffs=" + std::to_string(playoffFixtures) + " champion=\"" + champion + "\"" + moves;
}

void SeasonReport::BeforeTurnover(int32_t season)
{
    m_clubs.clear();
    for (const auto& league : CompetitionManager::Leagues) {
        League row;
        row.season = season;
        row.id = league->_compID;
        row.teams = league->GetTeamCount();
        row.automaticPromotion = league->_tier > 1 ? league->_automaticPromotion : 0;
        row.automaticRelegation = league->_automaticRelegation;
        row.mostPromoted = league->_tier > 1 ? league->GetPromotionCount(false) : 0;
        row.mostRelegated = league->GetRelegationCount(false);
        const int32_t meetings = league->_country == Country::Scotland ? 4 : 2;
        row.tableComplete = true;
        for (const Club* club : league->GetLeagueTable()) {
            row.tableComplete = row.tableComplete && club->_leagueInfo.played == meetings * (row.teams - 1);
            m_clubs.push_back({club->_clubID, club->GetTier(false), club->_clubName, m_leagues.size()});
        }
        for (const Fixture* fixture : FixtureManager::GetAllFixturesForCompetition(league->_compID))
            row.matches += fixture->_played ? 1 : 0;
        if (!league->_playoffID.empty()) {
            for (const Fixture* fixture : FixtureManager::GetAllFixturesForCompetition(league->_playoffID)) {
                ++row.playoffFixtures;
                row.playoffsSettled = row.playoffsSettled && fixture->_played && fixture->_homeTeam && fixture->_awayTeam;
            }
        }
        if (!league->_teams.empty()) {
            row.champion = league->_teams.front()->_clubName;
            row.championRecorded = IsNewestWinner(league->_compID, league->_teams.front()->_clubID);
        }
        m_leagues.push_back(std::move(row));
    }
    m_awaiting = true;
}

void SeasonReport::AfterTurnover()
{
    if (!m_awaiting) return;
    m_awaiting = false;
    for (const ClubTier& before : m_clubs) {
        const Club* club = DataManager::Instance->FindClub(before.clubID);
        if (!club || club->GetTier(false) == before.tier) continue;
        League& row = m_leagues[before.league];
        (club->GetTier(false) < before.tier ? row.promoted : row.relegated).push_back(before.name);
    }
    const size_t first = m_leagues.size() - CompetitionManager::Leagues.size();
    for (size_t i = 0; i < CompetitionManager::Leagues.size(); ++i)
        m_leagues[first + i].teamsAfter = CompetitionManager::Leagues[i]->GetTeamCount();
}
