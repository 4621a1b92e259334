/*
 * Points a panel at an engine and caches both squads, null without an engine.
 */
#include "screens/matchday/MatchDisplayPanel.h"

#include "match/MatchEngine.h"

void MatchDisplayPanel::SetEngine(MatchEngine* matchEngine)
{
    engine = matchEngine;
    homeTeam = engine ? engine->GetTeam(0) : nullptr;
    awayTeam = engine ? engine->GetTeam(1) : nullptr;
}
