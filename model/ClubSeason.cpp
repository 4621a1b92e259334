/*
 * Keeps a club's match record for the season and turns results into form, recent points and the
 * next step of the board's target. Results come in through UpdateSeasonStats, which builds up
 * _seasonStats until ResetSeasonStats clears it, while form and recent points are read afresh from
 * FixtureManager and share one scoring rule. Two functions move an expected rank up or down a
 * ladder of places worked out from the league's size, promotion places and relegation places. A
 * separate check can send the user a message from the manager when the club lags well behind its
 * target.
 */
#include "model/Club.h"

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/Localisation.h"
#include "model/ClubMessages.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/GameController.h"

#include <algorithm>

namespace {

const char* OrdinalTerm(int pos)
{
    const int lastTwo = pos % 100;
    // The teens are tested before the last digit, since 11, 12 and 13 would otherwise take the
    // endings of 1, 2 and 3: 112 gives Th, while 122 gives Nd.
    if (lastTwo >= 11 && lastTwo <= 19) return "OridnalIndicatorTh";
    switch (pos % 10) {
    case 1: return "OridnalIndicatorSt";
    case 2: return "OridnalIndicatorNd";
    case 3: return "OridnalIndicatorRd";
    default: return "OridnalIndicatorTh";
    }
}

// The club's league; one of no places when its country has none of that tier.
BuiltInCompetitions::LeagueRow OwnLeague(const Club& club)
{
    return CompetitionManager::GetLeagueRow(club._countryID, club._tier).value_or(BuiltInCompetitions::LeagueRow{});
}

// The places that go down, the relegation play-off's included.
int RelegationPlaces(const BuiltInCompetitions::LeagueRow& league)
{
    return league.automaticRelegation + (League::HasRelegationPlayoff(league.playoffs) ? 1 : 0);
}

// 3 for a win, 1 when the match has no winner, 0 for a defeat.
int PointsOf(const Fixture& fixture, const Club& club)
{
    const Club* winner = fixture.GetWinner();
    return winner == &club ? 3 : winner == nullptr ? 1 : 0;
}

} // namespace

void Club::CheckManagerTargetsAtHalfway()
{
    if (!IsUsersClub() || !GameController::Instance) return;
    const TRVUser* user = World::CurrentUser();
    if (!user || user->PlayingInManagerRole) return;
    const std::optional<BuiltInCompetitions::LeagueRow> league = CompetitionManager::GetLeagueRow(_countryID, _tier);
    // Equality lets the check through at a single match count: in a league of 20 it passes at 10
    // played, not at 9 or 11.
    if (!league || _leagueInfo.played != league->teamCount / 2) return;
    const Staff* manager = GetStaffMember(StaffType::Manager);
    if (!manager) return;
    // Both gaps must be there: with a manager rated 70 and a lower bound of 10, the club must be
    // rated below 68 and stand 14th or worse.
    if (GetClubRating() < manager->_rating - 2 && _leagueRank > GetExpectedFinishLowerBound() + 3)
        ClubMessages::FromStaff(*manager, TickerTapePanelType::ManagerTargetsToHard, "ViewExpectations", 1, {},
                                "ButtonOkay");
}

void Club::UpdateSeasonStats(int result, int32_t attendance, bool hosting, int32_t goalsScored, const std::string& compID)
{
    SeasonStats& stats = _seasonStats;
    ++stats.played;
    if (hosting) {
        stats.highestAttendance = std::max(stats.highestAttendance, attendance);
        // Zero stands for no home match yet; without that test the minimum would stay at 0.
        // Attendances of 12000 and then 9000 leave 9000.
        if (stats.lowestAttendance == 0 || attendance < stats.lowestAttendance) stats.lowestAttendance = attendance;
    }
    if (result == -1) ++stats.lost;
    else if (result == 0) ++stats.drawn;
    else if (result == 1) ++stats.won;
    auto entry = std::find_if(stats.goalsScored.begin(), stats.goalsScored.end(),
                              [&](const auto& e) { return e.first == compID; });
    if (entry == stats.goalsScored.end()) stats.goalsScored.emplace_back(compID, goalsScored);
    else entry->second += goalsScored;
}

void Club::ResetSeasonStats()
{
    SeasonStats& stats = _seasonStats;
    stats.played = stats.won = stats.drawn = stats.lost = 0;
    stats.highestAttendance = stats.lowestAttendance = 0;
    stats.goalsScored.clear();
}

std::string Club::GetMatchHistory(int count) const
{
    std::string history;
    for (const Fixture* fixture : FixtureManager::GetLastXFixturesForClub(_clubID, count)) {
        if (!history.empty()) history += "   ";
        const int points = PointsOf(*fixture, *this);
        history += host::Localisation::Get(points == 3 ? "WonShort" : points == 1 ? "DrawnShort" : "LostShort");
    }
    return history;
}

int Club::GetPointsEarnedInLastXGames(int numGames, bool leagueOnly) const
{
    const std::vector<Fixture*> fixtures =
        leagueOnly && _currentLeague
            ? FixtureManager::GetLastXFixturesForClubAndCompetition(
                  _clubID, CompetitionManager::GetLeagueID(_countryID, _tier), numGames)
            : FixtureManager::GetLastXFixturesForClub(_clubID, numGames);
    // Too few matches give -1, which a caller must tell apart from 0, the score of a run of
    // defeats.
    if (static_cast<int>(fixtures.size()) < numGames) return -1;
    int points = 0;
    for (const Fixture* fixture : fixtures) points += PointsOf(*fixture, *this);
    return points;
}

// Finds the next more ambitious rung above _expectedRank. In a top tier of 20 with three
// relegation places, 1 to 4 lead to 1, 5 to 7 to 4, 8 to 12 to 7, 13 to 16 to 12, and 17 or lower
// to 16.
int Club::GetNextHighestExpectedRank() const
{
    if (IsDummy()) return 1;
    const BuiltInCompetitions::LeagueRow league = OwnLeague(*this);
    const int e = _expectedRank;
    const int half = league.teamCount / 2;
    if (_tier == 1) {
        if (e < 5) return 1;
        if (e < 8) return 4;
        if (e <= half + 2) return 7;
    } else {
        const int p = league.automaticPromotion;
        if (e <= p) return 1;
        if (e <= p + 4) return p;
        if (e <= half - 2) return p + 4;
        if (e <= half + 2) return half - 2;
    }
    const int safe = league.teamCount - RelegationPlaces(league);
    return e < safe ? half + 2 : safe - 1;
}

// Goes the other way down the ladder: in that same league 1 leads to 4, 2 to 4 lead to 7, 5 to 7
// to 12, and the rest to 16.
int Club::GetNextLowestExpectedRank() const
{
    if (IsDummy()) return 1;
    const BuiltInCompetitions::LeagueRow league = OwnLeague(*this);
    const int e = _expectedRank;
    const int half = league.teamCount / 2;
    if (_tier == 1) {
        if (e == 1) return 4;
        if (e < 5) return 7;
        if (e <= 7) return half + 2;
    } else {
        const int p = league.automaticPromotion;
        if (e <= p) return p + 4;
        if (e <= p + 4) return half - 2;
        if (e <= half - 2) return half + 2;
    }
    return league.teamCount - RelegationPlaces(league) - 1;
}

std::string Club::GetPositionString(int pos) { return std::to_string(pos) + host::Localisation::Get(OrdinalTerm(pos)); }
