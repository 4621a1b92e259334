// The in-match changes: substitutions left, the manager's patience with the cost, the links that
// a swap and its undoing leave, and what confirmation writes into the squad and the engine.
#include "match/MatchTestSupport.h"

#include "host/core/Log.h"
#include "model/MatchStats.h"
#include "screens/matchday/MatchChangeModel.h"

#include <gtest/gtest.h>

namespace {

using Outcome = MatchChangeModel::Outcome;

// The tests edit the home squad through the model and read the engine's substitution events back
// from subs, so a confirmation can be checked both in the squad and in what was announced.
class MatchChangeModelTest : public MatchFixture {
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        Attach();
        // A higher personality means less patience: with 3 a cost of 9 still passes and 11 does
        // not, with 5 the 9 is already refused, and -10 lets a whole friendly bench through.
        home.manager._personality = 3;
        engine->SubstitutionEvent.Subscribe([this](Player* on, Player* off) { subs.push_back({on, off}); });
    }

    // Starter `slot` off, bench seat `seat` on.
    bool Substitute(int slot, int seat)
    {
        // The first argument is a marker, the second is looked up from a place. Marker PitchSlots
        // + seat sits in its own seat only until it is moved, so a bench marker can be sent on
        // this way once; undoing a swap has to go through MarkerIn for both places.
        return model.SwitchMarkers(MatchChangeModel::PitchSlots + seat, model.MarkerIn(slot));
    }

    // Reads the four settings back from the squad at the moment of the call, so Confirm is given
    // nothing new apart from the swapped players.
    MatchChangeModel::Choices Unchanged()
    {
        MatchSquad& squad = home.squad();
        return {squad.GetFormation(true), squad.GetMentality(true), squad.GetDefensiveTactic(true), squad.GetPlayStyle(true)};
    }

    MatchChangeModel model;
    // Pairs in the order of the event's arguments: the player coming on first, the one going off
    // second.
    std::vector<std::pair<Player*, Player*>> subs;
};

TEST_F(MatchChangeModelTest, SubstitutionsLeftGateTheConfirmation)
{
    // The substitution already made comes off the engine's allowance, which leaves 2. Two swaps
    // bring the count to 0, and the third is still accepted by the model and shows as -1; it is
    // Confirm that turns the set down.
    home.squad()._stats._subsMade = 1;
    model.Open(home.squad(), engine->GetSubCount());
    EXPECT_EQ(model.ChangesRemaining(), 2);

    Player* firstOn = home.squad()._reserves[0];
    Player* firstOff = home.slot(9);
    ASSERT_TRUE(Substitute(9, 0));
    ASSERT_TRUE(Substitute(10, 1));
    EXPECT_EQ(model.ChangesRemaining(), 0);
    ASSERT_TRUE(Substitute(8, 2));
    EXPECT_EQ(model.ChangesRemaining(), -1);
    EXPECT_EQ(model.Confirm(*engine, Unchanged()), Outcome::TooManySubstitutions);
    // The refusal comes before anything is written: no event has been sent and slot 9 still holds
    // its starter.
    EXPECT_TRUE(subs.empty());
    EXPECT_EQ(home.slot(9), firstOff);

    // Swapping the same two places again undoes the third substitution. Both markers have moved by
    // now, so they are found by place.
    ASSERT_TRUE(model.SwitchMarkers(model.MarkerIn(8), model.MarkerIn(MatchChangeModel::PitchSlots + 2)));
    EXPECT_EQ(model.ChangesRemaining(), 0);
    EXPECT_EQ(model.Confirm(*engine, Unchanged()), Outcome::Applied);
    ASSERT_EQ(subs.size(), 2u);
    // Seat 0 for slot 9 is announced first, and the undone swap is missing from the events.
    EXPECT_EQ(subs[0], std::make_pair(firstOn, firstOff));
    EXPECT_EQ(home.slot(9), firstOn);
    // One made before plus two confirmed now gives 3, and two substitutions at 3 each give the
    // meddling cost of 6.
    EXPECT_EQ(home.squad()._stats._subsMade, 3);
    EXPECT_EQ(firstOff->_lastMatchStats._endTime, engine->GetMatchTime());
    EXPECT_EQ(engine->GetMeddlingCost(), 6);

    // The next opening hides the players taken off and has none left.
    model.Open(home.squad(), 0);
    // Three substitutions are on record and the allowance passed in is 0, yet the count opens at 0
    // and not at -3.
    EXPECT_EQ(model.ChangesRemaining(), 0);
    for (int place = MatchChangeModel::PitchSlots; place < MatchChangeModel::MarkerCount; ++place)
        EXPECT_NE(model.GetMarker(model.MarkerIn(place)).player, firstOff);
}

TEST_F(MatchChangeModelTest, TheManagersPatienceFollowsTheCost)
{
    struct Case {
        int substitutions;
        bool exchange;
        int cost;
        const char* thoughts;
        bool acceptable;
    };
    // A substitution costs 3 and an exchange of two starters 2, so the last case is 3 * 3 + 2 =
    // 11. The costs 9 and 11 share the same thoughts but not the same verdict, so the text alone
    // does not tell whether the changes pass.
    const Case cases[] = {
        {1, false, 3, "ManagerThoughtsChangesAcceptable", true},
        {2, false, 6, "ManagerThoughtsCanAgree", true},
        {3, false, 9, "ManagerThoughtsNotHappy", true},
        {3, true, 11, "ManagerThoughtsNotHappy", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        // A fresh model drops the swaps of the case before. The squad needs no reset, because
        // nothing is confirmed in this test.
        model = MatchChangeModel();
        model.Open(home.squad(), 3);
        for (int i = 0; i < c.substitutions; ++i) {
            // Takes off slots 10, 9 and 8 for seats 0, 1 and 2, which leaves the starters in slots
            // 1 and 2 free for the exchange below.
            ASSERT_TRUE(Substitute(10 - i, i));
        }
        if (c.exchange) {
            ASSERT_TRUE(model.SwitchMarkers(model.MarkerIn(1), model.MarkerIn(2)));
        }
        EXPECT_EQ(model.CurrentCost(), c.cost);
        EXPECT_EQ(model.ThoughtsTerm(), c.thoughts);
        EXPECT_EQ(model.ChangesAcceptable(), c.acceptable);
    }
}

TEST_F(MatchChangeModelTest, ARefusedSetLeavesTheSquadAsItWas)
{
    home.manager._personality = 5;
    model.Open(home.squad(), 3);
    const auto before = home.squad()._activePlayers;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Substitute(10 - i, i));
    EXPECT_FALSE(model.ChangesAcceptable());
    // Three substitutions fit the allowance of 3, so it is the cost of 9 against a personality of
    // 5 that refuses them, not the count.
    EXPECT_EQ(model.Confirm(*engine, Unchanged()), Outcome::ManagerRefuses);
    EXPECT_EQ(home.squad()._activePlayers, before);
    EXPECT_TRUE(subs.empty());
    // Undoing one swap brings the cost back within his patience.
    ASSERT_TRUE(model.SwitchMarkers(model.MarkerIn(8), model.MarkerIn(MatchChangeModel::PitchSlots + 2)));
    // Two substitutions are left at a cost of 6, which this stricter manager still accepts.
    EXPECT_TRUE(model.ChangesAcceptable());
    EXPECT_EQ(model.Confirm(*engine, Unchanged()), Outcome::Applied);
    EXPECT_EQ(subs.size(), 2u);
}

TEST_F(MatchChangeModelTest, SwapsThatChangeNothingCostNothing)
{
    model.Open(home.squad(), 3);
    ASSERT_TRUE(Substitute(4, 0));
    // The starter's marker now sits in the first seat, and its offFor names the marker that took
    // his place on the pitch.
    EXPECT_EQ(model.GetMarker(model.MarkerIn(MatchChangeModel::PitchSlots)).offFor, model.MarkerIn(4));
    // State 1 marks a player coming on, 2 one going off, and 0 one without a movement.
    EXPECT_EQ(model.MovementState(model.MarkerIn(4)), 1);
    EXPECT_EQ(model.MovementState(model.MarkerIn(MatchChangeModel::PitchSlots)), 2);
    // And back again: no link, no cost, nothing used.
    ASSERT_TRUE(model.SwitchMarkers(model.MarkerIn(4), model.MarkerIn(MatchChangeModel::PitchSlots)));
    // Both directions of the link must be gone from each marker, not just from the two that were
    // swapped.
    for (int m = 0; m < MatchChangeModel::MarkerCount; ++m) {
        EXPECT_EQ(model.GetMarker(m).onFor, MatchChangeModel::None);
        EXPECT_EQ(model.GetMarker(m).offFor, MatchChangeModel::None);
        EXPECT_EQ(model.MovementState(m), 0);
    }
    EXPECT_EQ(model.CurrentCost(), 0);
    EXPECT_EQ(model.ChangesRemaining(), 3);

    // Reordering the bench is free too.
    ASSERT_TRUE(model.SwitchMarkers(model.MarkerIn(MatchChangeModel::PitchSlots), model.MarkerIn(MatchChangeModel::PitchSlots + 3)));
    EXPECT_EQ(model.CurrentCost(), 0);
    EXPECT_EQ(model.ChangesRemaining(), 3);
    EXPECT_EQ(model.Confirm(*engine, Unchanged()), Outcome::Applied);
    // The fixture lists the starters first and the bench after them, so SlotCount + 3 is the
    // player from seat 3. The new bench order is written into the squad even though no
    // substitution is announced.
    EXPECT_EQ(home.squad()._reserves[0], home.players[MatchSquad::SlotCount + 3].get());
    EXPECT_TRUE(subs.empty());
}

TEST_F(MatchChangeModelTest, AThirdPlayerForOneJustBroughtOnTakesOverTheLink)
{
    model.Open(home.squad(), 3);
    Player* off = home.slot(6);
    Player* third = home.squad()._reserves[1];
    ASSERT_TRUE(Substitute(6, 0));
    ASSERT_TRUE(Substitute(6, 1));
    // Two swaps count as one substitution: the first substitute is back on the bench, so the cost
    // is 3 instead of 6 and 2 of 3 changes remain.
    EXPECT_EQ(model.CurrentCost(), 3);
    EXPECT_EQ(model.ChangesRemaining(), 2);
    EXPECT_EQ(model.Confirm(*engine, Unchanged()), Outcome::Applied);
    ASSERT_EQ(subs.size(), 1u);
    // The starter who went off is paired with the third player; the one who was on in between
    // appears in no event.
    EXPECT_EQ(subs[0], std::make_pair(third, off));
}

TEST_F(MatchChangeModelTest, AFriendlyAllowsSevenAndAnEmptySeatRefusesASwap)
{
    fixture._fixtureType = FixtureType::Friendly;
    // The type has to be set before the fixture is prepared, since the allowance of 7 read below
    // comes from the engine.
    engine->PrepFixture(fixture);
    MatchSquad& squad = *engine->GetTeam(0);
    // Patient enough for seven.
    home.manager._personality = -10;
    model.Open(squad, engine->GetSubCount());
    EXPECT_EQ(model.ChangesRemaining(), 7);
    int made = 0;
    // Empty seats are skipped. Each filled seat goes to its own slot, 1 + seat, so no substitute
    // replaces another and each swap uses up one change; slot 0 stays as it is.
    for (int seat = 0; seat < MatchChangeModel::BenchSlots; ++seat) {
        if (!model.GetMarker(model.MarkerIn(MatchChangeModel::PitchSlots + seat)).player) continue;
        ASSERT_TRUE(model.SwitchMarkers(model.MarkerIn(MatchChangeModel::PitchSlots + seat), model.MarkerIn(1 + seat)));
        ++made;
    }
    EXPECT_EQ(model.ChangesRemaining(), 7 - made);
    EXPECT_EQ(model.Confirm(*engine, {squad.GetFormation(true), squad.GetMentality(true), squad.GetDefensiveTactic(true),
                                      squad.GetPlayStyle(true)}),
              Outcome::Applied);
    EXPECT_EQ(static_cast<int>(subs.size()), made);

    // A red card leaves an empty pitch place: nobody can be swapped into it.
    MatchChangeModel other;
    home.squad()._activePlayers[3] = nullptr;
    other.Open(home.squad(), 3);
    EXPECT_FALSE(other.SwitchMarkers(other.MarkerIn(MatchChangeModel::PitchSlots), other.MarkerIn(3)));
    EXPECT_EQ(other.CurrentCost(), 0);
}

TEST_F(MatchChangeModelTest, AChangedFormationAndMentalityCancelTheGamePlan)
{
    model.Open(home.squad(), 3);
    // Starting from the squad's own settings, just the formation and the mentality differ, and no
    // player is swapped.
    MatchChangeModel::Choices choices = Unchanged();
    choices.formation = FormationID::_433;
    choices.mentality = Mentality::Attacking;
    EXPECT_EQ(model.Confirm(*engine, choices), Outcome::Applied);
    EXPECT_TRUE(home.squad().ignoreGamePlan);
    EXPECT_EQ(home.squad().GetFormation(true), FormationID::_433);
    EXPECT_EQ(home.squad().GetMentality(true), Mentality::Attacking);
}

TEST_F(MatchChangeModelTest, APlayerTwiceAndAnUnknownPlaceAreReported)
{
    // The starter from slot 2 now also sits at the end of the bench, so the same player is met
    // twice when the model opens.
    home.squad()._reserves.push_back(home.slot(2));
    // The counts are shared by the whole process, so they are cleared just before Open. Raising
    // the minimum level to Error does not stop warnings from being counted.
    host::Log::ResetCounts();
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    model.Open(home.squad(), 3);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 1);
    // Changes are keyed by the player's _pID, so there is one entry for him, and the pitch place
    // met first is the one it keeps.
    EXPECT_EQ(model.Changes().at(home.slot(2)->_pID).oldPosition, 2);
    // A place without an entry gives an empty optional, so the result has to be checked before it
    // is read.
    EXPECT_FALSE(model.FindChange(40).has_value());
    ASSERT_TRUE(model.FindChange(12).has_value());
    EXPECT_EQ(model.FindChange(12)->oldPosition, 12);
}

} // namespace
