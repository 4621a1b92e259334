#pragma once

#include "host/core/Role.h"

class Fixture;

// The match engine's quick simulation of a fixture, which the day loop uses for other clubs'
// matches. The match engine registers it; without it the day loop draws a plain result.
class MatchSimulation : public host::Role<MatchSimulation> {
public:
    // MatchEngine::QuickSimFixture(fixture, forceLoss) on an engine of the caller's own: plays the
    // fixture at once and marks it played; false when it was settled without ticks. Only called
    // while a match engine is registered.
    virtual bool MatchEngineQuickSimFixture(Fixture& /*fixture*/, bool /*forceLoss*/) { return true; }
};
