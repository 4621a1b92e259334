#include "model/FormationManager.h"

PlayingPosition FormationManager::GetPosForPitchCoord(PitchCoord coord)
{
    const bool central = IsCentral(coord);
    if (coord.y < 10) return central ? PlayingPosition::CB : PlayingPosition::FB;
    if (coord.y < 13) return PlayingPosition::CDM;
    if (coord.y < 16) return central ? PlayingPosition::CM : PlayingPosition::WM;
    if (coord.y >= 21) return PlayingPosition::CF;
    if (central) return PlayingPosition::CAM;
    return coord.y < 18 ? PlayingPosition::WM : PlayingPosition::WF;
}

PlayerRole FormationManager::GetRoleForPitchCoord(PitchCoord coord)
{
    if (coord.y == 0) return PlayerRole::GoalKeeper;
    if (coord.y < 10) return PlayerRole::Defender;
    if (coord.y < 16) return PlayerRole::Midfielder;
    if (coord.y >= 21) return PlayerRole::Forward;
    if (IsCentral(coord)) return PlayerRole::Midfielder;
    return coord.y >= 18 ? PlayerRole::Forward : PlayerRole::Midfielder;
}
