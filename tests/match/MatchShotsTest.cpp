#include "MatchTestSupport.h"

#include "model/Achievement.h"
#include "model/DataManager.h"
#include "model/World.h"
#include "support/ServicesState.h"

#include <gtest/gtest.h>

namespace {

using ShotType = MatchEngine::ShotType;

class MatchShotsTest : public MatchFixture {
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        Attach();
        for (MatchSide* side : {&home, &away}) side->club._stadiumLevel = 1;
        engine->ShotMade_Event.Subscribe([this](Player*, bool onTarget, ShotType, bool) { onTarget ? ++saved : ++missed; });
    }

    MatchStats& HomeStats() { return home.squad()._stats; }

    // The home shooter's attacking and finishing set so that A is a hair below D, the away
    // defence: q is then just under 45.
    void MatchShooterToDefence(Player& shooter)
    {
        const float d = away.squad().GetDefensiveRating(true, true) * engine->GetSquadModifier(1);
        const float skill = d * 0.9999f / (shooter._statModifier * engine->GetSquadModifier(0));
        shooter._attacking = shooter._finishing = skill;
    }

    int saved = 0;
    int missed = 0;
};

// With A = D the chance is q = 45: from distance 4 on target below 36 in 100, from distance 8 (a
// shot from row 21) below 9 in 100.
TEST_F(MatchShotsTest, OnTargetChancesFollowTheDistance)
{
    struct Case {
        int distance, draw;
        bool onTarget;
    };
    for (Case c : {Case{4, 35, true}, Case{4, 36, false}, Case{8, 8, true}, Case{8, 9, false}}) {
        SCOPED_TRACE(std::to_string(c.distance) + " " + std::to_string(c.draw));
        HomeStats() = MatchStats{};
        PlaceBall(0, PitchCoord(10, 29 - c.distance));
        MatchShooterToDefence(*home.slot(5));
        ScriptedRandom script;
        // The shot's draw, then the keeper's (saves it) or the goal-kick draw.
        script.Push({static_cast<double>(c.draw), 1e9});
        engine->Shoot(c.distance);
        EXPECT_EQ(HomeStats()._shotsOnTarget, c.onTarget ? 1 : 0);
        EXPECT_EQ(HomeStats()._shotsOffTarget, c.onTarget ? 0 : 1);
    }
}

// A defence rated 0 leaves D - base = 0: the chance takes its floor of 15 (12 in 100 from
// distance 4) instead of a NaN that no draw would ever beat.
TEST_F(MatchShotsTest, ShotAgainstNoDefenceTakesTheFloor)
{
    for (Player* player : away.squad()._activePlayers)
        player->_defending = player->_midfielding = player->_attacking = player->_finishing = 0.0f;
    for (int draw : {11, 12}) {
        HomeStats() = MatchStats{};
        PlaceBall(0, PitchCoord(10, 25));
        ScriptedRandom script;
        script.Push({static_cast<double>(draw), 1e9});
        engine->Shoot(4);
        EXPECT_EQ(HomeStats()._shotsOnTarget, draw < 12 ? 1 : 0) << draw;
    }
}

// A penalty in play scores below 85 of 100, a shoot-out kick below 65; shoot-out kicks count no
// shots.
TEST_F(MatchShotsTest, PenaltiesScoreByTheirDraw)
{
    struct Case {
        bool shootout;
        int draw;
        bool scores;
    };
    for (Case c : {Case{false, 84, true}, Case{false, 85, false}, Case{true, 64, true}, Case{true, 65, false}}) {
        SCOPED_TRACE(std::to_string(c.shootout) + " " + std::to_string(c.draw));
        engine->_hGoals = 0;
        HomeStats() = MatchStats{};
        PlaceBall(0, PitchCoord(10, 25));
        engine->_isShootOut = c.shootout;
        ScriptedRandom script;
        script.Push({static_cast<double>(c.draw), 1.0, 0.0, 1e9});
        c.shootout ? engine->ShootoutPenalty() : engine->Penalty();
        EXPECT_EQ(engine->_hGoals, c.scores ? 1 : 0);
        EXPECT_EQ(HomeStats()._shotsOnTarget + HomeStats()._shotsOffTarget, c.shootout ? 0 : 1);
        EXPECT_EQ(fixture._homePenalties, c.shootout && c.scores ? 1 : 0);
        fixture._homePenalties = 0;
    }
}

// The best raw finisher takes the penalty, the keeper included.
TEST_F(MatchShotsTest, PenaltyTakerIsTheBestRawFinisher)
{
    home.slot(0)->_finishing = 90.0f;
    PlaceBall(0, PitchCoord(10, 25));
    ScriptedRandom script;
    script.Push({0.0});
    engine->Penalty();
    EXPECT_EQ(home.slot(0)->_lastMatchStats._goals, 1);
}

// When every player of a side has kicked, the order begins again from the best finisher.
TEST_F(MatchShotsTest, ShootoutOrderBeginsAgainWhenAllHaveKicked)
{
    home.slot(7)->_finishing = 80.0f;
    for (Player* player : home.squad()._activePlayers) player->_lastMatchStats._tookPenalty = true;
    engine->_isShootOut = true;
    PlaceBall(0, PitchCoord(10, 25));
    ScriptedRandom script;
    script.Push({0.0});
    engine->ShootoutPenalty();
    EXPECT_EQ(engine->_hGoals, 1);
    for (int slot = 0; slot < MatchSquad::SlotCount; ++slot)
        EXPECT_EQ(home.slot(slot)->_lastMatchStats._tookPenalty, slot == 7) << slot;
}

// A corner goal: the taker (best possession) assists, the header player scores.
TEST_F(MatchShotsTest, CornerGoalCreditsTakerAndHeader)
{
    home.slot(3)->_midfielding = 90.0f;
    PlaceBall(0, PitchCoord(20, 28));
    engine->_cornerGiven = true;
    ScriptedRandom script;
    // Delivery beats the defence, slot 9 wins the header, the keeper is beaten.
    script.Push({1e9, 0.0, 1e9});
    engine->Corner();
    EXPECT_FALSE(engine->_cornerGiven);
    EXPECT_EQ(HomeStats()._corners, 1);
    EXPECT_EQ(home.slot(3)->_lastMatchStats._assists, 1);
    EXPECT_EQ(HomeStats()._goals, 1);
    EXPECT_EQ(HomeStats()._shotsOnTarget, 1);
    EXPECT_EQ(home.slot(3)->_lastMatchStats._goals, 0);
}

// A free kick from row 20 is never a pass: a cross or a shot typed as a free kick.
TEST_F(MatchShotsTest, FreeKickFromRowTwentyCrossesOrShoots)
{
    std::vector<ShotType> types;
    engine->ShotMade_Event.Subscribe([&types](Player*, bool, ShotType type, bool) { types.push_back(type); });
    engine->GoalScored_Event.Subscribe([&types](Player*, ShotType type) { types.push_back(type); });
    for (int i = 0; i < 40; ++i) {
        PlaceBall(0, PitchCoord(10, 20));
        engine->_reboundShot = engine->_cornerGiven = false;
        engine->_freekickGiven = true;
        engine->FreeKick();
        EXPECT_FALSE(engine->_freekickGiven);
        EXPECT_EQ(HomeStats()._successfulPasses + HomeStats()._failedPasses, 0);
    }
    ASSERT_FALSE(types.empty());
    for (ShotType type : types) EXPECT_TRUE(type == ShotType::Freekick || type == ShotType::Cross) << static_cast<int>(type);
}

// The keeper's roll against A (the attack rating): below A parried loose, up to 2A tipped out for a
// corner, above held. A parried ball can land on any row from 25 to 28.
TEST_F(MatchShotsTest, KeeperSaveParriesTipsOutOrHolds)
{
    enum class Outcome { Parried, TippedOut, Held };
    struct Case {
        double rollOfA;
        Outcome outcome;
    };
    for (Case c : {Case{0.0, Outcome::Parried}, Case{1.5, Outcome::TippedOut}, Case{1e6, Outcome::Held}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        PlaceBall(0, PitchCoord(10, 24), 9);
        engine->_cornerGiven = engine->_reboundShot = false;
        bool tipped = false;
        int keeperEvents = 0;
        const auto shot = engine->ShotMade_Event.Subscribe([&tipped](Player*, bool, ShotType, bool out) { tipped = out; });
        const auto save = engine->KeeperSave_Event.Subscribe([&keeperEvents](Player*, bool) { ++keeperEvents; });
        const float a = home.squad().GetAttackRating(true, false) * engine->GetSquadModifier(0);
        ScriptedRandom script;
        // The roll; for a parry the landing point (15,28) and the scramble's draw, won by slot 1.
        script.Push({c.rollOfA * a, 15.0, 28.0, 0.0});
        engine->KeeperSave(true, ShotType::ShortShot, home.slot(9));
        EXPECT_EQ(keeperEvents, 1);
        EXPECT_EQ(tipped, c.outcome == Outcome::TippedOut);
        EXPECT_EQ(engine->_cornerGiven, c.outcome == Outcome::TippedOut);
        EXPECT_EQ(engine->_reboundShot, c.outcome == Outcome::Parried);
        if (c.outcome == Outcome::Parried) {
            EXPECT_EQ(engine->_currentPlayer, home.slot(1));
            EXPECT_EQ(engine->_ballLoc.x, 15);
            EXPECT_EQ(engine->_ballLoc.y, 28);
        }
        if (c.outcome == Outcome::Held) {
            EXPECT_EQ(engine->_teamOnBall, 1);
            EXPECT_EQ(engine->_currentPlayer, away.slot(0));
        }
        engine->ShotMade_Event.Unsubscribe(shot);
        engine->KeeperSave_Event.Unsubscribe(save);
    }
}

// An abandoned match: the user's goal becomes a save without commentary and the score stays; the
// opponents' goals count.
TEST_F(MatchShotsTest, ForcedLossTurnsTheUsersGoalsIntoSaves)
{
    DataManager store;
    DataManager::Instance = &store;
    World::SetMyClub(&home.club);
    engine->_forceLoss = true;
    int goals = 0;
    int keeperEvents = 0;
    engine->GoalScored_Event.Subscribe([&goals](Player*, ShotType) { ++goals; });
    engine->KeeperSave_Event.Subscribe([&keeperEvents](Player*, bool) { ++keeperEvents; });
    PlaceBall(0, PitchCoord(10, 25), 9);
    ScriptedRandom script;
    script.Push({1e9});
    engine->GoalScored(home.slot(9), ShotType::ShortShot);
    EXPECT_EQ(engine->_hGoals, 0);
    EXPECT_EQ(HomeStats()._goals, 0);
    EXPECT_EQ(home.slot(9)->_lastMatchStats._goals, 0);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(keeperEvents, 0);
    EXPECT_EQ(goals, 0);

    PlaceBall(1, PitchCoord(10, 25), 9);
    engine->GoalScored(away.slot(9), ShotType::Penalty);
    EXPECT_EQ(engine->_aGoals, 1);
    EXPECT_EQ(goals, 1);
    EXPECT_EQ(engine->_kickoff, 0);
    DataManager::Instance = nullptr;
}

// A winner for the user's club in the last minute unlocks its achievement; an equaliser, an
// earlier goal, the opponents' goal or a shoot-out kick does not.
TEST_F(MatchShotsTest, LastMinuteWinnerUnlocksItsAchievement)
{
    struct Case {
        const char* name;
        int ticks, awayBefore;
        bool usersGoal, shootout, unlocks;
    };
    DataManager store;
    DataManager::Instance = &store;
    World::SetMyClub(&home.club);
    for (Case c : {Case{"winner", 895, 0, true, false, true}, Case{"equaliser", 895, 1, true, false, false},
                   Case{"two minutes left", 880, 0, true, false, false}, Case{"opponents", 895, 0, false, false, false},
                   Case{"shoot-out", 895, 0, true, true, false}}) {
        SCOPED_TRACE(c.name);
        ServicesState services;
        engine->_hGoals = 0;
        engine->_aGoals = static_cast<uint8_t>(c.awayBefore);
        engine->_matchTicks = static_cast<int16_t>(c.ticks);
        engine->_isShootOut = c.shootout;
        MatchSide& scorers = c.usersGoal ? home : away;
        PlaceBall(c.usersGoal ? 0 : 1, PitchCoord(10, 25), 9);
        engine->GoalScored(scorers.slot(9), ShotType::Penalty);
        EXPECT_EQ(services.UnlockedList(),
                  c.unlocks ? std::vector<Achievement>{Achievement::ScoreLastMinuteWinner} : std::vector<Achievement>{});
    }
    DataManager::Instance = nullptr;
}

} // namespace
