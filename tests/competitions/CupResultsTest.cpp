/*
 * Reports hand-scored fixtures to a cup and checks what follows: replays, moved clashes, the
 * matches a round still waits for, prize money, extra time and refusals. Most tests build a
 * CupKit, whose MakeCup registers the cup and whose Add and Play store a fixture, score it and
 * hand it over. MakeCup has to come before Add, Placeholders and Play, because those go through
 * the kit's cup pointer. Outcomes are read back from the cup's round, the clubs' competition
 * income and the static store FixtureManager::AllFixtures, where a new replay is the last entry.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CupTestKit.h"

namespace {

using RoundType = CupData::RoundType;

// The competition is not the kit's cup, so such a fixture only takes up a day of its two clubs.
// The reference is to the stored fixture and shows a later move.
Fixture& AddLeagueFixture(Club& home, Club& away, host::Date date)
{
    return CupKit::Store("E_3", FixtureType::League, 1, &home, &away, date);
}

TEST(CupResults, ADrawnMatchIsReplayedOnceAndTheReplaysWinnerIsPaidAsAnyWinner)
{
    CupKit kit;
    CupData& cup = kit.MakeCup({{RoundType::ReplayOnDraw, 2}, {RoundType::OneLeg, 1, {}, 14}}, 2);
    const std::vector<Club*> c = kit.Clubs(4);
    Fixture& drawn = kit.Add(1, c[0], c[1], CupKit::Tuesday(10));
    Fixture& other = kit.Add(1, c[2], c[3], CupKit::Tuesday(10));
    // The final's empty fixture must be stored before round 1 ends, as the winners are drawn into
    // it. Making it ahead of the size count below also leaves the replay as the only growth.
    Fixture& final = *kit.Placeholders(2)[0];
    const size_t before = FixtureManager::AllFixtures.size();

    kit.Play(drawn, 1, 1);
    ASSERT_EQ(FixtureManager::AllFixtures.size(), before + 1);
    const Fixture& replay = *FixtureManager::AllFixtures.back();
    EXPECT_EQ(replay._replay, drawn._gameID);
    EXPECT_EQ(replay._homeTeam, c[1]);
    EXPECT_EQ(replay._awayTeam, c[0]);
    EXPECT_EQ(replay._homeTeamID, c[1]->_clubID);
    EXPECT_EQ(replay._matchDate, CupKit::Tuesday(10).AddDays(3));
    EXPECT_EQ(replay._dateString, CupKit::Tuesday(10).AddDays(3).ToString());
    EXPECT_EQ(replay._round, 1);
    EXPECT_EQ(replay._fixtureType, FixtureType::DomCup);
    EXPECT_FALSE(replay._played);
    // A draw settles no tie: both ties of the round are still open and nobody has been paid.
    EXPECT_EQ(cup.GetRound(1)->_matchesRemaining, 2);
    EXPECT_EQ(CupKit::Prize(c[0]) + CupKit::Prize(c[1]), 0);

    kit.Play(other, 2, 0);
    EXPECT_EQ(cup.GetRound(1)->_matchesRemaining, 1);
    EXPECT_EQ(FixtureManager::AllFixtures.size(), before + 1) << "a decided match makes no replay";

    // The replay's home side is c[1], so 0-1 is a win for c[0]. The replay, and not the drawn
    // match, takes the count from 1 to 0.
    kit.Play(*FixtureManager::AllFixtures.back(), 0, 1);
    EXPECT_EQ(cup.GetRound(1)->_matchesRemaining, 0);
    EXPECT_EQ(CupKit::Prize(c[0]), 25000) << "the replay's winner";
    EXPECT_EQ(CupKit::Prize(c[2]), 25000) << "a first match's winner";
    EXPECT_EQ(CupKit::Prize(c[1]), 0);
    // The round is complete: the two winners are drawn into the final.
    EXPECT_TRUE(final.InvolvesClub(c[0]) && final.InvolvesClub(c[2]));
    EXPECT_EQ(cup.GetRound(2)->_matchesRemaining, 1);
}

// Another fixture of a replay's club on the replay's day moves to the first later day on which
// neither of its own clubs plays.
TEST(CupResults, AReplaysClashMovesToTheFirstDayFreeForBothItsClubs)
{
    struct Case {
        const char* what;
        // Clubs of the clash (0 and 1 are the drawn match's home and away club, 2 another club)
        // and the other fixtures of the clash's clubs, as days after the replay.
        int clashHome;
        int clashAway;
        std::vector<std::pair<int, int>> busy; // club, day
        int expectedShift;                     // -1: no clash at all
    };
    // In the last case the clash is club 2 against club 0: day 1 is taken by club 2 and day 2 by
    // club 0, so day 3 is the first that suits both.
    const Case cases[] = {
        {"no clash, nothing moves", -1, -1, {{2, 0}}, -1},
        {"the replay's home club's match moves a day", 1, 2, {}, 1},
        {"days taken by either club are passed over", 2, 0, {{2, 1}, {0, 2}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CupKit kit;
        kit.MakeCup({{RoundType::ReplayOnDraw, 1}, {RoundType::OneLeg, 1, {}, 14}});
        const std::vector<Club*> clubs = kit.Clubs(4);
        Fixture& drawn = kit.Add(1, clubs[0], clubs[1], CupKit::Tuesday(10));
        const host::Date replayDay = CupKit::Tuesday(10).AddDays(3);
        Fixture* clash = c.clashHome >= 0 ? &AddLeagueFixture(*clubs[c.clashHome], *clubs[c.clashAway], replayDay) : nullptr;
        std::vector<std::pair<Fixture*, host::Date>> others;
        for (const auto& [club, day] : c.busy) {
            // Club 3 is the opponent in every busy fixture and in no clash, so a busy day blocks
            // just the club named in the table. The date is copied for the final check that these
            // fixtures stay put.
            Fixture& f = AddLeagueFixture(*clubs[club], *clubs[3], replayDay.AddDays(day));
            others.emplace_back(&f, f._matchDate);
        }
        // Asked before the replay is made: the day's answer must still follow the moved clash.
        FixtureManager::GetFixturesForDate(replayDay);
        kit.Play(drawn, 0, 0);
        const auto onDay = [](const host::Date& date, const Fixture* f) {
            const std::vector<Fixture*> day = FixtureManager::GetFixturesForDate(date);
            return std::find(day.begin(), day.end(), f) != day.end();
        };
        EXPECT_TRUE(onDay(replayDay, FixtureManager::AllFixtures.back().get())) << "the replay";
        if (clash) {
            EXPECT_EQ(clash->_matchDate, replayDay.AddDays(c.expectedShift));
            EXPECT_EQ(clash->_dateString, replayDay.AddDays(c.expectedShift).ToString());
            EXPECT_FALSE(onDay(replayDay, clash));
            EXPECT_TRUE(onDay(clash->_matchDate, clash));
        }
        for (const auto& [fixture, date] : others) EXPECT_EQ(fixture->_matchDate, date);
    }
}

// A two-legged round: the first leg settles nothing; the second decides on aggregate, its
// shoot-out only when the aggregate is level, and pays the winner.
TEST(CupResults, TwoLegsAreDecidedOnAggregateByTheSecondLeg)
{
    struct Case {
        const char* what;
        int firstHome, firstAway;   // first leg, home club A against B
        int secondHome, secondAway; // second leg, B at home
        int secondHomePens, secondAwayPens;
        int winner; // 0 A, 1 B, -1 none
    };
    // B is at home in the second leg. In the third case A has 1 + 1 and B has 2 + 0; away goals
    // would favour B by 2 to 1, yet the level aggregate goes to penalties, which A wins 5-3 as the
    // away side. In the fourth A leads 2-1 overall, so B's 5-3 on penalties is ignored.
    const Case cases[] = {
        {"A through on aggregate", 2, 0, 1, 0, 0, 0, 0},
        {"B through on aggregate", 1, 0, 2, 0, 0, 0, 1},
        {"no away goals: level after 1-2 and 0-1 goes to the shoot-out", 1, 2, 0, 1, 3, 5, 0},
        {"the shoot-out counts only when level", 2, 0, 1, 0, 5, 3, 0},
        {"level without a shoot-out has no winner", 1, 0, 1, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CupKit kit;
        CupData& cup = kit.MakeCup(
            {{RoundType::OneLeg, 2}, {RoundType::TwoLeg, 2, {}, 12, 14}, {RoundType::OneLeg, 1, {}, 18}}, 2);
        const std::vector<Club*> clubs = kit.Clubs(4);
        const host::Date firstDay = CupKit::Tuesday(12);
        const host::Date secondDay = CupKit::Tuesday(14);
        Fixture& first = kit.Add(2, clubs[0], clubs[1], firstDay);
        // A second leg is tied to its first by carrying that leg's game id in _replay.
        Fixture& second = kit.Add(2, clubs[1], clubs[0], secondDay, first._gameID);
        // This other tie is never played, so the round stays open and no draw for the final is set
        // off.
        kit.Add(2, clubs[2], clubs[3], firstDay);

        kit.Play(first, c.firstHome, c.firstAway);
        EXPECT_EQ(cup.GetRound(2)->_matchesRemaining, 2);
        EXPECT_EQ(CupKit::Prize(clubs[0]) + CupKit::Prize(clubs[1]), 0);

        // Penalties are set separately because Score would add any it is given to the goals as
        // well.
        CupKit::Score(second, c.secondHome, c.secondAway);
        second._homePenalties = static_cast<uint8_t>(c.secondHomePens);
        second._awayPenalties = static_cast<uint8_t>(c.secondAwayPens);
        cup.ReportMatchResult(second);
        // The tie is counted off even in the last case, where nobody wins and nobody is paid.
        EXPECT_EQ(cup.GetRound(2)->_matchesRemaining, 1);
        EXPECT_EQ(CupKit::Prize(clubs[0]), c.winner == 0 ? 25000 : 0);
        EXPECT_EQ(CupKit::Prize(clubs[1]), c.winner == 1 ? 25000 : 0);
    }
}

TEST(CupResults, PrizesFollowTheCupTierAndTheRoundsToTheFinal)
{
    struct Case {
        const char* cup;
        int round;
        FixtureType type;
        std::pair<int32_t, int32_t> paid; // winner, loser
    };
    // Where the loser is paid at all, it gets half the winner's sum. Round 10 of the same cup pays
    // nothing for a league match or a friendly, so the fixture's type matters as well as its
    // round.
    const Case cases[] = {
        {"E_1C", 10, FixtureType::DomCup, {1800000, 900000}}, {"E_1C", 9, FixtureType::DomCup, {900000, 450000}},
        {"E_1C", 8, FixtureType::DomCup, {360000, 0}},        {"E_1C", 1, FixtureType::DomCup, {18000, 0}},
        {"E_C2", 7, FixtureType::DomCup, {100000, 50000}},    {"E_C2", 6, FixtureType::DomCup, {25000, 0}},
        {"E_C3", 3, FixtureType::DomCup, {7000, 0}},          {"E_C4", 4, FixtureType::DomCup, {1000, 0}},
        {"E_C4", 1, FixtureType::DomCup, {1000, 0}},          {"E_C4", 8, FixtureType::DomCup, {25000, 12500}},
        {"E_1C", 10, FixtureType::League, {0, 0}},            {"E_1C", 10, FixtureType::Friendly, {0, 0}},
    };
    CompetitionsTestWorld world;
    CompetitionManager::InitialiseCups();
    for (const Case& c : cases) {
        // Fresh clubs for each case keep earlier awards out of the sums. They are all of tier 1,
        // so the differences come from the cup and not from the clubs.
        Club& winner = world.AddClub(Country::England, 1);
        Club& loser = world.AddClub(Country::England, 1);
        Fixture fixture;
        fixture._round = static_cast<uint8_t>(c.round);
        fixture._fixtureType = c.type;
        static_cast<CupData&>(*CompetitionManager::GetCompetition(c.cup)).GiveResultAward(fixture, &winner, &loser);
        EXPECT_EQ(std::pair(CupKit::Prize(&winner), CupKit::Prize(&loser)), c.paid) << c.cup << " round " << c.round;
    }
}

TEST(CupResults, ExtraTimeOnlyWhereALevelTieMustBeSettledNow)
{
    CupKit kit;
    CupData& cup = kit.MakeCup(
        {{RoundType::ReplayOnDraw, 1}, {RoundType::TwoLeg, 1, {}, 12, 14}, {RoundType::OneLeg, 1, {}, 18}});
    const std::vector<Club*> c = kit.Clubs(2);
    Fixture& firstLeg = kit.Add(2, c[0], c[1], CupKit::Tuesday(10));
    CupKit::Score(firstLeg, 1, 0);
    struct Case {
        const char* what;
        int round;
        int replay; // -2: the first leg's id
        int home, away;
        bool extraTime;
    };
    // The stored first leg ended 1-0 to c[0]. A second leg of 1-0 to the home side c[1] makes it
    // 1-1 overall and needs extra time, while 1-1 leaves c[0] ahead 2-1. In round 1 a _replay of 7
    // instead of -1 marks the match as a replay, which has to be settled at once.
    const Case cases[] = {
        {"a drawn first match is replayed instead", 1, -1, 1, 1, false},
        {"a level replay", 1, 7, 2, 2, true},
        {"a replay with a winner", 1, 7, 2, 1, false},
        {"a level first leg", 2, -1, 0, 0, false},
        {"a second leg level on aggregate though not itself", 2, -2, 1, 0, true},
        {"a level second leg that leaves the aggregate decided", 2, -2, 1, 1, false},
        {"a level single match", 3, -1, 0, 0, true},
        {"a single match with a winner", 3, -1, 0, 1, false},
    };
    for (const Case& k : cases) {
        // The fixture is neither stored nor given clubs, so the answer rests on its round, its
        // score and the fixture named in _replay. The competition id is what leads
        // CompetitionManager to the cup.
        Fixture fixture;
        fixture._compID = cup._compID;
        fixture._round = static_cast<uint8_t>(k.round);
        fixture._replay = k.replay == -2 ? firstLeg._gameID : k.replay;
        fixture._homeScore = static_cast<uint8_t>(k.home);
        fixture._awayScore = static_cast<uint8_t>(k.away);
        EXPECT_EQ(CompetitionManager::GoToExtraTime(fixture), k.extraTime) << k.what;
    }
}

TEST(CupResults, AFixtureThatFitsNoRoundOrLegIsRefusedAndChangesNothing)
{
    CupKit kit;
    CupData& cup = kit.MakeCup({{RoundType::OneLeg, 1}, {RoundType::TwoLeg, 1, {}, 12, 14}, {RoundType::OneLeg, 1, {}, 18}});
    const std::vector<Club*> c = kit.Clubs(2);
    Fixture& stray = kit.Add(9, c[0], c[1], CupKit::Tuesday(10));
    CupKit::Score(stray, 1, 0);
    ExpectFailure([&] { cup.ReportMatchResult(stray); }, "Round of tournament wanted but does not exist: Test Cup9");
    ExpectFailure([&] { cup.GoToExtraTime(stray); }, "Round of tournament wanted but does not exist: Test Cup9");

    // A second leg naming a fixture that is no first leg of its round.
    Fixture& orphan = kit.Add(2, c[1], c[0], CupKit::Tuesday(10), stray._gameID);
    CupKit::Score(orphan, 1, 0);
    ExpectFailure([&] { cup.ReportMatchResult(orphan); }, "Corresponding first leg doesn't exist in Test Cup round 2");
    ExpectFailure([&] { cup.GoToExtraTime(orphan); }, "Corresponding first leg doesn't exist in Test Cup round 2");
    // The count is still 1 after the refused reports, so a refusal must come before any change to
    // the round or the clubs.
    EXPECT_EQ(cup.GetRound(2)->_matchesRemaining, 1);
    EXPECT_EQ(CupKit::Prize(c[0]) + CupKit::Prize(c[1]), 0);

    // The built-in tables are checked as the cups are built; no built-in cup opens with two legs.
    CupData opensWithTwoLegs("X_1C", "Broken Cup", "BC", Country::England, 1);
    opensWithTwoLegs.AddRound(1, "Round 1", RoundType::TwoLeg, {}, {{6, 2, 1, 0}, {8, 2, 1, 0}}, {});
    ExpectFailure([&] { opensWithTwoLegs.CheckRounds(); }, "A cup cannot open with a two-legged round: Broken Cup round 1");
    EXPECT_NO_THROW(CompetitionManager::InitialiseCups());
}

} // namespace
