/*
 * Plays quick-simulated fixtures on one engine kept for the match day, or on a temporary engine
 * when no day has begun.
 */
#include "match/MatchLink.h"

void MatchLink::Register()
{
    static MatchLink link;
    MatchSimulation::Set(&link);
}

void MatchLink::BeginMatchDay() { m_dayEngine = std::make_unique<MatchEngine>(); }

void MatchLink::EndMatchDay() { m_dayEngine.reset(); }

bool MatchLink::MatchEngineQuickSimFixture(Fixture& fixture, bool forceLoss)
{
    if (m_dayEngine) return m_dayEngine->QuickSimFixture(fixture, forceLoss);
    MatchEngine engine;
    return engine.QuickSimFixture(fixture, forceLoss);
}
