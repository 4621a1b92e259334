#include "MatchTestSupport.h"

#include "competitions/FixtureManager.h"
#include "host/core/Log.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "support/ReputationAtPar.h"
#include "tools/matchcensus/MatchCensus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

using ShotType = MatchEngine::ShotType;

class MatchEndTest : public MatchFixture {
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        DataManager::Instance = &store;
        for (MatchSide* side : {&home, &away}) {
            side->club._stadiumLevel = 1;
            side->club._countryID = Country::England;
            for (Staff* staff : {&side->manager, &side->assistant, &side->coach}) side->club._allStaff[static_cast<size_t>(staff->_position)] = staff;
        }
    }
    void TearDown() override
    {
        DataManager::Instance = nullptr;
        MatchFixture::TearDown();
    }

    DataManager store;
};

TEST_F(MatchEndTest, RemainingPenaltiesFollowTheFormula)
{
    struct Case {
        int kick, team, left;
    };
    // The away side at kick 2 still has five: 6 - floor(3 x 0.5).
    for (Case c : {Case{1, 0, 5}, Case{1, 1, 5}, Case{2, 0, 4}, Case{2, 1, 5}, Case{3, 1, 4}, Case{9, 0, 1}, Case{10, 0, 0},
                   Case{10, 1, 1}}) {
        engine->_stateIndex = c.kick;
        EXPECT_EQ(engine->GetRemainingPenalties(c.team), c.left) << c.kick << " " << c.team;
    }
}

// The watched shoot-out ends as soon as the trailing side cannot catch up; beyond ten kicks only
// after a completed pair with the tallies apart.
TEST_F(MatchEndTest, WatchedShootoutDecision)
{
    struct Case {
        int kick, home, away;
        bool ends;
    };
    for (Case c : {Case{8, 4, 1, true}, Case{7, 4, 1, true}, Case{6, 3, 1, false}, Case{9, 4, 3, false}, Case{9, 3, 4, true},
                   Case{10, 5, 5, false}, Case{10, 4, 5, true}, Case{11, 6, 5, false}, Case{12, 6, 5, true}, Case{12, 6, 6, false}}) {
        SCOPED_TRACE(std::to_string(c.kick) + ": " + std::to_string(c.home) + "-" + std::to_string(c.away));
        Attach();
        fixture._played = false;
        fixture._homeScore = fixture._awayScore = 1;
        fixture._homePenalties = static_cast<uint8_t>(c.home);
        fixture._awayPenalties = static_cast<uint8_t>(c.away);
        engine->_matchActive = true;
        engine->_isShootOut = true;
        engine->_stateIndex = c.kick;
        engine->ShootoutDecision();
        EXPECT_EQ(fixture._played, c.ends);
        if (c.ends) {
            EXPECT_EQ(fixture._homeScore, 1 + c.home);
            EXPECT_EQ(fixture._awayScore, 1 + c.away);
        } else {
            EXPECT_EQ(engine->_stateIndex, c.kick + 1);
        }
    }
}

// A watched match played headless by the frame loop: extra time only when the competition sends
// the tie on, then a shoot-out that ends with a winner.
TEST_F(MatchEndTest, WatchedMatchPlaysExtraTimeAndShootoutOnlyWhenNeeded)
{
    for (bool sendOn : {false, true}) {
        SCOPED_TRACE(sendOn);
        ResetHost();
        SetUp();
        league->sendOn = sendOn;
        std::vector<int> halves;
        int shootouts = 0;
        engine->EndOfHalf_Event.Subscribe([&halves](int half) { halves.push_back(half); });
        engine->PenaltyShootout_Event.Subscribe([&shootouts] { ++shootouts; });
        StartWatched();
        RunToEnd();
        ASSERT_TRUE(fixture._played);
        if (!sendOn) {
            EXPECT_EQ(halves, std::vector<int>{1});
            EXPECT_EQ(engine->MatchDur, 900);
            EXPECT_EQ(shootouts, 0);
        } else {
            EXPECT_EQ(halves, (std::vector<int>{1, 2, 3, 4}));
            EXPECT_EQ(engine->MatchDur, 1200);
            EXPECT_EQ(shootouts, 1);
            EXPECT_NE(fixture._homePenalties, fixture._awayPenalties);
            EXPECT_NE(fixture.GetWinner(), nullptr);
        }
    }
}

// An abandoned match: the opponents score a penalty before the first tick, taken by their
// highest filled slot even with ten men, and the user's club scores nothing.
TEST_F(MatchEndTest, ForcedLossIsLostWithTenOpponentsToo)
{
    // The away club has ten players: selection calls youths up, and the eleventh is gone by the
    // kick-off, so slot 10 stays empty.
    auto& awayPlayers = away.club._squad._allPlayers;
    awayPlayers.resize(10);
    bool kickedOff = false;
    engine->Kickoff_Event.Subscribe([&] {
        if (!kickedOff) away.squad()._activePlayers[10] = nullptr;
        kickedOff = true;
    });
    World::SetMyClub(&home.club);
    int firstGoalTick = -1;
    Player* firstScorer = nullptr;
    engine->GoalScored_Event.Subscribe([&](Player* scorer, ShotType) {
        if (firstScorer) return;
        firstScorer = scorer;
        firstGoalTick = engine->_matchTicks;
    });
    EXPECT_TRUE(engine->QuickSimFixture(fixture, true));
    EXPECT_TRUE(fixture._played);
    EXPECT_EQ(fixture._homeScore, 0);
    EXPECT_GE(fixture._awayScore, 1);
    ASSERT_NE(firstScorer, nullptr);
    EXPECT_EQ(firstScorer->_squadRef, &away.squad());
    EXPECT_EQ(firstGoalTick, 0);
    EXPECT_EQ(away.squad()._activePlayers[10], nullptr);
    World::SetMyClub(nullptr);
}

// A fixture the draw gives a club after its last results were read: whoever asks for them as the
// match ends must find it among them.
TEST_F(MatchEndTest, TheEndingMatchIsAmongTheClubsLastResultsAsItEnds)
{
    FixtureManager::HardReset();
    auto stored = std::make_unique<Fixture>();
    Fixture& drawn = *stored;
    drawn._compID = fixture._compID;
    drawn._fixtureType = fixture._fixtureType;
    drawn._homeTeamID = drawn._awayTeamID = -1;
    FixtureManager::AllFixtures.push_back(std::move(stored));
    ASSERT_TRUE(FixtureManager::GetLastXFixturesForClub(home.club._clubID, 10).empty());

    drawn._homeTeam = &home.club;
    drawn._awayTeam = &away.club;
    drawn._homeTeamID = home.club._clubID;
    drawn._awayTeamID = away.club._clubID;
    std::vector<Fixture*> atTheEnd;
    engine->MatchEnded_Event.Subscribe([&] { atTheEnd = FixtureManager::GetLastXFixturesForClub(home.club._clubID, 10); });
    ASSERT_TRUE(engine->QuickSimFixture(drawn, false));
    EXPECT_EQ(atTheEnd, std::vector<Fixture*>{&drawn});
    FixtureManager::HardReset();
}

// A league fixture abroad gets the statistical result: no ticks, a result within its bounds,
// shares of passes that never turn negative even for a huge gap, and assists only from team-mates.
TEST_F(MatchEndTest, FixtureAbroadGetsAStatisticalResult)
{
    Club userClub;
    userClub._countryID = Country::Spain;
    World::SetMyClub(&userClub);
    for (Player* player : home.club._squad._allPlayers) player->_attacking = player->_finishing = player->_defending = 100.0f;
    for (Player* player : away.club._squad._allPlayers) player->_attacking = player->_finishing = player->_defending = 1.0f;
    int ticks = 0;
    engine->MatchUpdated_Event.Subscribe([&ticks] { ++ticks; });
    for (int match = 0; match < 30; ++match) {
        fixture._played = false;
        EXPECT_FALSE(engine->QuickSimFixture(fixture, false));
        EXPECT_TRUE(fixture._played);
        EXPECT_LE(fixture._homeScore, 5);
        EXPECT_LE(fixture._awayScore, 5);
        for (MatchSide* side : {&home, &away}) {
            int goals = 0;
            int assists = 0;
            for (Player* player : side->squad()._activePlayers) {
                if (!player) continue;
                EXPECT_LE(player->_lastMatchStats._successfulPasses + player->_lastMatchStats._failedPasses, 850);
                goals += player->_lastMatchStats._goals;
                assists += player->_lastMatchStats._assists;
            }
            EXPECT_LE(assists, goals);
            EXPECT_LE(goals, side == &home ? fixture._homeScore : fixture._awayScore);
        }
    }
    EXPECT_EQ(ticks, 0);
    World::SetMyClub(nullptr);
}

// A watched shoot-out played by the frame loop: level after ten kicks it goes on in pairs, each
// decision beyond ten logs the kick's number, and when all eleven of a side have kicked its order
// begins again with the best finisher.
TEST_F(MatchEndTest, WatchedShootoutGoesOnInPairsPastTenKicks)
{
    home.slot(7)->_finishing = 80.0f;
    Attach();
    fixture._homeScore = fixture._awayScore = 1;
    engine->SetSpeed(MatchSpeed::Ultra);
    engine->_matchActive = true;
    engine->PenaltyShootout();
    std::vector<Player*> kickers;
    std::vector<std::string> logAtKick;
    const auto kick = [&](Player* taker) {
        kickers.push_back(taker);
        logAtKick.push_back(host::Log::LastMessage(host::Log::Level::Debug));
    };
    engine->GoalScored_Event.Subscribe([&kick](Player* scorer, ShotType) { kick(scorer); });
    engine->ShotMade_Event.Subscribe([&kick](Player* taker, bool, ShotType, bool) { kick(taker); });
    ScriptedRandom script;
    // Kicks 1-25 are scored; kick 26, the away side's, misses.
    for (int scored = 0; scored < 25; ++scored) script.Push({0.0});
    script.Push({99.0, 1.0});
    RunToEnd(1000);

    ASSERT_TRUE(fixture._played);
    ASSERT_EQ(kickers.size(), 26u);
    EXPECT_EQ(fixture._homePenalties, 13);
    EXPECT_EQ(fixture._awayPenalties, 12);
    EXPECT_EQ(fixture._homeScore, 14);
    EXPECT_EQ(fixture._awayScore, 13);
    // The decision after kick 11 is logged before kick 12 is taken.
    EXPECT_EQ(logAtKick[11], "Penalty number: 11");
    EXPECT_EQ(logAtKick[25], "Penalty number: 25");
    std::set<Player*> firstRound;
    for (size_t i = 0; i < 22; i += 2) {
        EXPECT_EQ(kickers[i]->_squadRef, &home.squad()) << i;
        firstRound.insert(kickers[i]);
    }
    EXPECT_EQ(firstRound.size(), 11u);
    EXPECT_EQ(kickers[0], home.slot(7));
    EXPECT_EQ(kickers[22], home.slot(7));
}

// The statistical result rates the fixture's own clubs, not the clubs its managers work for: with
// the managers swapped, the far stronger home side still takes every pass.
TEST_F(MatchEndTest, StatisticalResultRatesTheFixturesClubs)
{
    Club userClub;
    userClub._countryID = Country::Spain;
    World::SetMyClub(&userClub);
    for (Player* player : home.club._squad._allPlayers)
        player->_attacking = player->_finishing = player->_defending = player->_midfielding = 100.0f;
    for (Player* player : away.club._squad._allPlayers)
        player->_attacking = player->_finishing = player->_defending = player->_midfielding = 1.0f;
    home.manager.SetClubForYouAsManager(&away.club);
    away.manager.SetClubForYouAsManager(&home.club);
    EXPECT_FALSE(engine->QuickSimFixture(fixture, false));
    int homePasses = 0;
    for (int slot = 1; slot < MatchSquad::SlotCount; ++slot) {
        const PlayerMatchStats& homeStats = home.slot(slot)->_lastMatchStats;
        const PlayerMatchStats& awayStats = away.slot(slot)->_lastMatchStats;
        homePasses += homeStats._successfulPasses + homeStats._failedPasses;
        EXPECT_EQ(awayStats._successfulPasses + awayStats._failedPasses, 0) << slot;
    }
    EXPECT_GT(homePasses, 0);
    World::SetMyClub(nullptr);
}

// The match end: a friendly or an under-23 match changes no season figures and no reputation; a
// competitive one counts the clubs' goals without the shoot-out's, and moves the user's reputation
// by +0.001 for a draw and -0.02 for a loss.
TEST_F(MatchEndTest, OnlyCompetitiveMatchesCountInTheSeasonAndTheReputation)
{
    struct Case {
        FixtureType type;
        int homeScore, awayScore, homePenalties, awayPenalties;
        int homeGoals;
        float reputationChange;
    };
    for (Case c : {Case{FixtureType::League, 1, 1, 0, 0, 1, 0.001f}, Case{FixtureType::League, 5, 6, 3, 4, 2, -0.02f},
                   Case{FixtureType::Friendly, 2, 0, 0, 0, 0, 0.0f}, Case{FixtureType::U23, 2, 0, 0, 0, 0, 0.0f}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + std::to_string(c.homeScore) + "-" + std::to_string(c.awayScore));
        const bool counts = c.type == FixtureType::League;
        home.club._seasonStats = {};
        store.world.currentUser = std::make_unique<TRVUser>();
        TRVUser& user = *store.world.currentUser;
        // Rated as his club, so the result's change arrives unweighed.
        home.club.UpdateClubRating();
        const float before = std::max(static_cast<float>(home.club.GetClubRating()), 51.0f);
        ReputationAtPar(user, home.club, before);
        World::SetMyClub(&home.club);
        Attach();
        fixture._fixtureType = c.type;
        fixture._played = false;
        fixture._homeScore = static_cast<uint8_t>(c.homeScore);
        fixture._awayScore = static_cast<uint8_t>(c.awayScore);
        fixture._homePenalties = static_cast<uint8_t>(c.homePenalties);
        fixture._awayPenalties = static_cast<uint8_t>(c.awayPenalties);
        engine->_matchActive = true;
        engine->MatchEnded();

        EXPECT_TRUE(fixture._played);
        EXPECT_FALSE(engine->IsMatchActive());
        EXPECT_EQ(fixture.GetTeamStats(true), &home.squad()._stats);
        EXPECT_EQ(fixture.GetTeamStats(false), &away.squad()._stats);
        const Club::SeasonStats& season = home.club._seasonStats;
        EXPECT_EQ(season.played, counts ? 1 : 0);
        EXPECT_EQ(season.lost, counts && c.homeScore < c.awayScore ? 1 : 0);
        if (counts) {
            ASSERT_EQ(season.goalsScored.size(), 1u);
            EXPECT_EQ(season.goalsScored[0].second, c.homeGoals);
        }
        EXPECT_NEAR(user.reputation, before + c.reputationChange, 1e-4f);
        World::SetMyClub(nullptr);
    }
}

// The day loop's simulation refuses a fixture missing a club: logged, and left unplayed.
TEST_F(MatchEndTest, QuickSimulationRefusesAFixtureMissingAClub)
{
    fixture._awayTeam = nullptr;
    host::Log::ResetCounts();
    EXPECT_FALSE(engine->QuickSimFixture(fixture, false));
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);
    EXPECT_FALSE(fixture._played);
}

// Smaller under the sanitizers, where every match costs many times more; the checks stay.
// The second rows (prepared plans, the statistical result) are printed for comparison; below
// 300 matches the rise of the win share between neighbouring gaps drowns in chance.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kCensusMatches = 300;
constexpr int kSecondRowMatches = 300;
#else
constexpr int kCensusMatches = 2000;
constexpr int kSecondRowMatches = kCensusMatches / 4;
#endif

// The realism census: seeded quick-simulated matches at each rating gap, every match checked as
// it ends; the stronger side's win share rises with the gap. The figures are printed beside real
// football's: the engine is not tuned toward them.
TEST(MatchCensus, QuickSimulatedMatchesHoldTogetherAndFavourTheStronger)
{
    for (bool prepared : {false, true}) {
        double lastShare = -1.0;
        for (int gap : {0, 5, 10, 20}) {
            CensusOptions options;
            options.matches = prepared ? kSecondRowMatches : kCensusMatches;
            options.gap = gap;
            options.seed = 7;
            options.preparedPlans = prepared;
            const CensusFigures figures = RunMatchCensus(options);
            std::printf("%s\n", FormatCensusLine(options, figures).c_str());
            EXPECT_EQ(figures.failures, 0) << (figures.failureNotes.empty() ? "" : figures.failureNotes[0]);
            EXPECT_GT(figures.strongerWinShare, lastShare) << "gap " << gap;
            lastShare = figures.strongerWinShare;
        }
    }
    for (int gap : {0, 20}) {
        CensusOptions options;
        options.matches = kSecondRowMatches;
        options.gap = gap;
        options.statistical = true;
        const CensusFigures figures = RunMatchCensus(options);
        std::printf("%s\n", FormatCensusLine(options, figures).c_str());
        EXPECT_EQ(figures.failures, 0) << (figures.failureNotes.empty() ? "" : figures.failureNotes[0]);
    }
}

TEST(MatchCensus, SameSeedGivesTheSameEventLog)
{
    CensusOptions options;
    options.matches = 100;
    options.gap = 5;
    options.seed = 99;
    const uint64_t first = RunMatchCensus(options).eventHash;
    EXPECT_EQ(RunMatchCensus(options).eventHash, first);
    std::printf("event log hash, 100 matches, seed 99: %llu\n", static_cast<unsigned long long>(first));
    options.seed = 100;
    EXPECT_NE(RunMatchCensus(options).eventHash, first);
}

} // namespace
