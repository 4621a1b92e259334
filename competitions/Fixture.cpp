#include "competitions/Fixture.h"

Club* Fixture::GetWinner() const
{
    if (!_played || (_homeScore == _awayScore && _homePenalties == _awayPenalties))
        return nullptr;
    if (_homeScore > _awayScore)
        return _homeTeam;
    if (_homeScore == _awayScore && _homePenalties > _awayPenalties)
        return _homeTeam;
    return _awayTeam;
}

Club* Fixture::GetLoser() const
{
    if (!_played || (_homeScore == _awayScore && _homePenalties == _awayPenalties))
        return nullptr;
    if (_homeScore < _awayScore)
        return _homeTeam;
    if (_homeScore == _awayScore && _homePenalties < _awayPenalties)
        return _homeTeam;
    return _awayTeam;
}

bool Fixture::WentToPenalties() const
{
    return _homePenalties != 0 || _awayPenalties != 0;
}
