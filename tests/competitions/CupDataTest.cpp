/*
 * Checks how the built-in cups count a round's open ties, which revenue type a fixture earns and
 * where a cup's winner comes from. The tests share static state: the date in DateManager, the
 * fixtures in FixtureManager and the cups that InitialiseCups builds. In the counting test the
 * date and fixtures must be in place before InitialiseCups runs, because the count is taken while
 * the cups are built. The winner is looked up on demand, so there the final may be stored after
 * the cups exist.
 */
#include <gtest/gtest.h>

#include "CompetitionsTestWorld.h"

namespace {

struct StoredFixture {
    int round;
    bool played;
    // Id of the linked first leg, or -1 for none; any other value makes the fixture a second leg
    // in these cases.
    int replay;
};

struct RecountCase {
    const char* what;
    host::Date date;
    int roundIndex;
    std::vector<StoredFixture> fixtures;
    int expectedRemaining;
};

// How many ties of a round are still open when the cups are built from a loaded fixture store.
TEST(CupDataTest, OpenTiesAreCountedFromTheStoreOnceTheRoundHasBegun)
{
    // In the second case three fixtures belong to round 1 and two of those are unplayed, so 2
    // remain; the round 2 fixture does not count. In the last two-leg case only the second leg
    // linked to 10 is unplayed, which gives 1.
    const RecountCase cases[] = {
        {"round not begun keeps its tie count", host::Date(2020, 7, 1), 1, {{1, false, -1}}, 36},
        {"round under way counts open matches", host::Date(2020, 8, 11), 1,
         {{1, false, -1}, {1, false, -1}, {1, true, -1}, {2, false, -1}}, 2},
        {"two-leg round with all first legs open keeps its count", host::Date(2021, 1, 5), 6,
         {{6, false, -1}, {6, false, -1}, {6, false, 10}, {6, false, 11}}, 2},
        {"two-leg round counts only second legs once fewer remain", host::Date(2021, 1, 5), 6,
         {{6, true, -1}, {6, true, -1}, {6, false, 10}, {6, true, 11}}, 1},
        {"first days of June count even a later round", host::Date(2020, 6, 7), 7, {{7, false, -1}}, 1},
    };
    for (const RecountCase& c : cases) {
        SCOPED_TRACE(c.what);
        CompetitionsTestWorld world;
        DateManager::SetDate(c.date);
        for (const StoredFixture& stored : c.fixtures) {
            auto fixture = std::make_unique<Fixture>();
            fixture->_compID = "E_C2";
            fixture->_round = static_cast<uint8_t>(stored.round);
            fixture->_played = stored.played;
            fixture->_replay = stored.replay;
            FixtureManager::AddFixture(std::move(fixture), false);
        }
        CompetitionManager::InitialiseCups();
        auto& cup = static_cast<CupData&>(*CompetitionManager::GetCompetition("E_C2"));
        EXPECT_EQ(cup.GetRound(c.roundIndex)->_matchesRemaining, c.expectedRemaining);

        // A new season's recount starts from the full count wherever the round has not begun.
        DateManager::SetDate(host::Date(2020, 7, 1));
        cup.Reset();
        EXPECT_EQ(cup.GetRound(c.roundIndex)->_matchesRemaining, cup.GetRound(c.roundIndex)->_matchCount);
    }
}

TEST(CupDataTest, FinalIsAtANeutralVenueAndLowerCupsKeepTheGate)
{
    CompetitionsTestWorld world;
    CompetitionManager::InitialiseCups();
    struct GateCase {
        const char* cup;
        int round;
        int revenueType;
    };
    const GateCase cases[] = {{"E_1C", 10, 2}, {"E_1C", 3, 1}, {"E_C2", 2, 1}, {"E_C3", 6, 2}, {"E_C3", 1, 0},
                              {"E_C4", 1, 0}};
    for (const GateCase& c : cases) {
        // Only the round is set, so the result can depend on nothing but cup and round. Rounds 10
        // of E_1C and 6 of E_C3 are finals and give 2.
        Fixture fixture;
        fixture._round = static_cast<uint8_t>(c.round);
        EXPECT_EQ(CompetitionManager::GetCompetition(c.cup)->GetRevenueType(fixture), c.revenueType)
            << c.cup << " round " << c.round;
    }
}

TEST(CupDataTest, WinnerComesFromThePlayedFinal)
{
    CompetitionsTestWorld world;
    Club& home = world.AddClub(Country::England, 1);
    Club& away = world.AddClub(Country::England, 1);
    CompetitionManager::InitialiseCups();
    auto& cup = static_cast<CupData&>(*CompetitionManager::GetCompetition("E_C3"));
    auto final = std::make_unique<Fixture>();
    final->_compID = "E_C3";
    final->_round = 6;
    final->_homeTeam = &home;
    final->_awayTeam = &away;
    final->_homeScore = 0;
    final->_awayScore = 1;
    // The store takes ownership; the returned pointer lets the test mark the same fixture as
    // played later.
    Fixture* stored = FixtureManager::AddFixture(std::move(final), false);
    // The score already reads 0-1, but an unplayed final has no winner.
    EXPECT_EQ(cup.GetCupWinner(), nullptr);
    CompetitionManager::StoreCupWinners();
    EXPECT_EQ(world.user.GetDomCupWinner("E_C3"), -1);
    stored->_played = true;
    EXPECT_EQ(cup.GetCupWinner(), &away);

    // Only cups with a played final replace the stored winner; the others keep theirs.
    CompetitionManager::StoreCupWinners();
    EXPECT_EQ(world.user.GetDomCupWinner("E_C3"), away._clubID);
    EXPECT_EQ(world.user.GetDomCupWinner("E_1C"), 26);
}

} // namespace
