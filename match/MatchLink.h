#pragma once

#include "match/MatchEngine.h"
#include "model/MatchSimulation.h"

#include <memory>

// The day loop's link to the match engine: one engine per game day plays every fixture of it.
class MatchLink : public MatchSimulation {
public:
    // Installs the one instance; the game, the headless runner and the tests call it at start-up.
    static void Register();

    void BeginMatchDay() override;
    void EndMatchDay() override;
    bool MatchEngineQuickSimFixture(Fixture& fixture, bool forceLoss) override;

private:
    std::unique_ptr<MatchEngine> m_dayEngine;
};
