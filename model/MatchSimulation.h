#pragma once

#include "host/core/Role.h"

class Fixture;

// The match engine's quick simulation of a fixture, which the day loop uses for other clubs'
// matches. The match engine registers it; without it the day loop draws a plain result.
class MatchSimulation : public host::Role<MatchSimulation> {
public:
    // A game day's (or a catch-up's) simulations begin: one engine plays them all, until
    // EndMatchDay destroys it.
    virtual void BeginMatchDay() {}
    virtual void EndMatchDay() {}
    // MatchEngine::QuickSimFixture(fixture, forceLoss): plays the fixture at once and marks it
    // played; false when it was settled without ticks (or refused). Outside a match day the call
    // has an engine of its own. Only called while a match engine is registered.
    virtual bool MatchEngineQuickSimFixture(Fixture& /*fixture*/, bool /*forceLoss*/) { return true; }
};
