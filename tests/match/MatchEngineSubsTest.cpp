/*
 * Tests how the match engine takes players off, books and bans them, tires and injures them, and
 * picks game plans. The fixture starts each test at tick 300 with listeners that copy
 * substitutions and cards into vectors, so a test can compare the events raised with the state
 * left on squads and players. Random results are fixed by queuing draws before the engine call,
 * and the number left over shows how many the engine took. Table tests build a fresh side for each
 * case and point the engine's team slot at it. The fitness tests extend the same fixture, because
 * an injury there leads on to a substitution.
 */
#include "MatchTestSupport.h"

#include "host/core/Log.h"
#include "model/FormationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Base for the substitution, card and plan tests, and through MatchFitnessTest for the injury
// tests. Its listeners write to members of the fixture, so a test that loops over cases has to
// clear those vectors itself.
class MatchSubsTest : public MatchFixture {
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        Attach();
        // One tick is 6 s, so 300 ticks give the 1800 that later tests expect as the start or end
        // time of a player who comes on or goes off.
        engine->_matchTicks = 300;  // match time 1800 s
        engine->SubstitutionEvent.Subscribe([this](Player* on, Player* off) { subs.push_back({on, off}); });
        engine->FoulEvent.Subscribe([this](bool, int card, Player*, Player*) { cards.push_back(card); });
        // A start time of 0 marks a player as on the pitch from kick-off. The red card test relies
        // on this to tell starters from reserves.
        for (MatchSide* side : {&home, &away})
            for (int slot = 0; slot < 11; ++slot) side->slot(slot)->_lastMatchStats._startTime = 0;
    }

    // Every starter rates `margin` above the best reserve at his slot (a fraction over whole points
    // keeps the floor clear of rounding).
    void RateStartersAbove(MatchSide& side, float margin)
    {
        MatchSquad& s = side.squad();
        for (int slot = 0; slot < 11; ++slot) {
            // The reserve's rating depends on the place on the pitch, so the bar is worked out
            // anew for each slot. The squad needs at least one reserve, since front() on an empty
            // list is undefined.
            const PitchCoord point = FormationManager::GetPositionOrigin(s.GetFormation(true), slot);
            side.slot(slot)->_activeRating = s._reserves.front()->GetRatingForLocation(point, true) + margin;
        }
    }

    struct Sub {
        Player* on;
        Player* off;
    };
    std::vector<Sub> subs;
    std::vector<int> cards;
    // Queued draws are used in order. Left() counts those not taken, which lets a test prove that
    // a step made no draw at all.
    ScriptedRandom script;
};

TEST_F(MatchSubsTest, SubstitutionScoreOfATiredBookedStarter)
{
    Player& starter = *home.slot(5);
    const Player& reserve = *home.squad()._reserves.front();
    const PitchCoord point = FormationManager::GetPositionOrigin(FormationID::_442, 5);
    starter._activeRating = reserve.GetRatingForLocation(point, true) + 5.25f;
    starter._lastMatchStats._yellowCards = 1;
    struct Case {
        float fitness;
        bool comfortable;
        int score;
    };
    // The rating gap and the booking are the same in every row, so only fitness and the flag move
    // the score. Thirty points less fitness adds 30 (35 to 65), and the flag adds 10 (35 to 45).
    // Fitness 90.7 scores the same as 90, so the fraction makes no difference here.
    const std::vector<Case> cases = {{60.0f, false, 65}, {90.0f, false, 35}, {90.0f, true, 45}, {90.7f, false, 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fitness);
        starter._fitness = c.fitness;
        EXPECT_EQ(MatchEngine::GetSubstitutionScore(starter, reserve, point, c.comfortable), c.score);
    }
}

TEST_F(MatchSubsTest, TheEngineTakesOffATiredStarterAboveTheBar)
{
    struct Case {
        const char* name;
        float fitness;
        int homeGoals, awayGoals;
        bool replaced;
    };
    // The score is the one from the test above: gap 5.25, one booking. At 0-0 and at 1-0 a fitness
    // of 90 gives 35 and he stays. A lead of two counts as comfortable and adds 10, and the
    // resulting 45 is already enough to take him off.
    const std::vector<Case> cases = {
        {"65 is above 45", 60.0f, 0, 0, true},
        {"35 stays", 90.0f, 0, 0, false},
        {"35 stays one up", 90.0f, 1, 0, false},
        {"45 goes two up", 90.0f, 2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new side for each case keeps one case's substitution out of the next. The engine holds
        // only a pointer to its squad, so the team slot must be set again on every pass.
        MatchSide side{3};
        engine->_teams[0] = &side.squad();
        engine->_hGoals = static_cast<uint8_t>(c.homeGoals);
        engine->_aGoals = static_cast<uint8_t>(c.awayGoals);
        // SetUp marked only the starters of home and away, so this side's eleven need the same
        // mark.
        for (int slot = 0; slot < 11; ++slot) side.slot(slot)->_lastMatchStats._startTime = 0;
        RateStartersAbove(side, 5.25f);
        Player* tired = side.slot(5);
        tired->_fitness = c.fitness;
        tired->_lastMatchStats._yellowCards = 1;
        // Taken before the call, because a substitution changes the reserve list and front() would
        // then be someone else.
        Player* firstReserve = side.squad()._reserves.front();
        subs.clear();

        // The result is true in the two cases where nobody goes off as well, so it doesn't tell
        // whether a change was made. The squad's count and the event do.
        EXPECT_TRUE(engine->ProcessSubstitution(0, false));
        EXPECT_EQ(side.slot(5) == firstReserve, c.replaced);
        EXPECT_EQ(side.squad()._stats._subsMade, c.replaced ? 1 : 0);
        if (c.replaced) {
            ASSERT_EQ(subs.size(), 1u);
            EXPECT_EQ(subs[0].on, firstReserve);
            EXPECT_EQ(subs[0].off, tired);
            EXPECT_EQ(firstReserve->_lastMatchStats._startTime, 1800);
            EXPECT_EQ(tired->_lastMatchStats._endTime, 1800);
            // The player taken off joins the end of the reserve list, so the list alone doesn't
            // show who may still come on. GetBestSub has to pass him over.
            EXPECT_EQ(side.squad()._reserves.back(), tired);
            // Taken off, never chosen again.
            EXPECT_NE(side.squad().GetBestSub(FormationManager::GetPositionOrigin(FormationID::_442, 5)), tired);
        }
    }
}

TEST_F(MatchSubsTest, AnInjuredPlayerGoesOffEvenAfterComingOnUnlessTheSubsAreUsed)
{
    // With every starter 30 above the reserve, the injury is the only reason left for a change.
    RateStartersAbove(home, 30.0f);
    Player* hurt = home.slot(7);
    hurt->_lastMatchStats._startTime = 2000;
    hurt->_injuryIndex = 2;
    // Three is the limit: with 3 made even an injured player stays on, while with 2 made he is
    // replaced and the count reaches 3.
    home.squad()._stats._subsMade = 3;
    EXPECT_FALSE(engine->ProcessSubstitution(0, false));
    EXPECT_EQ(home.slot(7), hurt);

    home.squad()._stats._subsMade = 2;
    EXPECT_TRUE(engine->ProcessSubstitution(0, false));
    EXPECT_NE(home.slot(7), hurt);
    EXPECT_EQ(home.squad()._stats._subsMade, 3);
}

TEST_F(MatchSubsTest, NoReserveLeftLogsAndChangesNothing)
{
    home.squad()._reserves.clear();
    // The injury gives the engine a player who must go off, so the call gets as far as looking for
    // a reserve.
    home.slot(4)->_injuryIndex = 1;
    EXPECT_FALSE(engine->ProcessSubstitution(0, true));
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error), "No available subs");
    EXPECT_TRUE(subs.empty());
}

TEST_F(MatchSubsTest, PlannedChecksWaitUntilTheOtherSideHasTheBall)
{
    // Both sides are due at the current tick. Only one draw is queued for each call, since a side
    // that merely waits a tick takes none.
    engine->_nextSubFrame = {300, 300};
    PlaceBall(0, {10, 14});
    script.Push({77});
    engine->CheckPlannedSubstitutions();
    EXPECT_EQ(engine->_nextSubFrame[0], 301);  // home on the ball: moves on a tick
    EXPECT_EQ(engine->_nextSubFrame[1], 377);  // away decided; the next check 60-119 ticks on

    // Home's postponed check is now due and the ball is with away, so the draw of 80 sets it to
    // 301 + 80 = 381. Away isn't due until 377 and keeps its tick.
    engine->_matchTicks = 301;
    PlaceBall(1, {10, 14});
    script.Push({80});
    engine->CheckPlannedSubstitutions();
    EXPECT_EQ(engine->_nextSubFrame[0], 381);
    EXPECT_EQ(engine->_nextSubFrame[1], 377);
}

TEST_F(MatchSubsTest, CardsAndBans)
{
    struct Case {
        const char* name;
        FixtureType type;
        // The first draw picks the card: 30 gives none, 29 a yellow, 0 a straight red. A league
        // straight red takes a second draw for the ban, 3 + 0 or 3 + 1 matches. The other bans are
        // fixed and take no draw.
        std::vector<double> draws;
        int yellowsBefore;
        int card;
        int ban;
        // A second yellow turns into a red, and the earlier booking is taken back from the team's
        // count. The test books the player without raising that count, so it goes from 0 to -1.
        int teamYellows, teamReds;
    };
    const std::vector<Case> cases = {
        {"no card", FixtureType::League, {30}, 0, 0, 0, 0, 0},
        {"yellow", FixtureType::League, {29}, 0, 1, 0, 1, 0},
        {"straight red in the league, 3", FixtureType::League, {0, 0}, 0, 2, 3, 0, 1},
        {"straight red in the league, 4", FixtureType::League, {0, 1}, 0, 2, 4, 0, 1},
        {"straight red in a friendly", FixtureType::Friendly, {0}, 0, 2, 1, 0, 1},
        {"second yellow in the league", FixtureType::League, {1}, 1, 3, 2, -1, 1},
        {"second yellow in a friendly", FixtureType::Friendly, {1}, 1, 3, 1, -1, 1},
        {"second yellow under 23", FixtureType::U23, {1}, 1, 3, 1, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchSide side{4};
        engine->_teams[1] = &side.squad();
        fixture._fixtureType = c.type;
        PlaceBall(0, {10, 14});
        Player* fouler = side.slot(6);
        fouler->_lastMatchStats._yellowCards = static_cast<int8_t>(c.yellowsBefore);
        cards.clear();
        script.Clear();
        for (double d : c.draws) script.Push({d});

        engine->Foul(home.slot(5), fouler);
        ASSERT_EQ(cards, std::vector<int>{c.card});
        // An empty queue shows that each case used exactly its listed draws, so a friendly's red
        // doesn't draw for the length of the ban.
        EXPECT_EQ(script.Left(), 0u);
        EXPECT_EQ(fouler->GetBanDuration(), c.ban);
        EXPECT_EQ(side.squad()._stats._yellowCards, c.teamYellows);
        EXPECT_EQ(side.squad()._stats._redCards, c.teamReds);
        EXPECT_EQ(side.squad()._stats._foulsMade, 1);
        EXPECT_EQ(fouler->_lastMatchStats._fouls, 1);
        // Cards 2 and 3 both send the player off. An end time of -1 means he is still playing.
        const bool off = c.card >= 2;
        EXPECT_EQ(side.squad().GetRemainingPlayers(), off ? 10 : 11);
        EXPECT_EQ(fouler->_lastMatchStats._endTime, off ? 1800 : -1);
        if (off) {
            EXPECT_EQ(fouler->_lastMatchStats._yellowCards, 0);
        }
    }
    EXPECT_TRUE(engine->_freekickGiven);
}

TEST_F(MatchSubsTest, AFoulInTheBoxIsAPenaltyAndASideOfEightGetsNoCards)
{
    for (int slot = 8; slot < 11; ++slot) away.squad()._activePlayers[slot] = nullptr;
    PlaceBall(0, {10, 23});
    // A draw of 0 would be a straight red for a full side. Here it stays in the queue: with eight
    // players left the card is settled as 0 without drawing.
    script.Push({0});
    engine->Foul(home.slot(5), away.slot(4));
    EXPECT_EQ(cards, std::vector<int>{0});
    EXPECT_EQ(script.Left(), 1u);
    EXPECT_TRUE(engine->_penaltyGiven);
    EXPECT_EQ(engine->_foulsInHalf, 1);
}

TEST_F(MatchSubsTest, ARedCardRefitsTheTenIntoSlotsZeroToNine)
{
    using enum PlayingPosition;
    const std::vector<PlayingPosition> positions = {GK, CB, CB, FB, FB, CM, CM, WM, WM, CF, CF};
    // Positions are set to match the slots, so the checks below can tell by position who moved.
    // The fouler leaves a gap at slot 3, in the middle of the line-up, and yet it is slot 10 that
    // must end up empty.
    for (int slot = 0; slot < 11; ++slot) away.slot(slot)->_position = positions[static_cast<size_t>(slot)];
    Player* keeper = away.slot(0);
    Player* leftBack = away.slot(4);
    Player* fouler = away.slot(3);
    PlaceBall(0, {10, 14});
    script.Push({0, 0});
    engine->Foul(home.slot(5), fouler);

    const MatchSquad& s = away.squad();
    EXPECT_EQ(s._activePlayers[10], nullptr);
    EXPECT_EQ(s.GetRemainingPlayers(), 10);
    EXPECT_EQ(s._activePlayers[0], keeper);
    for (int slot = 1; slot <= 2; ++slot) EXPECT_EQ(s._activePlayers[slot]->_position, CB);
    // The one full back left takes the first full-back slot.
    EXPECT_EQ(s._activePlayers[3], leftBack);
    // Everyone who started, apart from the fouler, must still be in a slot, and nobody else may
    // be. This catches a player lost while the slots are refilled.
    for (const auto& p : away.players) {
        const bool onPitch = std::find(s._activePlayers.begin(), s._activePlayers.end(), p.get()) != s._activePlayers.end();
        const bool starter = p.get() != fouler && p->_lastMatchStats._startTime == 0;
        EXPECT_EQ(onPitch, starter);
    }
}

TEST_F(MatchSubsTest, ManualSubstitutionIsRecordedOnTheSquadOfThePlayerComingOn)
{
    Player* on = away.squad()._reserves.front();
    Player* off = away.slot(8);
    // The squad makes the swap first, and ManualSubstitution then records it. The count of 1 below
    // covers both calls, so the change is counted once.
    away.squad().SubstitutePlayer(8, on);
    engine->ManualSubstitution(on, off);
    EXPECT_EQ(on->_lastMatchStats._startTime, 1800);
    EXPECT_EQ(off->_lastMatchStats._endTime, 1800);
    EXPECT_EQ(away.squad()._stats._subsMade, 1);
    EXPECT_EQ(home.squad()._stats._subsMade, 0);
    ASSERT_EQ(subs.size(), 1u);
    EXPECT_EQ(subs[0].on, on);
}

// ---- Fitness and injuries.
class MatchFitnessTest : public MatchSubsTest {
protected:
    void SetUp() override
    {
        MatchSubsTest::SetUp();
        engine->PlayerInjured_Event.Subscribe([this](Player* p) { injured.push_back(p); });
        for (MatchSide* side : {&home, &away}) {
            // Six injuries stop the pass for a side, so 4 leaves room for two more.
            side->squad()._injuries = 4;
            for (const auto& p : side->players) {
                p->_fitness = 100.0f;
                p->_matchSharpness = 100;
                p->_fitnessDecrement = 0.0f;  // condition stays 100: only the tired can be hurt
            }
        }
    }
    std::vector<Player*> injured;
};

TEST_F(MatchFitnessTest, ASquadWithSixInjuriesNeitherTiresNorGetsHurt)
{
    home.squad()._injuries = 6;
    away.squad()._injuries = 6;
    home.slot(3)->_fitnessDecrement = -0.3f;
    PlaceBall(0, {10, 14});
    script.Push({0});
    engine->UpdateFitnessAndInjuries();
    EXPECT_EQ(home.slot(3)->_fitness, 100.0f);
    EXPECT_EQ(script.Left(), 1u);
}

TEST_F(MatchFitnessTest, EffortFallsWithDistanceAndCostsMoreWithoutTheBall)
{
    for (MatchSide* side : {&home, &away})
        for (int slot = 0; slot < 11; ++slot) side->slot(slot)->_fitnessDecrement = -0.3f;
    home.squad()._injuries = 6;  // only the away side runs
    PlaceBall(0, {10, 14});
    engine->_currentPlayer = nullptr;
    // One draw for each away player, too high to injure anyone. With no current player nobody is
    // spared the test, so all eleven are used.
    std::vector<double> noInjury(11, 1999999.0);
    for (double d : noInjury) script.Push({d});
    engine->UpdateFitnessAndInjuries();
    // Away slot 9 of a 4-4-2 stands at (7,22): 8 rows and 3 columns from (10,14) is 9 steps.
    EXPECT_FLOAT_EQ(away.slot(9)->_fitness, 100.0f - 41 * 0.3f / 340.0f);
    // The keeper's 14 steps count 15 more.
    EXPECT_FLOAT_EQ(away.slot(0)->_fitness, 100.0f - 21 * 0.3f / 340.0f);
    EXPECT_EQ(script.Left(), 0u);
}

TEST_F(MatchFitnessTest, NeitherSidesCarrierIsTestedAndAnInjuryBringsOnASub)
{
    for (int team = 0; team < 2; ++team) {
        SCOPED_TRACE(team);
        MatchSide& side = team == 0 ? home : away;
        side.slot(5)->_fitness = 0.0f;  // condition 25: 75^1.5 beats a draw of 0
        PlaceBall(team, {10, 14}, 5);
        script.Clear();
        // A draw of 0 hurts only a player below full condition: at 100 the bound is 0 and the draw
        // isn't under it. The bound for the tired player is 75^1.5, about 650.
        for (int i = 0; i < 22; ++i) script.Push({0});
        engine->UpdateFitnessAndInjuries();
        EXPECT_TRUE(injured.empty());
        EXPECT_EQ(script.Left(), 1u);  // 21 draws: the carrier is not tested
        // Restored because this player is no longer the carrier in the next round, and a draw of 0
        // would then injure him.
        side.slot(5)->_fitness = 100.0f;
    }

    Player* tired = away.slot(2);
    tired->_fitness = 0.0f;
    RateStartersAbove(away, 30.0f);
    PlaceBall(0, {10, 14}, 5);
    script.Clear();
    for (int i = 0; i < 22; ++i) script.Push({0});
    engine->UpdateFitnessAndInjuries();
    ASSERT_EQ(injured, std::vector<Player*>{tired});
    EXPECT_TRUE(tired->IsInjured());
    EXPECT_EQ(away.squad()._injuries, 5);
    EXPECT_NE(away.slot(2), tired);
    ASSERT_EQ(subs.size(), 1u);
    EXPECT_EQ(subs[0].off, tired);
}

TEST_F(MatchFitnessTest, TheInjuryThatFillsTheCountSparesTheRestOfThatSide)
{
    home.squad()._injuries = 5;
    Player* first = home.slot(2);
    Player* later = home.slot(7);
    // Slot 2 is tested before slot 7. The first injury raises the count from 5 to 6, so the second
    // player is spared although he is just as tired.
    first->_fitness = 0.0f;
    later->_fitness = 0.0f;
    RateStartersAbove(home, 30.0f);
    PlaceBall(0, {10, 14});
    engine->_currentPlayer = nullptr;
    for (int i = 0; i < 60; ++i) script.Push({0});
    engine->UpdateFitnessAndInjuries();
    EXPECT_EQ(injured, std::vector<Player*>{first});
    EXPECT_EQ(home.squad()._injuries, 6);
    EXPECT_FALSE(later->IsInjured());
}

// An injury's listeners may move the ball and change the set-up: the rest of the pass measures
// from where the ball now is, but from the slot points the pass began with.
TEST_F(MatchFitnessTest, AfterAnInjuryTheRestRunFromTheNewBallAndTheFirstPoints)
{
    home.squad()._injuries = 6;  // only the away side runs
    Player* tired = away.slot(2);
    tired->_fitness = 0.0f;
    // Bound before the pass, so it still names the same player if the line-up changes meanwhile.
    Player& runner = *away.slot(9);
    runner._fitnessDecrement = -0.3f;
    RateStartersAbove(away, 30.0f);
    PlaceBall(0, {10, 14});
    const PitchCoord moved(3, 26);
    engine->PlayerInjured_Event.Subscribe([this, moved](Player*) {
        engine->_ballLoc = moved;
        away.squad()._formation = FormationID::_352;
        // A listener that picks a player reads the new set-up.
        engine->SelectPlayer(&away.squad(), MatchEngine::Defending, moved, 0.1f, false, nullptr);
    });
    // Home is skipped, so the first draws go to away slots 0, 1 and 2. The third, 0, injures the
    // tired player before slot 9 has run.
    script.Push({1999999});
    script.Push({1999999});
    script.Push({0});
    for (int i = 0; i < 40; ++i) script.Push({1999999});
    engine->UpdateFitnessAndInjuries();
    ASSERT_EQ(injured, std::vector<Player*>{tired});

    const int d = FormationManager::GetPositionOrigin(FormationID::_442, 9).Distance(moved);
    // The fixture tells the three readings apart.
    ASSERT_NE(d, FormationManager::GetPositionOrigin(FormationID::_442, 9).Distance(PitchCoord(10, 14)));
    ASSERT_NE(d, FormationManager::GetPositionOrigin(FormationID::_352, 9).Distance(moved));
    // Effort never drops below 1, however far away the ball is.
    EXPECT_FLOAT_EQ(runner._fitness, 100.0f - static_cast<float>(std::max(50 - d, 1)) * 0.3f / 340.0f);
}

TEST_F(MatchFitnessTest, UnderTwentyThreeMatchesSkipThePass)
{
    // The injury counts stay at 4, so the fixture type alone has to stop the pass.
    fixture._fixtureType = FixtureType::U23;
    home.slot(3)->_fitnessDecrement = -0.3f;
    PlaceBall(0, {10, 14});
    engine->UpdateFitnessAndInjuries();
    EXPECT_EQ(home.slot(3)->_fitness, 100.0f);
}

// ---- Game plans.
TEST_F(MatchSubsTest, PlanPeriodFollowsRatingsAndManager)
{
    MatchSide strong{5, 70.0f};
    engine->_teams[0] = &strong.squad();
    EXPECT_EQ(engine->GetGamePlanPeriod(0), 220);
    strong.manager._rating = 90;
    EXPECT_EQ(engine->GetGamePlanPeriod(0), 35);
    strong.squad()._manager = nullptr;  // rates 0
    // 210 is three times the gap between the side's 70 and a manager at 0. A manager at 60 fits
    // the same sum: 10 * 3 * 5 + 70 = 220.
    EXPECT_EQ(engine->GetGamePlanPeriod(0), (210 * 5) + 70);

    strong.squad()._manager = &strong.manager;
    strong.manager._rating = 60;
    int changes = 0;
    auto handle = MatchEngine::onFormationChange.Subscribe([&changes] { ++changes; });
    // 440 is twice the period of 220, so the plan is applied at this tick and not at 441.
    engine->_matchTicks = 440;
    engine->ApplyGamePlanTimer(0);
    engine->_matchTicks = 441;
    engine->ApplyGamePlanTimer(0);
    EXPECT_EQ(changes, 1);
    // The event is static and outlives this test, while the listener refers to a local counter.
    // Left subscribed, it would write to a variable that no longer exists.
    MatchEngine::onFormationChange.Unsubscribe(handle);
}

TEST_F(MatchSubsTest, PlansAreChosenFromTheFixturesClubs)
{
    // The players' own club says otherwise: the fixture's clubs count.
    Club decoy;
    decoy._clubRating = 10;
    // Both sides get the same decoy, so ratings read through the players would show no gap. The
    // fixture's clubs differ by 20, which is worth the 2 in the sums below.
    home.slot(0)->_currentClub = &decoy;
    away.slot(0)->_currentClub = &decoy;
    home.club._clubRating = 80;
    away.club._clubRating = 60;
    struct Plan {
        Club* club;
        GamePlan plan;
        bool tied;
    };
    std::vector<Plan> plans;
    engine->GamePlan_Event.Subscribe([&plans](Club* club, GamePlan plan, bool tied) { plans.push_back({club, plan, tied}); });
    engine->_matchTicks = 0;
    engine->UpdateGamePlans(0);
    engine->UpdateGamePlans(1);
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_EQ(plans[0].club, &home.club);
    EXPECT_EQ(plans[0].plan, GamePlan::AllOutAttack);  // 0.5 + 2
    EXPECT_TRUE(plans[0].tied);
    EXPECT_EQ(plans[1].club, &away.club);
    EXPECT_EQ(plans[1].plan, GamePlan::VeryDefensive);  // -0.5 - 2

    // An unchanged plan raises no event.
    engine->UpdateGamePlans(0);
    EXPECT_EQ(plans.size(), 2u);
}

TEST_F(MatchSubsTest, PlayStyleChangesFromTheSecondHalfOutsideAShootOut)
{
    engine->_stateIndex = 1;
    EXPECT_FALSE(engine->CanAlterPlaystlye());
    engine->_stateIndex = 2;
    EXPECT_TRUE(engine->CanAlterPlaystlye());
    // The shoot-out flag wins even though the state index still allows a change.
    engine->_isShootOut = true;
    EXPECT_FALSE(engine->CanAlterPlaystlye());
    engine->AddMeddling(2);
    engine->AddMeddling(3);
    EXPECT_EQ(engine->GetMeddlingCost(), 5);
}

} // namespace
