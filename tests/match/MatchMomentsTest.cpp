/*
 * Checks the engine's list of highlight moments against a second list built from the events
 * themselves. Watch must subscribe before play starts, so that both lists see the same shots,
 * goals and penalties; the tests then compare them entry by entry, in order, for a watched match,
 * an overfull list and a quick simulation.
 */
#include "MatchTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

// The moments a watched match keeps for its highlights: one for each shot, goal and awarded
// penalty, noted as its event is raised; the day loop's quick simulation keeps none.
namespace {

using Moment = MatchEngine::HighlightMoment;
using MatchEvent = MatchEngine::MatchEvent;
using ShotType = MatchEngine::ShotType;

class MatchMomentsTest : public MatchFixture {
protected:
    // What each event says, in the order they came.
    void Watch()
    {
        engine->ShotMade_Event.Subscribe([this](Player* striker, bool onTarget, ShotType type, bool corner) {
            // The tick is read while the event is being raised, so it matches the engine's own
            // entry only if that is noted at the same tick.
            expected.push_back({engine->_matchTicks, onTarget ? MatchEvent::SavedShot : MatchEvent::MissedShot, type,
                                striker->_squadRef == &away.squad(), striker, nullptr, corner});
        });
        engine->GoalScored_Event.Subscribe([this](Player* scorer, ShotType type) {
            expected.push_back({engine->_matchTicks, MatchEvent::Goal, type, scorer->_squadRef == &away.squad(), scorer, nullptr, false});
        });
        engine->FoulEvent.Subscribe([this](bool penalty, int, Player* fouler, Player* victim) {
            if (penalty)
                expected.push_back({engine->_matchTicks, MatchEvent::PenaltyGiven, ShotType::Penalty,
                                    victim->_squadRef == &away.squad(), victim, fouler, false});
        });
    }

    std::vector<Moment> Recorded() const
    {
        return {engine->GetHighlights(), engine->GetHighlights() + engine->GetHighlightCount()};
    }

    std::vector<Moment> expected;
};

TEST_F(MatchMomentsTest, AWatchedMatchRecordsEachShotGoalAndAwardAsItsEventSaysIt)
{
    Watch();
    StartWatched();
    engine->SkipToEnd();
    // Two empty lists would also be equal, and past the limit the engine's list would be shorter,
    // so both are ruled out before comparing.
    ASSERT_FALSE(expected.empty());
    ASSERT_LE(expected.size(), static_cast<size_t>(MatchEngine::MaxMoments));
    EXPECT_EQ(Recorded(), expected);
    EXPECT_EQ(engine->GetDroppedMoments(), 0);

    // The next match starts empty.
    fixture._played = false;
    engine->PrepFixture(fixture);
    EXPECT_EQ(engine->GetHighlightCount(), 0);
}

TEST_F(MatchMomentsTest, PastSixtyFourMomentsAreCountedAndDropped)
{
    Attach();
    // Attach alone does not start a watched match, so recording is switched on by hand.
    engine->SetRecordMoments(true);
    Watch();
    for (int shot = 0; shot < 70; ++shot) {
        PlaceBall(0, PitchCoord(10, 24));
        engine->Shoot(4);
    }
    // One moment for each of the 70 shots. The first 64 are kept and 70 - 64 = 6 are counted as
    // dropped.
    ASSERT_EQ(expected.size(), 70u);
    EXPECT_EQ(engine->GetHighlightCount(), MatchEngine::MaxMoments);
    EXPECT_EQ(engine->GetDroppedMoments(), 6);
    expected.resize(MatchEngine::MaxMoments);
    EXPECT_EQ(Recorded(), expected);
}

TEST_F(MatchMomentsTest, TheDayLoopsQuickSimulationRecordsNothing)
{
    Watch();
    engine->QuickSimFixture(fixture, false);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(engine->GetHighlightCount(), 0);
    EXPECT_EQ(engine->GetDroppedMoments(), 0);
}

} // namespace
