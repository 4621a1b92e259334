#pragma once

#include "host/core/ServiceLink.h"

class Fixture;

// What the game model and the season simulation call of the match engine (subsystem 4). The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class MatchLink : public host::ServiceLink<MatchLink> {
public:
    // MatchEngine::QuickSimFixture(fixture, forceLoss) on an engine of the caller's own: plays the
    // fixture at once and marks it played; false when it was settled without ticks. Only called
    // while a match engine is registered.
    virtual bool MatchEngineQuickSimFixture(Fixture& /*fixture*/, bool /*forceLoss*/) { return true; }
};
