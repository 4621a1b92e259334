/*
 * Checks how a player's fitness rises between matches, falls during them and is reset for a
 * season. The tests set fitness and the day counters, call a method and compare with a formula
 * written out in the expectation. A daily update adds 105 / age for the days passed, times a rate
 * from facilities, staff and training, and then records today as the last update. An injured
 * player is left out of that path. Day index, user's club and training intensity are shared state,
 * so they have to be in place before the update runs.
 */
#include "PlayerRulesWorld.h"

#include "model/DateManager.h"

#include <gtest/gtest.h>

namespace {

class PlayerFitness : public PlayerRulesWorld {};

TEST_F(PlayerFitness, DailyFitnessByAgeFacilitiesScientistAndTraining)
{
    struct Case {
        const char* label;
        bool usersClub;
        int32_t intensity;
        int scientistRating; // -1: none
        int32_t lastUpdate;
        int32_t today;
        float fitness;
        float expected;
    };
    // A 25-year-old at fitness facility level 1: rate 0.9 x 0.98 = 0.882, 105 / 25 a day.
    const Case cases[] = {
        {"two days", false, 0, -1, 100, 102, 50.0f, 50.0f + 4.2f * 2.0f * 0.882f},
        {"never above 100", false, 0, -1, 100, 102, 99.0f, 100.0f},
        {"a new season counts from day -5", false, 0, -1, 360, 3, 40.0f, 40.0f + 4.2f * 8.0f * 0.882f},
        {"the user's relaxed training", true, 2, -1, 100, 102, 50.0f, 50.0f + 4.2f * 2.0f * (0.882f - 0.025f)},
        {"the user's intense training", true, 0, -1, 100, 102, 50.0f, 50.0f + 4.2f * 2.0f * (0.882f + 0.025f)},
        {"balanced training adds nothing", true, 1, -1, 100, 102, 50.0f, 50.0f + 4.2f * 2.0f * 0.882f},
        {"intensity is the user's own club's", false, 2, -1, 100, 102, 50.0f, 50.0f + 4.2f * 2.0f * 0.882f},
        // The scientist's rating less a two-hundredth of the club rating, within +-0.05.
        {"a sports scientist", false, 0, 60, 100, 102, 50.0f, 50.0f + 4.2f * 2.0f * 1.05f * 0.98f},
    };
    club._fitnessLevel = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        World::SetMyClub(c.usersClub ? &club : nullptr);
        world.user().trainingIntensity = c.intensity;
        // Empties the post, so a scientist hired for one row cannot affect another.
        club._allStaff[static_cast<size_t>(StaffType::SportsScientist)] = nullptr;
        if (c.scientistRating >= 0) world.Hire(StaffType::SportsScientist, c.scientistRating);
        Player& player = AddPlayer(25);
        player._fitness = c.fitness;
        player._lastFitnessUpdate = c.lastUpdate;
        DateManager::dayIndex = c.today;
        player.UpdateFitnessLevel();
        EXPECT_NEAR(player._fitness, c.expected, 1e-4f);
        EXPECT_EQ(player._lastFitnessUpdate, c.today);
    }
    // Ties the formula to a plain number: 4.2 x 2 x 0.882 = 7.41.
    EXPECT_NEAR(50.0f + 4.2f * 2.0f * 0.882f, 57.41f, 0.005f);
}

TEST_F(PlayerFitness, TheUnattachedTrainLikeTheUserWhileHeHasNoClub)
{
    // While the user has no club, intensity 0 adds its 0.025 to 0.9, and the gain at age 30 is 3.5
    // x 3 x 0.925 = 9.71. Once he has one, the bonus is gone and the gain is 9.45.
    world.user().trainingIntensity = 0;
    Player& player = AddPlayer(30, false);
    player._fitness = 50.0f;
    player._lastFitnessUpdate = 10;
    DateManager::dayIndex = 13;
    player.UpdateFitnessLevel();
    EXPECT_NEAR(player._fitness, 50.0f + 3.5f * 3.0f * 0.925f, 1e-4f);

    World::SetMyClub(&club);
    // Fitness and day are put back so that the second update covers the same three days.
    player._fitness = 50.0f;
    player._lastFitnessUpdate = 10;
    player.UpdateFitnessLevel();
    EXPECT_NEAR(player._fitness, 50.0f + 3.5f * 3.0f * 0.9f, 1e-4f);
}

TEST_F(PlayerFitness, SelectionBringsFitnessUpToDateByAge)
{
    // The 57.41 case read through the selection's modifier update: same age, same days.
    club._fitnessLevel = 1;
    Player& player = AddPlayer(25);
    player._fitness = 50.0f;
    player._lastFitnessUpdate = 100;
    DateManager::dayIndex = 102;
    player.UpdateMatchModifiers();
    EXPECT_NEAR(player._fitness, 50.0f + 4.2f * 2.0f * 0.882f, 1e-4f);
    EXPECT_EQ(player._lastFitnessUpdate, 102);

    Player& injured = AddPlayer(25);
    injured._fitness = 30.0f;
    // Index 0 already stands for an injury. Two days have passed for him too, so the unchanged
    // values show that he was skipped.
    injured._injuryIndex = 0;
    injured._lastFitnessUpdate = 100;
    injured.UpdateMatchModifiers();
    EXPECT_FLOAT_EQ(injured._fitness, 30.0f);
    EXPECT_EQ(injured._lastFitnessUpdate, 100);
}

TEST_F(PlayerFitness, AnInjuredPlayerIsLeftToHisRecovery)
{
    Player& player = AddPlayer(25);
    player.InjurePlayer(30);
    player._lastFitnessUpdate = 100;
    // Ten days pass without a gain, and the day of the last update stays at 100 instead of moving
    // to 110.
    DateManager::dayIndex = 110;
    player.UpdateFitnessLevel();
    EXPECT_FLOAT_EQ(player._fitness, 10.0f);
    EXPECT_EQ(player._lastFitnessUpdate, 100);
}

TEST_F(PlayerFitness, MatchFitnessStaysWithinBoundsAndMovesTheMultiplier)
{
    Player& player = AddPlayer(25);
    player._morale = 40.0f;
    player._matchSharpness = 60;
    player._fitness = 60.0f;
    player._fitnessDecrement = -0.25f;

    // 10 from the ball: 40 x -0.25, over 700 with the ball and 340 without it.
    player.ApplyFitnessChange(10.0f, true);
    EXPECT_NEAR(player._fitness, 60.0f - 10.0f / 700.0f, 1e-5f);
    player._fitness = 60.0f;
    player.ApplyFitnessChange(10.0f, false);
    EXPECT_NEAR(player._fitness, 60.0f - 10.0f / 340.0f, 1e-5f);
    // Far from the ball he still runs a little.
    player._fitness = 60.0f;
    // The factor was 40 at distance 10; at 80 it is 1, not zero or negative, so he still pays 0.25
    // / 340.
    player.ApplyFitnessChange(80.0f, false);
    EXPECT_NEAR(player._fitness, 60.0f - 0.25f / 340.0f, 1e-6f);

    player._fitness = 60.0f;
    // Four steps of 0.25 take off 1, and a call without an argument takes one step. The modifier
    // is refreshed on the way: (3 x 58.75 + 60) / 4 = 59.0625, which gives 0.95 x 0.9693 = 0.9208.
    player.DecrementFitness(4);
    EXPECT_FLOAT_EQ(player._fitness, 59.0f);
    player.DecrementFitness();
    EXPECT_FLOAT_EQ(player._fitness, 58.75f);
    // Condition (3 x 58.75 + 60) / 4; morale and condition, no work rate.
    EXPECT_NEAR(player._statModifier, 0.95f * (59.0625f * 0.00075f + 0.925f), 1e-6f);

    // With one argument the change is added as it is, then held between 0 and 100.
    player.ApplyFitnessChange(-500.0f);
    EXPECT_FLOAT_EQ(player._fitness, 0.0f);
    player.ApplyFitnessChange(500.0f);
    EXPECT_FLOAT_EQ(player._fitness, 100.0f);
}

TEST_F(PlayerFitness, BadBehaviourSharpnessAndTheNewSeason)
{
    Player& player = AddPlayer(25);
    player._fitness = 80.0f;
    player.DropFitnessAfterBadBehaviour();
    EXPECT_FLOAT_EQ(player._fitness, 50.0f);
    // The drop must not lift a player who is already below 50.
    player._fitness = 45.0f;
    player.DropFitnessAfterBadBehaviour();
    EXPECT_FLOAT_EQ(player._fitness, 45.0f);

    player._matchSharpness = 95;
    player.AdjustMatchSharpness(10);
    EXPECT_EQ(player.GetMatchSharpness(), 100);
    player.AdjustMatchSharpness(-130);
    EXPECT_EQ(player.GetMatchSharpness(), 0);

    player._seasonStats._leagueGoals = 12;
    player._fitness = 90.0f;
    player.NewSeason();
    EXPECT_EQ(player._seasonStats, PlayerSeasonStats());
    EXPECT_FLOAT_EQ(player._fitness, 40.0f);
}

} // namespace
