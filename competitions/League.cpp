/*
 * Keeps a league's table: its clubs, their order and the number of matches left. Construction
 * gathers the clubs by country and tier, points each of them at the league and works out the count
 * from the fixtures. After that, each result of the league's own competition updates both clubs,
 * sorts the table again and lowers the count. When it reaches zero, the first club in the table is
 * recorded as champion and the playoffs are filled. Fixtures with another competition id are
 * passed on as playoff results.
 */
#include "competitions/League.h"

#include <algorithm>
#include <stdexcept>

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Log.h"
#include "messages/Newspaper.h"
#include "model/Club.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "model/World.h"

namespace {

} // namespace

League::League(std::string id, std::string displayName, std::string displayNameShort, Country country, int32_t tier,
               int32_t teamCount, int32_t automaticRelegation, int32_t automaticPromotion, std::string playoffID,
               PlayoffType playoffs, bool bottomLeague, bool splitLeague)
    : _automaticPromotion(automaticPromotion),
      _automaticRelegation(automaticRelegation),
      _teamCount(teamCount),
      _bottomLeague(bottomLeague),
      _splitLeague(splitLeague),
      _playoffID(std::move(playoffID)),
      _playoffs(playoffs)
{
    _compID = std::move(id);
    _displayName = std::move(displayName);
    _displayNameShort = std::move(displayNameShort);
    _country = country;
    _tier = tier;
    // Runs last because it reads the id, country, tier and team count set above. It throws when
    // the number of clubs is wrong, so construction can fail.
    PopulateLeague(false);
}

void League::PopulateLeague(bool newSeason)
{
    // Clubs from the previous season are released first, as some of them may now belong to another
    // tier.
    for (Club* club : _teams)
        club->ClearLeagueInfo();
    _teams.clear();

    for (const auto& club : World::Clubs()) {
        if (club->GetCountry() == _country && club->GetTier(false) == _tier)
            _teams.push_back(club.get());
    }
    // Checked before the clubs are told: a league that throws from its constructor is destroyed,
    // and its clubs must not be left pointing at it.
    if (GetTeamCount() != _teamCount) {
        const std::string message = "Incorrect Number of teams detected in league " +
                                    CompetitionManager::GetCountryEnumName(_country) + " tier " + std::to_string(_tier);
        host::Log::Error(message);
        throw std::runtime_error(message);
    }
    for (Club* club : _teams)
        club->SetCurrentLeague(this);

    bool anyFixture = false;
    // A new season ignores the fixtures still stored. On a load the unplayed ones are counted, so
    // a league resumes where it stopped.
    const int32_t open = newSeason ? 0 : CountOpenLeagueFixtures(anyFixture);
    if (newSeason || !anyFixture) {
        // Each club meets every other at home and away: 20 clubs give 20 * 19 = 380 matches.
        // Scotland plays that twice, so 12 clubs give 264.
        matchesRemaining = _teamCount * (_teamCount - 1);
        if (_country == Country::Scotland)
            matchesRemaining *= 2;
    } else {
        matchesRemaining = open;
    }
}

// The flag tells apart two cases that both return 0: a league without fixtures, which gets the
// full count, and one with all of them played, which stays finished.
int32_t League::CountOpenLeagueFixtures(bool& anyFixture) const
{
    int32_t open = 0;
    anyFixture = false;
    for (const auto& fixture : FixtureManager::AllFixtures) {
        if (fixture->_compID != _compID)
            continue;
        anyFixture = true;
        if (!fixture->_played)
            ++open;
    }
    return open;
}

// A club already in the list is ignored. The expected team count and the remaining matches are not
// changed.
void League::AddClub(Club* club)
{
    if (std::find(_teams.begin(), _teams.end(), club) != _teams.end())
        return;
    _teams.push_back(club);
    club->SetCurrentLeague(this);
}

namespace {

// Table order: points, goal difference and goals scored, each descending, then name ascending.
bool RanksAbove(const Club* a, const Club* b)
{
    const LeagueInfo& x = a->_leagueInfo;
    const LeagueInfo& y = b->_leagueInfo;
    if (x.points != y.points)
        return x.points > y.points;
    if (x.goalDiff != y.goalDiff)
        return x.goalDiff > y.goalDiff;
    if (x.goalsFor != y.goalsFor)
        return x.goalsFor > y.goalsFor;
    return a->_clubName < b->_clubName;
}

} // namespace

void League::Sort()
{
    // A stable insertion sort: after one result the table is all but sorted, and it needs no
    // buffer, which matters as it runs after every league result of the world.
    for (size_t i = 1; i < _teams.size(); ++i) {
        Club* club = _teams[i];
        size_t j = i;
        // Moves the club up only past those it strictly outranks, so equal clubs keep their order.
        while (j > 0 && RanksAbove(club, _teams[j - 1])) {
            _teams[j] = _teams[j - 1];
            --j;
        }
        _teams[j] = club;
    }
}

void League::SetClubRanks()
{
    Sort();
    for (size_t i = 0; i < _teams.size(); ++i)
        _teams[i]->_leagueRank = static_cast<int8_t>(i + 1);
}

void League::ReportMatchResult(Fixture& fixture)
{
    if (fixture._compID != _compID) {
        ReportPlayoffResult(fixture);
        return;
    }
    // A result after the last one would take the count below 0, after which the league never
    // counts as finished: such a stray result is dropped.
    if (matchesRemaining <= 0) {
        host::Log::Warning("League result ignored, " + _compID + " has no matches remaining: fixture " +
                           std::to_string(fixture._gameID));
        return;
    }
    // A fixture may lack a team; the other one still gets its result. The scores are swapped for
    // the away side, as each club expects its own goals first.
    if (fixture._homeTeam)
        fixture._homeTeam->AddLeagueResult(fixture._homeScore, fixture._awayScore);
    if (fixture._awayTeam)
        fixture._awayTeam->AddLeagueResult(fixture._awayScore, fixture._homeScore);
    // The ranks must be up to date before the last match is handled, because the champion is read
    // from the top of the table.
    SetClubRanks();

    --matchesRemaining;
    if (matchesRemaining > 0)
        return;
    CheckForLeagueTableHeadlines(fixture);
    FillPlayoffs(fixture);
}

void League::CheckForLeagueTableHeadlines(const Fixture& fixture)
{
    if (matchesRemaining != 0 || _teams.empty())
        return;
    TRVUser* user = CompetitionManager::CurrentUser();
    if (user == nullptr)
        return;
    Club* champion = _teams.front();
    // The headline appears only for leagues of the user's preferred country that his own club did
    // not win. The history below records every champion.
    if (user->_prefCountry == _country && champion != World::MyClub())
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::TeamwinsLeague, champion->_clubID, fixture._compID, -1, -1, 1);
    user->competitionHistoryManager.AddLeagueWinner(fixture._compID, champion->_clubID, true);
}

// Whole-number division drops the fraction, so ratings of 70 and 71 average 70. An empty league
// gives 0 and avoids dividing by zero.
int32_t League::GetAverageSquadRating() const
{
    if (_teams.empty())
        return 0;
    int64_t sum = 0;
    for (Club* club : _teams)
        sum += club->GetClubRating();
    return static_cast<int32_t>(sum / static_cast<int64_t>(_teams.size()));
}

std::vector<Player*> League::GetLeaguePlayers() const
{
    std::vector<Player*> players;
    for (Club* club : _teams) {
        const std::vector<Player*>& squad = club->_squad._allPlayers;
        players.insert(players.end(), squad.begin(), squad.end());
    }
    return players;
}
