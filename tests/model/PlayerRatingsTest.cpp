/*
 * Pins down the numbers a Player is rated by, from the row weights up to the skills used in a
 * match. The early tests fix the weights and build on them: base rating, then location, active and
 * selection ratings, ratings by position, the line-up slot and the match modifiers. A fixture with
 * a club, a coach and a rival player covers the training focus. The last two tests cover
 * retraining suggestions and the step from a pitch point to a position and role. Many expected
 * values are formulas over the same weights, so a changed weight shows up in several tests.
 */
#include "ClubTestWorld.h"
#include "PlayerWithSkills.h"
#include "model/FormationManager.h"
#include "model/Player.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using enum PlayingPosition;

// Defending 60, midfielding 70 and attacking with finishing averaging 60.
Player Midfielder(PlayingPosition position)
{
    // A modifier other than 1 makes a rating that uses it differ from one that does not. Sharpness
    // 80 and fitness 90 come back in the selection terms of the tests below.
    Player p = PlayerWithSkills(position, 20.0f, 60.0f, 70.0f, 50.0f, 70.0f);
    p._overall = 66.0f;
    p._matchSharpness = 80;
    p._fitness = 90.0f;
    p._statModifier = 1.1f;
    return p;
}

TEST(PlayerRatingsTest, RowWeightsFollowTheTableAndClampTheRow)
{
    struct Row {
        int row, defending, midfielding, attacking;
    };
    // The weights of a row add up to 100. Rows 7 and 8 weigh alike, as do 20 and 21, so two spots
    // a row apart can differ by the side of the pitch alone.
    const std::vector<Row> rows = {
        {7, 80, 15, 5},   {8, 80, 15, 5},   {9, 75, 18, 7},   {10, 70, 22, 8},  {11, 55, 35, 10},
        {12, 40, 50, 10}, {13, 30, 60, 10}, {14, 15, 70, 15}, {15, 10, 60, 30}, {16, 10, 50, 40},
        {17, 10, 35, 55}, {18, 8, 22, 70},  {19, 7, 18, 75},  {20, 5, 15, 80},  {21, 5, 15, 80},
        // Outside 7 to 21 the nearest end row counts.
        {0, 80, 15, 5},   {6, 80, 15, 5},   {22, 5, 15, 80},  {28, 5, 15, 80},  {-3, 80, 15, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(Player::GetDefenseWeighting(r.row), r.defending);
        EXPECT_EQ(Player::GetMidfieldWeighting(r.row), r.midfielding);
        EXPECT_EQ(Player::GetAttackWeighting(r.row), r.attacking);
        EXPECT_EQ(r.defending + r.midfielding + r.attacking, 100);
    }
    // Without a row: the row of the last line-up slot.
    Player p = Midfielder(CDM);
    // The second number of a PitchCoord is the row, so a slot at (7, 12) makes the calls without
    // an argument answer for row 12.
    p.SetActivePosition(4, PitchCoord(7, 12));
    EXPECT_EQ(p.GetDefenseWeighting(), 40);
    EXPECT_EQ(p.GetMidfieldWeighting(), 50);
    EXPECT_EQ(p.GetAttackWeighting(), 10);
    // The weighted sum is divided by 97, not 100.
    EXPECT_FLOAT_EQ(p.GetBaseRating(14), (15 * 60 + 70 * 70 + 15 * 60) / 97.0f);
}

TEST(PlayerRatingsTest, TheSideOfTheSpotMovesLocationActiveAndSelectionRatingsDifferently)
{
    // Row 14 gives 15 * 60 + 70 * 70 + 15 * 60 = 6700, about 69.07 after the division by 97. Row
    // 15 gives 10 * 60 + 60 * 70 + 30 * 60 = 6600, about 68.04. The default preference adds 160
    // for sharpness and 450 for fitness, 610 in all.
    const float base14 = 6700.0f / 97.0f;
    const float base15 = 6600.0f / 97.0f;
    const float defaultTerms = 2.0f * 80 + 5.0f * 90;

    // A central midfielder on the wide spot of row 14 (which stands for WM, not his position).
    Player cm = Midfielder(CM);
    const PitchCoord wide14(3, 14);
    EXPECT_FLOAT_EQ(cm.GetRatingForLocation(wide14), base14 - 2.0f);
    // The modifier multiplies the rating after the 2 points for the wrong side are gone: 67.07 *
    // 1.1 is about 73.78.
    EXPECT_FLOAT_EQ(cm.GetRatingForLocation(wide14, true), (base14 - 2.0f) * 1.1f);
    cm.UpdateActiveRating(wide14);
    EXPECT_FLOAT_EQ(cm.GetActiveRating(), base14 - 2.0f);
    // Selection works at a hundred times the scale, so the wrong side costs 200 before the
    // modifier. The 300 comes off after it, because the spot stands for another position than his:
    // 6707.2 * 1.1 + 610 - 300 is 7687.9, cut to 7687.
    EXPECT_EQ(cm.GetSelectionRating(wide14, SelectionPreference::Default),
              static_cast<int>((base14 * 100.0f - 200.0f) * 1.1f + defaultTerms - 300.0f));

    // A wide midfielder on his own spot of row 15: a suiting side earns the location rating 2, the
    // active rating nothing.
    Player wm = Midfielder(WM);
    const PitchCoord wide15(3, 15);
    EXPECT_FLOAT_EQ(wm.GetRatingForLocation(wide15), base15 + 2.0f);
    wm.UpdateActiveRating(wide15);
    EXPECT_FLOAT_EQ(wm.GetActiveRating(), base15);
    // The spot stands for his own position, so the 300 stays: 7004.1 * 1.1 + 610 is cut to 8314.
    EXPECT_EQ(wm.GetSelectionRating(wide15, SelectionPreference::Default),
              static_cast<int>((base15 * 100.0f + 200.0f) * 1.1f + defaultTerms));
}

TEST(PlayerRatingsTest, TheKeepersSpotIsHisGoalkeepingWithoutModifiers)
{
    // Goalkeeping of 70 against 20 elsewhere shows which skill is read. The keeper's spot rates 2
    // above it, 72, even with the modifiers asked for; multiplied by 1.1 it would be 79.2.
    Player keeper = PlayerWithSkills(GK, 70.0f, 20.0f, 20.0f, 20.0f, 20.0f);
    keeper._statModifier = 1.1f;
    keeper._fitness = 100.0f;
    const PitchCoord goal(10, 0);
    EXPECT_FLOAT_EQ(keeper.GetRatingForLocation(goal, true), 72.0f);
    EXPECT_FLOAT_EQ(keeper.GetRatingForPosition(GK, true), 72.0f);
    // Setting the slot refreshes the active rating and the role too, so no call of
    // UpdateActiveRating is needed.
    keeper.SetActivePosition(0, goal);
    EXPECT_FLOAT_EQ(keeper.GetActiveRating(), 72.0f);
    EXPECT_EQ(keeper._lastActiveRole, PlayerRole::GoalKeeper);
    // Selection has no keeper's row: row 0 weighs as row 7, and the spot stands for CB.
    EXPECT_EQ(keeper.GetSelectionRating(goal, SelectionPreference::Default),
              static_cast<int>((2000.0f / 97.0f * 100.0f + 200.0f) * 1.1f + (2.0f * 85 + 5.0f * 100) - 300.0f));
}

TEST(PlayerRatingsTest, SelectionAddsThePreferenceTerms)
{
    Player cm = Midfielder(CM);
    // With a modifier of 1 the rating part stays at s, about 7107.2, and the cases differ by their
    // terms alone.
    cm._statModifier = 1.0f;
    const PitchCoord spot(10, 14);
    const float s = 6700.0f / 97.0f * 100.0f + 200.0f;
    struct Case {
        SelectionPreference preference;
        float terms;
    };
    // Raising sharpness counts it against a player, so the less sharp come first: -1200 + 450 =
    // -750. Resting players weighs fitness most: -400 + 1350 = 950. A value outside the enum adds
    // no terms and leaves the plain rating.
    const std::vector<Case> cases = {
        {SelectionPreference::RaiseSharpness, -15.0f * 80 + 5.0f * 90},
        {SelectionPreference::RestPlayers, -5.0f * 80 + 15.0f * 90},
        {SelectionPreference::Default, 2.0f * 80 + 5.0f * 90},
        {static_cast<SelectionPreference>(9), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.preference));
        EXPECT_EQ(cm.GetSelectionRating(spot, c.preference), static_cast<int>(s + c.terms));
    }
}

TEST(PlayerRatingsTest, PositionsRateAtTheirModelSpots)
{
    Player cb = PlayerWithSkills(CB, 25.0f, 70.0f, 60.0f, 50.0f, 50.0f);
    const float row7 = 6750.0f / 97.0f;
    // The overall is set to exactly what he rates at CB, (80 * 70 + 15 * 60 + 5 * 50) / 97 + 2 or
    // about 71.59, so that his effectiveness there comes out as 1.
    cb._overall = row7 + 2.0f;
    struct Case {
        PlayingPosition position;
        float rating;
    };
    const std::vector<Case> cases = {
        {CB, row7 + 2.0f},                // row 6 weighs as row 7, his own side
        {FB, row7 - 2.0f},                // row 8 has row 7's weights, on the wrong side
        {CF, 5250.0f / 97.0f + 2.0f},     // a central spot
        {WF, (7 * 70 + 18 * 60 + 75 * 50) / 97.0f - 2.0f},
        {GK, 27.0f},
        {None, 0.0f},
        {static_cast<PlayingPosition>(42), 0.0f},
        {static_cast<PlayingPosition>(-1), 0.0f},
    };
    // None and numbers outside the enum, negative ones included, rate 0. GK gives his goalkeeping
    // of 25 plus 2, as on the keeper's spot.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        EXPECT_FLOAT_EQ(cb.GetRatingForPosition(c.position), c.rating);
    }
    EXPECT_FLOAT_EQ(cb.GetPositionalEffectiveness(CB), 1.0f);
    // Effectiveness is the rating at the position divided by the overall: 67.59 / 71.59, about
    // 0.94. An overall of 0 has to give 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(cb.GetPositionalEffectiveness(FB), (row7 - 2.0f) / (row7 + 2.0f));
    cb._overall = 0.0f; // a damaged record
    EXPECT_EQ(cb.GetPositionalEffectiveness(CB), 0.0f);
}

TEST(PlayerRatingsTest, TheLineUpSlotKeepsItsIndexPointRoleAndRating)
{
    Player wm = Midfielder(WM);
    EXPECT_FLOAT_EQ(wm.GetActiveRating(), 66.0f) << "unset, the active rating is the overall";
    wm.SetActivePosition(7, PitchCoord(19, 16));
    EXPECT_EQ(wm.GetLastActiveIndex(), 7);
    EXPECT_EQ(wm.GetLastActivePosition(), PitchCoord(19, 16));
    EXPECT_EQ(wm._lastActiveRole, PlayerRole::Midfielder);
    // Row 16 weighs 10, 50 and 40, which gives 6500 / 97, about 67.01. The spot suits a wide
    // midfielder, yet nothing is added for that in the active rating.
    EXPECT_FLOAT_EQ(wm.GetActiveRating(), (10 * 60 + 50 * 70 + 40 * 60) / 97.0f);
    // Changed after the slot was set: the receiver value applies the modifier at the time of the
    // call, on top of the stored active rating.
    wm._statModifier = 1.2f;
    EXPECT_FLOAT_EQ(wm.GetReceiverValue(3, 0.5f), wm._activeRating * 1.2f * 0.5f);
    EXPECT_FLOAT_EQ(wm.GetReceiverValue(25, 0.5f), wm._activeRating * 1.2f * 0.5f) << "the zone does not count";
}

TEST(PlayerRatingsTest, MatchModifiersCombineMoraleConditionAndWorkRate)
{
    // Age is counted up to this date, so it must be set before UpdateMatchModifiers runs. Each
    // year of age takes 0.01 off the decrement: 25 years give -0.25.
    DateManager::SetDate(host::Date(2020, 6, 7));
    struct Case {
        const char* name;
        const char* born;
        float behaviour, aggression, personality;
        float decrement, workRateFactor;
    };
    const std::vector<Case> cases = {
        {"25 years old, work rate 100", "6/1/1995", 50.0f, 75.0f, 100.0f, -0.25f, 1.0f},
        {"a work rate of 96 counts as 97", "6/1/1995", 0.0f, 0.0f, 0.0f, -0.25f, 0.97f},
        {"born in the future counts as one year old", "1/1/2030", 50.0f, 75.0f, 100.0f, -0.01f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player p;
        p._dateOfBirth = c.born;
        p._behaviour = c.behaviour;
        p._aggression = c.aggression;
        p._personality = c.personality;
        p._morale = 80.0f;
        p._fitness = 100.0f;
        p._matchSharpness = 60;
        p.UpdateMatchModifiers();
        EXPECT_FLOAT_EQ(p._fitnessDecrement, c.decrement);
        EXPECT_FLOAT_EQ(p.Condition(), 90.0f);
        // Morale 80 gives a factor of exactly 1 and condition 90 gives 0.9925. A work rate of 100
        // leaves that as it is; the lowest case multiplies it by 0.97.
        EXPECT_FLOAT_EQ(p._statModifier, (80 * 0.00125f + 0.9f) * (90 * 0.00075f + 0.925f) * c.workRateFactor);
    }
}

// Puts two midfielders with the same skills and modifier at different clubs, so that a difference
// between their match skills comes from the club. The squad keeps the address of own, which is why
// both players are members of the fixture and not locals of the constructor. The overall must be
// set and own must be in the squad before UpdateClubRating, because the coach is measured against
// that rating.
class PlayerSkillsTest : public ::testing::Test {
protected:
    PlayerSkillsTest()
    {
        world.ManagedByUser();
        world.Hire(StaffType::Coach, 80);
        own = Midfielder(CM);
        own._overall = 60.0f;
        own._currentClub = world.club;
        world.club->_squad._allPlayers.push_back(&own);
        world.club->UpdateClubRating();
        rivalClub._clubID = 8;
        rival = Midfielder(CM);
        rival._currentClub = &rivalClub;
    }

    ClubWorld world;
    Club rivalClub;
    Player own;
    Player rival;
};

TEST_F(PlayerSkillsTest, TheTrainingFocusRaisesOneSkillOfTheUsersOwnPlayersOnly)
{
    // The coach rated 80 at a club rated 60.
    const float focus = 1.03f + 20 * 0.00025f;
    // The 20 is the coach's 80 less the club's 60, so the multiplier is 1.03 + 0.005 = 1.035.
    EXPECT_FLOAT_EQ(own.GetTrainingFocusMultiplier(), focus);
    struct Case {
        int trainingFocus;
        float defense, possession, attacking, finishing;
    };
    const float d = 60 * 1.1f, m = 70 * 1.1f, a = 50 * 1.1f, f = 70 * 1.1f;
    // Focus 0 to 3 picks defence, possession, attacking or finishing, and 4 raises none of them.
    // Possession reads midfielding. With focus 0, defence becomes 60 * 1.1 * 1.035 = 68.31 while
    // the others keep just the 1.1.
    const std::vector<Case> cases = {
        {0, d * focus, m, a, f},
        {1, d, m * focus, a, f},
        {2, d, m, a * focus, f},
        {3, d, m, a, f * focus},
        {4, d, m, a, f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trainingFocus);
        world.user().TrainingFocus = c.trainingFocus;
        EXPECT_FLOAT_EQ(own.GetDefense(true), c.defense);
        EXPECT_FLOAT_EQ(own.GetPossession(true), c.possession);
        EXPECT_FLOAT_EQ(own.GetAttacking(true), c.attacking);
        EXPECT_FLOAT_EQ(own.GetFinishing(true), c.finishing);
        EXPECT_FLOAT_EQ(own.GetGoalkeeping(true), 20 * 1.1f);
        // The opponents' skills and the stored skills are never trained up.
        EXPECT_FLOAT_EQ(rival.GetDefense(true), d);
        EXPECT_FLOAT_EQ(rival.GetPossession(true), m);
        EXPECT_FLOAT_EQ(rival.GetAttacking(true), a);
        EXPECT_FLOAT_EQ(rival.GetFinishing(true), f);
        EXPECT_FLOAT_EQ(own.GetDefense(false), 60.0f);
        EXPECT_FLOAT_EQ(own.GetFinishing(false), 70.0f);
    }
}

TEST_F(PlayerSkillsTest, MatchSkillsAreClampedAndTheFocusMultiplierFollowsTheCoach)
{
    // Focus 4 keeps the training multiplier out of the sums. 150 * 1.1 * 1.5 = 247.5 is held at
    // 200, and a negative product is held at 0.
    world.user().TrainingFocus = 4;
    own._attacking = 150.0f;
    EXPECT_FLOAT_EQ(own.GetAttacking(true, 1.5f), 200.0f);
    EXPECT_FLOAT_EQ(own.GetAttacking(true, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(own.GetAttacking(false, 1.5f), 150.0f) << "the match multiplier needs the modifiers";

    // A coach 10 below the club's rating lowers the multiplier to 1.0275, still above 1.
    world.Hire(StaffType::Coach, 50);
    EXPECT_FLOAT_EQ(own.GetTrainingFocusMultiplier(), 1.03f - 10 * 0.00025f);
    // Staff are kept in a list indexed by StaffType, and an empty place is a null pointer. Without
    // a coach or a club there is nothing to compare, so the plain 1.03 remains.
    world.club->_allStaff[static_cast<size_t>(StaffType::Coach)] = nullptr;
    EXPECT_FLOAT_EQ(own.GetTrainingFocusMultiplier(), 1.03f) << "no coach";
    own._currentClub = nullptr;
    EXPECT_FLOAT_EQ(own.GetTrainingFocusMultiplier(), 1.03f) << "no club";
}

TEST(PlayerRatingsTest, RetrainingSuggestsTheBestSpotsOfEitherSideOnlyBelowTheOverall)
{
    struct Case {
        const char* name;
        PlayingPosition position;
        float defending, midfielding, attackAndFinish, overall;
        Player::PotentialPositions expected;
    };
    // The first option is the best spot on the other side, central or wide, and the second the
    // best on his own side. An option that is dropped is None with rating 0. The comparison uses
    // the rating before it is cut to a whole number: 66.98 is reported as 66, but is still not
    // below an overall of 66.9.
    const std::vector<Case> cases = {
        {"a holding midfielder", CDM, 70, 60, 50, 80.0f, {FB, 66, CB, 65}},
        {"the full back would rate 66.98: not below 66.9", CDM, 70, 60, 50, 66.9f, {None, 0, CB, 65}},
        {"both at or above the overall", CDM, 70, 60, 50, 65.3f, {None, 0, None, 0}},
        {"the best spot of his side is his own", CB, 70, 60, 50, 80.0f, {FB, 66, None, 0}},
        {"a wide midfielder", WM, 40, 70, 60, 75.0f, {CAM, 65, WF, 64}},
        {"nothing rates above 0: no other side, his own side's first spot", WM, 0, 0, 0, 75.0f, {None, 0, FB, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player p = PlayerWithSkills(c.position, 20.0f, c.defending, c.midfielding, c.attackAndFinish, c.attackAndFinish);
        p._overall = c.overall;
        const Player::PotentialPositions got = p.GetPotentialPositions();
        EXPECT_EQ(got.option1, c.expected.option1);
        EXPECT_EQ(got.option1Rating, c.expected.option1Rating);
        EXPECT_EQ(got.option2, c.expected.option2);
        EXPECT_EQ(got.option2Rating, c.expected.option2Rating);
    }
}

TEST(FormationManagerTest, APointStandsForAPositionAndARole)
{
    struct Case {
        PitchCoord point;
        PlayingPosition position;
        PlayerRole role;
    };
    using R = PlayerRole;
    // Columns up to 3 and from 17 are wide, 4 to 16 central, but that does not count in every row:
    // (1, 10) is still CDM and (1, 28) is CF. Forwards start at row 18 on the wings and at row 21
    // in the centre. The role does not follow from the position alone, since (10, 0) stands for CB
    // and yet is the goalkeeper's.
    const std::vector<Case> cases = {
        {{10, 0}, CB, R::GoalKeeper}, {{4, 9}, CB, R::Defender},       {{3, 9}, FB, R::Defender},
        {{17, 5}, FB, R::Defender},   {{1, 10}, CDM, R::Midfielder},   {{10, 12}, CDM, R::Midfielder},
        {{16, 13}, CM, R::Midfielder}, {{17, 15}, WM, R::Midfielder},  {{10, 16}, CAM, R::Midfielder},
        {{16, 20}, CAM, R::Midfielder}, {{3, 17}, WM, R::Midfielder},  {{3, 18}, WF, R::Forward},
        {{19, 20}, WF, R::Forward},   {{10, 21}, CF, R::Forward},      {{1, 28}, CF, R::Forward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(FormationManager::GetPosForPitchCoord(c.point), c.position);
        EXPECT_EQ(FormationManager::GetRoleForPitchCoord(c.point), c.role);
    }
}

} // namespace
