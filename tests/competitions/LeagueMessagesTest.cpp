/*
 * Checks what the user hears when a league season or play-off final is decided, and which managers
 * win the awards. Make builds a finished league whose clubs stand in a known order; Tell passes a
 * fixture to CompetitionManager, and the results are read from the headline queue and the recorded
 * rewards and achievements. The award tests instead store played fixtures through Play and ask the
 * league for its best manager.
 */
#include <gtest/gtest.h>

#include "CompetitionsTestWorld.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "support/ServicesState.h"
#include "support/WorldBuilder.h"

namespace {

std::vector<int32_t> Headlines()
{
    std::vector<int32_t> kinds;
    for (const auto& h : PendingHeadlineRecords()) kinds.push_back(h.headline);
    return kinds;
}

bool Has(const std::vector<int32_t>& list, int32_t value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// A league of clubs named by table position (4 unless told); the user manages one of them.
class LeagueMessages : public ::testing::Test {
protected:
    // The clubs have to exist before the League is built, as nothing adds them to it later. Both
    // queues are emptied last, so a test sees only what it causes itself.
    void Make(Country country, int tier, League::PlayoffType playoffs = League::PlayoffType::None, int teams = 4)
    {
        for (int i = 1; i <= teams; ++i) clubs.push_back(&world.AddClub(country, tier, std::to_string(i)));
        league = std::make_shared<League>("E_2", "League", "L", country, tier, teams, 1, 1,
                                          playoffs == League::PlayoffType::None ? "" : "E_2_P", playoffs, false, false);
        CompetitionManager::Leagues.push_back(league);
        // Points fall by one per club, from 100 down, so clubs[0] is first and an index is always
        // the table position minus one.
        for (int i = 0; i < teams; ++i) clubs[static_cast<size_t>(i)]->_leagueInfo.points = 100 - i;
        league->SetClubRanks();
        // Marks the season as over, which the title messages depend on; a test of an ongoing
        // season sets its own number.
        league->matchesRemaining = 0;
        ScreenRequests::HardReset();
        EmptyMessageQueues();
    }
    void TearDown() override
    {
        ScreenRequests::HardReset();
        EmptyMessageQueues();
    }
    void Tell(Fixture& fixture, Club* opponent = nullptr) { CompetitionManager::CheckForCompetitionMessages(1, fixture, 1, opponent, 2); }
    Fixture LeagueFixture() const
    {
        Fixture f;
        f._compID = "E_2";
        f._fixtureType = FixtureType::League;
        return f;
    }

    // Every club gets a manager of its own.
    void GiveManagers()
    {
        for (Club* club : clubs) {
            // The vector owns the managers and the clubs hold plain pointers. Growing the vector
            // moves only the owning pointers, so those already handed out stay valid.
            managers.push_back(std::make_unique<Staff>());
            club->_allStaff[static_cast<size_t>(StaffType::Manager)] = managers.back().get();
        }
    }
    // A played league fixture, each on the next day of October 2020.
    void Play(Club* home, Club* away, int homeGoals, int awayGoals)
    {
        auto f = std::make_unique<Fixture>();
        f->_compID = "E_2";
        f->_homeTeam = home;
        f->_awayTeam = away;
        f->_homeTeamID = home->_clubID;
        f->_awayTeamID = away->_clubID;
        f->_homeScore = static_cast<uint8_t>(homeGoals);
        f->_awayScore = static_cast<uint8_t>(awayGoals);
        f->_played = true;
        // Every call moves one day on, so a test can store at most 31 fixtures before it has to
        // set day back to 1.
        f->_matchDate = host::Date(2020, 10, day++);
        FixtureManager::AddFixture(std::move(f), false);
    }

    CompetitionsTestWorld world;
    std::vector<Club*> clubs;
    std::vector<std::unique_ptr<Staff>> managers;
    std::shared_ptr<League> league;
    ServicesState services;
    int day = 1;
};

TEST_F(LeagueMessages, ChampionsGetTheirTitleHeadlineRewardsAndAchievement)
{
    const struct {
        Country country;
        int achievement; // -1: none
    } cases[] = {{Country::England, 9 /* WinE2 */}, {Country::Portugal, -1}};
    for (const auto& c : cases) {
        // Make appends to both lists, so they are emptied between cases; otherwise clubs[0] would
        // still be the English champion.
        clubs.clear();
        CompetitionManager::Leagues.clear();
        Make(c.country, 2);
        world.SetMyClub(clubs[0]);
        // Cleared after the league is set up, so that the rewards counted below come from the
        // message alone.
        services.Reset();
        Fixture f = LeagueFixture();
        Tell(f);
        EXPECT_TRUE(Has(Headlines(), 18)) << "title headline";
        const std::vector<RewardType> rewards = ServicesState::Rewards();
        // A champion of the second tier also goes up, so both rewards are due, each exactly once.
        EXPECT_EQ(std::count(rewards.begin(), rewards.end(), RewardType::WinLeague), 1);
        EXPECT_EQ(std::count(rewards.begin(), rewards.end(), RewardType::Promotion), 1);
        // Goes through the whole range, not just the expected code, so an extra achievement fails
        // too. With -1 no code matches, and all of them must stay locked.
        for (int code = 8; code <= 30; ++code)
            EXPECT_EQ(services.Unlocked(static_cast<Achievement>(code)), code == c.achievement) << code;
    }
}

TEST_F(LeagueMessages, PlayoffFinalLoserGetsTheDefeatHeadlineAndNothingMidSeason)
{
    Make(Country::England, 2, League::PlayoffType::Standard);
    world.SetMyClub(clubs[1]);
    // With five matches left, second place is not final, so the same call that brings headlines at
    // the season's end must stay silent.
    league->matchesRemaining = 5;
    Fixture midSeason = LeagueFixture();
    Tell(midSeason);
    EXPECT_TRUE(Headlines().empty());

    Fixture final;
    final._compID = "E_2_P";
    final._fixtureType = FixtureType::Playoffs;
    // Only round 2, the final, brings the defeat headline. The league still has five open matches
    // here, which does not hold it back.
    final._round = 2;
    final._played = true;
    final._homeTeam = clubs[2];
    final._awayTeam = clubs[1];
    final._homeScore = 2;
    Tell(final, clubs[2]);
    EXPECT_EQ(Headlines(), std::vector<int32_t>{28});
    // The headline names the winner of the final, not the user's club that lost it.
    EXPECT_EQ(PendingHeadlineRecords().back().intparam1, clubs[2]->_clubID);
    final._round = 1;
    Tell(final, clubs[2]);
    // The same defeat in round 1 adds nothing, so the count stays at the one headline from the
    // final.
    EXPECT_EQ(Headlines().size(), 1u);
}

TEST_F(LeagueMessages, ManagerAwardsRankByPointsPerMatch)
{
    Make(Country::England, 2);
    GiveManagers();
    DateManager::SetDate(host::Date(2020, 10, 20));
    // Club 4: two wins in two (1.0); club 3: four wins and a draw in five (0.87).
    Play(clubs[3], clubs[0], 1, 0);
    Play(clubs[3], clubs[1], 1, 0);
    for (int i = 0; i < 4; ++i) Play(clubs[2], clubs[0], 2, 0);
    Play(clubs[2], clubs[1], 0, 0);
    // Club 4 took 6 of 6 possible points and club 3 took 13 of 15. Ranking by total points would
    // choose club 3.
    EXPECT_EQ(league->GetManagerOfTheMonth(), managers[3].get());

    // Level scores go to the club higher in the table.
    FixtureManager::HardReset();
    Play(clubs[3], clubs[0], 1, 0);
    Play(clubs[3], clubs[0], 1, 0);
    Play(clubs[1], clubs[2], 1, 0);
    Play(clubs[1], clubs[2], 1, 0);
    // Both clubs won two out of two. clubs[1] is second in the table and clubs[3] fourth, although
    // clubs[3] played first.
    EXPECT_EQ(league->GetManagerOfTheMonth(), managers[1].get());

    // Over the season a club needs half as many fixtures as the league has clubs (2 here).
    FixtureManager::HardReset();
    day = 1;
    Play(clubs[3], clubs[0], 1, 0);
    // One fixture is below the minimum of 4 / 2 = 2, and no other club has reached it either, so
    // there is no winner at all.
    EXPECT_EQ(league->GetManagerOfTheSeason(), nullptr);
    Play(clubs[3], clubs[1], 1, 0);
    EXPECT_EQ(league->GetManagerOfTheSeason(), managers[3].get());
}

TEST_F(LeagueMessages, TheManagerOfTheSeasonInALeagueOfTwentyNeedsTenFixtures)
{
    Make(Country::England, 2, League::PlayoffType::None, 20);
    GiveManagers();
    DateManager::SetDate(host::Date(2020, 10, 31));
    for (int i = 1; i <= 9; ++i) Play(clubs[0], clubs[static_cast<size_t>(i)], 1, 0);
    // Ten draws bring 10 of 30 possible points, far behind nine straight wins, so only the minimum
    // of 20 / 2 = 10 fixtures can put these two ahead.
    for (int i = 0; i < 10; ++i) Play(clubs[18], clubs[19], 0, 0);
    // Nine wins out of nine do not count; ten draws do, the higher of the two level clubs first.
    EXPECT_EQ(league->GetManagerOfTheSeason(), managers[18].get());
    // The tenth win lifts clubs[0] to the minimum, and its full record now beats the draws.
    Play(clubs[0], clubs[10], 1, 0);
    EXPECT_EQ(league->GetManagerOfTheSeason(), managers[0].get());
}

} // namespace
