#pragma once

// The engine's read of a side's set-up, inline for the tick's files: it runs several times a tick.
#include "match/MatchEngine.h"
#include "model/MatchSquad.h"

inline const MatchEngine::SideShape& MatchEngine::Shape(int team)
{
    const MatchSquad& squad = *_teams[team];
    const SideShape::Key key{&squad,         squad._formation, squad._playStyle, squad._mentality,
                             squad._defenseTactic, squad.gamePlan,  squad.ignoreGamePlan};
    if (!(m_shapes[team].key == key)) [[unlikely]]
        RebuildShape(team, key);
    return m_shapes[team];
}
