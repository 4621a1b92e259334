#include "MatchTestSupport.h"

#include "model/FormationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

// The engine keeps each side's set-up between touches; a setting changed in the middle of a match
// (by the user's tactics screen or a game plan) must be what the next touch plays.
namespace {

class MatchSettingsChangeTest : public MatchFixture {
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        Attach();
    }

    // The away side wins the ball from the home side; the window it gets.
    int AwayWinsTheBall()
    {
        PlaceBall(0, PitchCoord(3, 8));
        engine->_activeCounter = 0;
        engine->SwitchPossession(away.slot(2), PitchCoord(3, 8));
        return engine->_activeCounter;
    }
};

TEST_F(MatchSettingsChangeTest, APlanOrStyleChangedMidMatchSetsTheNextWindow)
{
    struct Case {
        const char* name;
        std::function<void(MatchSquad& home, MatchSquad& away)> change;
        int window;
    };
    // Possession wins a window of 4; its mapped styles Counter 6 and Direct 3; an attacking loser +1.
    const std::vector<Case> cases = {
        {"winners very defensive", [](MatchSquad&, MatchSquad& a) { a.gamePlan = GamePlan::VeryDefensive; }, 6},
        {"winners all out", [](MatchSquad&, MatchSquad& a) { a.gamePlan = GamePlan::AllOutAttack; }, 3},
        {"winners' plan cancelled",
         [](MatchSquad&, MatchSquad& a) {
             a.gamePlan = GamePlan::AllOutAttack;
             a.ignoreGamePlan = true;
         },
         4},
        {"winners counter", [](MatchSquad&, MatchSquad& a) { a._playStyle = PlayStyle::Counter; }, 6},
        {"losers all out", [](MatchSquad& h, MatchSquad&) { h.gamePlan = GamePlan::AllOutAttack; }, 5},
        {"losers attacking", [](MatchSquad& h, MatchSquad&) { h._mentality = Mentality::Attacking; }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (MatchSide* side : {&home, &away}) {
            MatchSquad& s = side->squad();
            s._playStyle = PlayStyle::Possession;
            s._mentality = Mentality::Balanced;
            s.gamePlan = GamePlan::Normal;
            s.ignoreGamePlan = false;
        }
        EXPECT_EQ(AwayWinsTheBall(), 4);
        c.change(home.squad(), away.squad());
        EXPECT_EQ(AwayWinsTheBall(), c.window);
    }
}

// A new formation moves the slots the players run from at once.
TEST_F(MatchSettingsChangeTest, AFormationChangedMidMatchMovesTheRunners)
{
    ScriptedRandom random;
    home.squad()._injuries = 6; // only the away side runs
    away.squad()._injuries = 0;
    Player& runner = *away.slot(9);
    runner._fitnessDecrement = -0.3f;
    PlaceBall(0, {10, 14});
    engine->_currentPlayer = nullptr;
    const PitchCoord ball(10, 14);
    for (FormationID formation : {FormationID::_442, FormationID::_352, FormationID::_442}) {
        SCOPED_TRACE(static_cast<int>(formation));
        away.squad()._formation = formation;
        for (int i = 0; i < 11; ++i) random.Push({1999999.0});
        const float before = runner._fitness;
        engine->UpdateFitnessAndInjuries();
        const int d = FormationManager::GetPositionOrigin(formation, 9).Distance(ball);
        EXPECT_FLOAT_EQ(runner._fitness, before - static_cast<float>(std::max(50 - d, 1)) * 0.3f / 340.0f);
    }
}

} // namespace
