#include "screens/highlights/HighlightViewer.h"

void HighlightViewer::Initialise(MatchEngine* engine) { m_engine = engine; }

bool HighlightViewer::ShowShotHighlight(const Completion& completionCallback, bool /*attackingTeam*/,
                                        MatchEngine::MatchEvent eventType, MatchEngine::ShotType /*shotType*/,
                                        Player* /*keyPlayer1*/, Player* /*keyPlayer2*/, bool /*shootout*/,
                                        bool /*resultedInCorner*/)
{
    ++requests;
    lastEvent = eventType;
    if (completionCallback) completionCallback();
    return false;
}

bool HighlightViewer::ShowFoulHighlight(const Completion& completionCallback, bool /*attackingTeam*/,
                                        MatchEngine::MatchEvent eventType, Player* /*fouler*/, Player* /*foulee*/)
{
    ++requests;
    lastEvent = eventType;
    if (completionCallback) completionCallback();
    return false;
}
