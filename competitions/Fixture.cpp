#include "competitions/Fixture.h"

#include "host/core/Log.h"
#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/World.h"

namespace {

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
        host::Log::Error("Fixture date not valid : " + _dateString);
        _matchDate = host::Date::MinValue();
    }
}

std::vector<uint8_t> Fixture::Serialize() const
{
    BinaryWriter w;
    w.WriteString(_compID);
    w.WriteInt32(_gameID);
    w.WriteString(_dateString);
    w.WriteByte(_round);
    w.WriteInt32(_replay);
    w.WriteBool(_played);
    w.WriteByte(_homeScore);
    w.WriteByte(_awayScore);
    w.WriteByte(_homePenalties);
    w.WriteByte(_awayPenalties);
    w.WriteInt32(_homeTeamID);
    w.WriteInt32(_awayTeamID);
    w.WriteByte(static_cast<uint8_t>(static_cast<int32_t>(_fixtureType) & 0xFF));
    return w.Take();
}

int Fixture::Deserialize(const std::vector<uint8_t>& data, int index)
{
    BinaryReader r(data, index);
    _compID = r.ReadString();
    _gameID = r.ReadInt32();
    _dateString = r.ReadString();
    _round = r.ReadByte();
    _replay = r.ReadInt32();
    _played = r.ReadBool();
    _homeScore = r.ReadByte();
    _awayScore = r.ReadByte();
    _homePenalties = r.ReadByte();
    _awayPenalties = r.ReadByte();
    _homeTeamID = r.ReadInt32();
    _awayTeamID = r.ReadInt32();
    _fixtureType = static_cast<FixtureType>(r.ReadByte());
    return r.Position();
}

Club* Fixture::GetWinner() const
{
    if (!_played) return nullptr;
    if (_homeScore == _awayScore && _homePenalties == _awayPenalties) return nullptr;
    if (_homeScore > _awayScore) return _homeTeam;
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
