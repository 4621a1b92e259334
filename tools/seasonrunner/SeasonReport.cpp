/*
 * Records each season in two halves around its turnover. BeforeTurnover copies tables, champions,
 * cup results and each club's tier while they still stand; AfterTurnover compares that copy with
 * the changed world to find who moved and which cup winners were stored. The rows pile up over the
 * seasons, and the second half finds those of the current season by position, so the two calls
 * must alternate and the list of leagues must keep its length and order between them.
 */
#include "SeasonReport.h"

#include <algorithm>

#include "competitions/CompetitionManager.h"
#include "competitions/FixtureManager.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"

namespace {

// An empty list gives "-", so the field in the report line is never blank.
std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
    return text.empty() ? "-" : text;
}

TRVUser* User() { return DataManager::Instance->CurrentUser.get(); }

// Winner lists grow at the back, so only the last entry is compared; a missing or empty list
// counts as not recorded.
bool IsNewest(const CompetitionHistoryManager::WinnerList* winners, int32_t clubID)
{
    return winners && !winners->empty() && winners->back() == clubID;
}

bool IsNewestWinner(const std::string& leagueID, int32_t clubID)
{
    TRVUser* user = User();
    return user && IsNewest(user->competitionHistoryManager.GetLeagueWinners(leagueID), clubID);
}

// A replay number alone is not enough: the round must also be of the type that replays draws,
// which keeps second legs out. A cup or round that is not found gives false.
bool IsReplay(const Fixture& fixture)
{
    if (fixture._fixtureType != FixtureType::DomCup || fixture._replay < 0) return false;
    for (const auto& cup : CompetitionManager::Cups) {
        if (cup->_compID != fixture._compID) continue;
        const CupData::Round* round = cup->GetRound(fixture._round);
        return round && round->_roundType == CupData::RoundType::ReplayOnDraw;
    }
    return false;
}

bool IsLeagueFixture(const Fixture& fixture)
{
    return fixture._fixtureType == FixtureType::League || fixture._fixtureType == FixtureType::Playoffs;
}

} // namespace

std::string SeasonReport::League::Line() const
{
    // teamsAfter is -1 until AfterTurnover fills it, so it also tells whether the promotion lists
    // mean anything yet.
    const std::string moves = teamsAfter < 0 ? " turnover=pending"
                                             : " promoted=\"" + Joined(promoted) + "\" relegated=\"" + Joined(relegated) + "\"";
    return "season=" + std::to_string(season) + " league=" + id + " matches=" + std::to_string(matches) +
           " playoffs=" + std::to_string(playoffFixtures) + " champion=\"" + champion + "\"" + moves;
}

std::string SeasonReport::Competition::Line() const
{
    std::string line = "season=" + std::to_string(season) + " competition=" + id + " fixtures=" + std::to_string(fixtures) +
                       " matches=" + std::to_string(matches) + " replays=" + std::to_string(replays) +
                       " waiting=" + std::to_string(waiting);
    if (!winner.empty()) line += " winner=\"" + winner + "\"";
    if (cup)
        line += std::string(" recorded=") + (winnerRecorded ? "yes" : "no") +
                " stored=" + (!turnedOver ? "pending" : winnerStored ? "yes" : "no");
    if (continental)
        line += " stages=" + stages + " recorded=" + (winnerRecorded ? "yes" : "no") + " holder=" + (holder ? "yes" : "no");
    return line;
}

// Runs in two passes: the first builds the rows and counts from the fixtures, the second adds the
// winners, which are looked up once per competition.
void SeasonReport::CollectCompetitions(int32_t season)
{
    // Competition ids return each season, so the search below starts here and cannot add to an
    // earlier season's row.
    m_seasonCompetitions = m_competitions.size();
    for (const auto& fixture : FixtureManager::AllFixtures) {
        if (IsLeagueFixture(*fixture)) continue;
        auto row = std::find_if(m_competitions.begin() + static_cast<std::ptrdiff_t>(m_seasonCompetitions),
                                m_competitions.end(), [&](const Competition& c) { return c.id == fixture->_compID; });
        if (row == m_competitions.end()) {
            m_competitions.push_back({});
            // push_back may move the storage and invalidate the iterator, so it is taken anew.
            row = m_competitions.end() - 1;
            row->season = season;
            row->id = fixture->_compID;
        }
        ++row->fixtures;
        row->matches += fixture->_played ? 1 : 0;
        row->replays += fixture->_played && IsReplay(*fixture) ? 1 : 0;
        row->waiting += !fixture->_homeTeam || !fixture->_awayTeam ? 1 : 0;
        // This winner comes from the match itself; if several such fixtures were played, the last
        // one with a winner stands.
        if (fixture->_fixtureType == FixtureType::WinnersCup && fixture->_played) {
            if (const Club* winner = fixture->GetWinner()) {
                row->winner = winner->_clubName;
                row->winnerID = winner->_clubID;
            }
        }
    }
    TRVUser* user = User();
    for (auto row = m_competitions.begin() + static_cast<std::ptrdiff_t>(m_seasonCompetitions); row != m_competitions.end(); ++row) {
        const FixtureType type = CompetitionManager::GetCompetitionType(row->id);
        row->cup = type == FixtureType::DomCup;
        if (type == FixtureType::Champs || type == FixtureType::Euro || type == FixtureType::Copa)
            CollectContinental(*row);
        if (!row->cup) continue;
        const Club* winner = CompetitionManager::GetCompetitionWinner(row->id);
        // An undecided cup keeps an empty winner and the id -1, which AfterTurnover relies on.
        if (!winner) continue;
        row->winner = winner->_clubName;
        row->winnerID = winner->_clubID;
        row->winnerRecorded = user && IsNewest(user->competitionHistoryManager.GetCupWinners(row->id), winner->_clubID);
    }
}

// Adds the round counts and the winner to a row that CollectCompetitions has already built.
void SeasonReport::CollectContinental(Competition& row)
{
    row.continental = true;
    const int32_t rounds = CompetitionManager::GetRoundCount(row.id);
    // A negative round count becomes an empty list, and so empty stages.
    std::vector<int32_t> played(static_cast<size_t>(std::max(rounds, 0)), 0);
    // Rounds count from 1 and the list from 0, so a match of round 3 goes to index 2; the range
    // test keeps other rounds from writing outside it. Rounds with 8, 4 and 1 matches played read
    // "8/4/1".
    for (const auto& fixture : FixtureManager::AllFixtures)
        if (fixture->_compID == row.id && fixture->_played && fixture->_round >= 1 && fixture->_round <= rounds)
            ++played[fixture->_round - 1u];
    for (size_t r = 0; r < played.size(); ++r) row.stages += (r ? "/" : "") + std::to_string(played[r]);
    const Club* winner = CompetitionManager::GetCompetitionWinner(row.id);
    TRVUser* user = User();
    if (!winner || !user) return;
    row.winner = winner->_clubName;
    row.winnerID = winner->_clubID;
    row.winnerRecorded = IsNewest(user->competitionHistoryManager.GetCupWinners(row.id), winner->_clubID);
    // The user keeps one title holder per competition, so the id picks the field to compare; any
    // id but the two named here falls to the copa winner.
    const int32_t holder = row.id == "UEFA_1" ? user->champsWinner : row.id == "UEFA_2" ? user->uefaWinner : user->copaWinner;
    row.holder = holder == winner->_clubID;
}

// Must run while the final tables and tiers still stand, as the turnover changes what is read
// here.
void SeasonReport::BeforeTurnover(int32_t season)
{
    CollectCompetitions(season);
    m_clubs.clear();
    for (const auto& league : CompetitionManager::Leagues) {
        League row;
        row.season = season;
        row.id = league->_compID;
        row.teams = league->GetTeamCount();
        // The top tier has nowhere to go up to, so both of its promotion figures are 0.
        row.automaticPromotion = league->_tier > 1 ? league->_automaticPromotion : 0;
        row.automaticRelegation = league->_automaticRelegation;
        row.mostPromoted = league->_tier > 1 ? league->GetPromotionCount(false) : 0;
        row.mostRelegated = league->GetRelegationCount(false);
        // Clubs meet four times in Scotland and twice elsewhere: 12 teams there need 4 * 11 = 44
        // matches each, 20 teams elsewhere 2 * 19 = 38.
        const int32_t meetings = league->_country == Country::Scotland ? 4 : 2;
        row.tableComplete = true;
        for (const Club* club : league->GetLeagueTable()) {
            row.tableComplete = row.tableComplete && club->_leagueInfo.played == meetings * (row.teams - 1);
            // m_leagues.size() is the index this row gets when it is pushed at the end of the
            // loop, so each league must push exactly one row.
            m_clubs.push_back({club->_clubID, club->GetTier(false), club->_clubName, m_leagues.size()});
            const LeagueInfo& info = club->_leagueInfo;
            row.table.push_back(std::to_string(club->_clubID) + " " + std::to_string(info.played) + " " +
                                std::to_string(info.points) + " " + std::to_string(info.goalDiff));
        }
        for (const Fixture* fixture : FixtureManager::GetAllFixturesForCompetition(league->_compID))
            row.matches += fixture->_played ? 1 : 0;
        if (!league->_playoffID.empty()) {
            for (const Fixture* fixture : FixtureManager::GetAllFixturesForCompetition(league->_playoffID)) {
                ++row.playoffFixtures;
                // Starts as true and can only fall, so a league without play-offs counts as
                // settled.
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

// Does nothing unless BeforeTurnover ran first, so a second call cannot list the same clubs twice.
void SeasonReport::AfterTurnover()
{
    if (!m_awaiting) return;
    m_awaiting = false;
    for (const ClubTier& before : m_clubs) {
        const Club* club = DataManager::Instance->FindClub(before.clubID);
        if (!club || club->GetTier(false) == before.tier) continue;
        // The move is booked in the league the club left. A lower tier number is the higher
        // division, so going from 2 to 1 is a promotion.
        League& row = m_leagues[before.league];
        (club->GetTier(false) < before.tier ? row.promoted : row.relegated).push_back(before.name);
    }
    if (TRVUser* user = User()) {
        for (size_t i = m_seasonCompetitions; i < m_competitions.size(); ++i) {
            Competition& row = m_competitions[i];
            row.turnedOver = true;
            // The test for winnerID >= 0 keeps a cup without a winner from matching an unset
            // record of -1.
            row.winnerStored = row.cup && row.winnerID >= 0 && user->GetDomCupWinner(row.id) == row.winnerID;
        }
    }
    // This season's leagues are the last rows: with 3 leagues in the second season there are 6
    // rows, and the first of them is 6 - 3 = 3.
    const size_t first = m_leagues.size() - CompetitionManager::Leagues.size();
    for (size_t i = 0; i < CompetitionManager::Leagues.size(); ++i)
        m_leagues[first + i].teamsAfter = CompetitionManager::Leagues[i]->GetTeamCount();
}
