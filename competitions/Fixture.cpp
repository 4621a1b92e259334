/*
 * Links a match to its clubs, reads and writes its saved record, and works out who won, who lost
 * and whose star was best. A record holds only club ids and the date as text, so Initialise has to
 * run after Deserialize before the club pointers and _matchDate mean anything. The result methods
 * return those linked pointers, so a decided match still gives null for a club that was not found.
 */
#include "competitions/Fixture.h"

#include "host/core/Log.h"
#include "model/RecordStream.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/World.h"

namespace {

// Empty entries are skipped and an id without a club, such as the -1 of an open slot, gives null.
Club* FindClub(const std::vector<std::unique_ptr<Club>>& clubs, int32_t clubID)
{
    for (const auto& club : clubs)
        if (club && club->_clubID == clubID) return club.get();
    return nullptr;
}

} // namespace

void Fixture::Initialise()
{
    _homeTeam = World::ClubByID(_homeTeamID);
    _awayTeam = World::ClubByID(_awayTeamID);
    ReadMatchDate();
}

void Fixture::Initialise(const std::vector<std::unique_ptr<Club>>& clubs)
{
    _homeTeam = FindClub(clubs, _homeTeamID);
    _awayTeam = FindClub(clubs, _awayTeamID);
    ReadMatchDate();
}

void Fixture::ReadMatchDate()
{
    if (auto date = host::Date::Parse(_dateString)) {
        _matchDate = *date;
    } else {
        // A bad date is logged, not thrown. The minimum date sorts the fixture ahead of the
        // others, and FixtureManager::SetFixtures then rejects it if it is unplayed.
        host::Log::Error("Fixture date not valid : " + _dateString);
        _matchDate = host::Date::MinValue();
    }
}

std::vector<uint8_t> Fixture::Serialize() const { return WriteRecord(*this); }

int Fixture::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return ReadRecord(*this, data, index, saveVersion);
}

// The order and width of these calls are the record's layout, so changing either changes how
// existing saves are read.
void Fixture::Serialise(RecordStream& s)
{
    s.String(_compID);
    s.Int32(_gameID);
    s.String(_dateString);
    s.Byte(_round);
    s.Int32(_replay);
    s.Bool(_played);
    for (uint8_t* goals : {&_homeScore, &_awayScore, &_homePenalties, &_awayPenalties}) s.Byte(*goals);
    s.Int32(_homeTeamID);
    s.Int32(_awayTeamID);
    // One byte: the type's low byte.
    s.As<uint8_t>(_fixtureType);
}

Club* Fixture::GetWinner() const
{
    if (!_played) return nullptr;
    if (_homeScore == _awayScore && _homePenalties == _awayPenalties) return nullptr;
    if (_homeScore > _awayScore) return _homeTeam;
    // Penalties count only when the scores are level: 1-1 with 4-3 on penalties goes to the home
    // club.
    if (_homeScore == _awayScore && _homePenalties > _awayPenalties) return _homeTeam;
    return _awayTeam;
}

Club* Fixture::GetLoser() const
{
    if (!_played) return nullptr;
    if (_homeScore == _awayScore && _homePenalties == _awayPenalties) return nullptr;
    if (_homeScore < _awayScore) return _homeTeam;
    if (_homeScore == _awayScore && _homePenalties < _awayPenalties) return _homeTeam;
    return _awayTeam;
}

void Fixture::SetMatchStats(MatchStats* home, MatchStats* away)
{
    homeTeamStats = home;
    awayTeamStats = away;
}

// Points decide first, then the winning club's star. In a drawn match the home star needs the
// strictly higher rating: 82 against 80 picks home, 80 against 80 picks away.
Player* Fixture::GetStarPlayer() const
{
    if (!_homeTeam || !_awayTeam) return nullptr;
    const auto [homePoints, homeStar] = _homeTeam->_squad.GetLastMatchStarPlayer();
    const auto [awayPoints, awayStar] = _awayTeam->_squad.GetLastMatchStarPlayer();
    if (homePoints > awayPoints) return homeStar;
    if (homePoints < awayPoints) return awayStar;
    if (Club* winner = GetWinner()) return winner == _homeTeam ? homeStar : awayStar;
    if (homeStar && awayStar && homeStar->GetRoundedOverallRating() > awayStar->GetRoundedOverallRating()) return homeStar;
    return awayStar;
}
