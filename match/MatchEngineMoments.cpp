/*
 * Keeps highlight moments in a fixed array filled from the front; once MaxMoments are stored,
 * later ones are only counted as dropped.
 */
#include "match/MatchEngine.h"
#include "model/Player.h"

void MatchEngine::ClearMoments()
{
    m_momentCount = 0;
    m_droppedMoments = 0;
}

void MatchEngine::RecordMoment(MatchEvent eventType, ShotType shotType, Player* key1, Player* key2, bool corner)
{
    if (!m_recordMoments) return;
    if (m_momentCount >= MaxMoments) {
        ++m_droppedMoments;
        return;
    }
    HighlightMoment& moment = m_moments[static_cast<size_t>(m_momentCount++)];
    moment.tick = _matchTicks;
    moment.eventType = eventType;
    moment.shotType = shotType;
    // Without a key1 this stays false, which reads as side 0.
    moment.attackingTeam = key1 && SideOf(*key1) == 1;
    moment.keyPlayer1 = key1;
    moment.keyPlayer2 = key2;
    moment.resultedInCorner = corner;
}
