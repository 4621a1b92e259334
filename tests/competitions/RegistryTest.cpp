/*
 * Checks how competitions are found and described: an id leads to a league, a cup or a newly made
 * object, and further lookups give round counts, winners, names and clubs. The fixture class fills
 * a world with league clubs and then loads the competitions over it. The load test at the end
 * works without that class: it sets up and clears the competitions itself, then checks the tables
 * rebuilt from stored matches.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CompetitionsTestWorld.h"
#include "competitions/Friendly.h"
#include "competitions/WinnersCup.h"
#include "host/core/Log.h"
#include "host/core/Random.h"

namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clubs are added first because the leagues take their teams from them when the
        // competitions load.
        world.AddLeagueClubs();
        CompetitionManager::InitialiseLoadedGame(true);
    }
    CompetitionsTestWorld world;
};

struct TypeCase {
    const char* id;
    FixtureType type;
    const char* resolvesTo; // the competition id of the object found; "" for a fresh object
};

TEST_F(RegistryTest, IdsResolveToTheirCompetitionAndType)
{
    // A play-off has its own type but no object of its own: E_2_P gives type Playoffs and the
    // league E_2. Friendlies and ES come back with an empty id.
    const TypeCase cases[] = {
        {"UEFA_1", FixtureType::Champs, "UEFA_1"}, {"UEFA_2", FixtureType::Euro, "UEFA_2"},
        {"COPA_1", FixtureType::Copa, "COPA_1"},   {"F", FixtureType::Friendly, ""},
        {"U23", FixtureType::Friendly, ""},        {"ES", FixtureType::WinnersCup, ""},
        {"E_2", FixtureType::League, "E_2"},       {"E_2_P", FixtureType::Playoffs, "E_2"},
        {"R_1_P", FixtureType::Playoffs, "R_1"},   {"SC3_P", FixtureType::Playoffs, "SC3"},
        {"E_1C", FixtureType::DomCup, "E_1C"},     {"E_C4", FixtureType::DomCup, "E_C4"},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CompetitionManager::GetCompetitionType(c.id), c.type);
        EXPECT_EQ(CompetitionManager::GetCompetition(c.id)->_compID, c.resolvesTo);
    }
}

TEST_F(RegistryTest, UnknownAndEmptyIdsThrowFromBothLookups)
{
    // E_8 lies past England's seven leagues, and E_1 and SC1 are leagues without play-offs, so
    // adding _P to a known league id is not enough.
    for (const char* id : {"XX", "", "E_8", "E_1_P", "SC1_P"}) {
        SCOPED_TRACE(id);
        try {
            CompetitionManager::GetCompetition(id);
            FAIL() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Competition not found for id: ") + id);
        }
        EXPECT_THROW(CompetitionManager::GetCompetitionType(id), std::runtime_error);
        EXPECT_EQ(CompetitionManager::GetLeagueByID(id), nullptr);
    }
}

TEST_F(RegistryTest, StatelessCompetitionsAreFreshOnEveryCall)
{
    auto first = CompetitionManager::GetCompetition("F");
    auto second = CompetitionManager::GetCompetition("F");
    ASSERT_NE(first, second);
    Fixture fixture;
    fixture._round = 2;
    // The report changes the round of this object alone; the second still reads 0, which shows
    // that the two share no round.
    first->ReportMatchResult(fixture);
    EXPECT_EQ(static_cast<Friendly&>(*first).GetCurrentRound(), 2);
    EXPECT_EQ(static_cast<Friendly&>(*second).GetCurrentRound(), 0);
    EXPECT_NE(CompetitionManager::GetCompetition("ES"), CompetitionManager::GetCompetition("ES"));
    // A league keeps its table between calls, so here the same object must come back.
    EXPECT_EQ(CompetitionManager::GetCompetition("E_1"), CompetitionManager::GetCompetition("E_1"));
}

TEST_F(RegistryTest, LevelMatchGoesToExtraTimeOnlyInAWinnersCup)
{
    Fixture level;
    level._homeScore = 1;
    level._awayScore = 1;
    Fixture decided = level;
    decided._homeScore = 2;
    WinnersCup superCup;
    Friendly friendly;
    EXPECT_TRUE(superCup.GoToExtraTime(level));
    EXPECT_FALSE(superCup.GoToExtraTime(decided));
    EXPECT_FALSE(friendly.GoToExtraTime(level));
    EXPECT_EQ(superCup.GetRevenueType(level), 0);
}

TEST_F(RegistryTest, LeagueLookupsByCountryAndTier)
{
    EXPECT_EQ(CompetitionManager::GetLeagueID(Country::England, 7), "E_7");
    EXPECT_EQ(CompetitionManager::GetLeagueID(Country::Scotland, 2), "SC2");
    // GetLeague gives null for a tier that does not exist, while GetLeagueID below logs an error
    // and throws.
    EXPECT_EQ(CompetitionManager::GetLeague(Country::England, 8), nullptr);
    League* russia2 = CompetitionManager::GetLeague(Country::Russia, 2);
    ASSERT_NE(russia2, nullptr);
    EXPECT_EQ(russia2->_playoffID, "");
    EXPECT_EQ(russia2->_playoffs, League::PlayoffType::OneUpOneDown);
    // Unlike GetCompetition, this lookup takes the id as it stands and does not lead from a
    // play-off to its league.
    EXPECT_EQ(CompetitionManager::GetLeagueByID("E_2_P"), nullptr);
    EXPECT_EQ(CompetitionManager::GetLeagueByID("E_2"), CompetitionManager::GetLeague(Country::England, 2));

    host::Log::ResetCounts();
    try {
        CompetitionManager::GetLeagueID(Country::England, 8);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid league/tier combination requested England and tier 8");
    }
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error), "No league exists for England and tier 8");
}

struct CountCase {
    Country country;
    int leagues;
    int cups;
};

TEST_F(RegistryTest, LeagueAndCupCountsPerCountry)
{
    // The last entry is a number cast to Country that has no competitions; the counts give 0 for
    // it and do not throw.
    const CountCase cases[] = {
        {Country::England, 7, 4}, {Country::Scotland, 3, 1}, {Country::Argentina, 2, 1},
        {Country::Germany, 3, 1}, {Country::US, 2, 1},       {static_cast<Country>(339), 0, 0},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.country));
        EXPECT_EQ(CompetitionManager::GetLeagueCountForCountry(c.country), c.leagues);
        EXPECT_EQ(CompetitionManager::GetCupCountForCountry(c.country), c.cups);
    }
    EXPECT_EQ(CompetitionManager::GetCupID(Country::England, 3), "E_C3");
    EXPECT_EQ(CompetitionManager::GetCupID(Country::England, 4), "E_C4");
    EXPECT_EQ(CompetitionManager::GetCupID(Country::Spain, 2), "");
}

TEST_F(RegistryTest, BottomTierAndTopRatedClub)
{
    // Tier 8 is one past England's last league. Tier 6 counts as bottom too although tier 7
    // follows it, so a comparison with the last tier alone would not be enough.
    Club& poolClub = world.AddClub(Country::England, 8);
    EXPECT_TRUE(CompetitionManager::IsInBottomTier(nullptr));
    EXPECT_TRUE(CompetitionManager::IsInBottomTier(&poolClub));
    EXPECT_TRUE(CompetitionManager::IsInBottomTier(CompetitionManager::GetLeague(Country::England, 6)->_teams[0]));
    EXPECT_FALSE(CompetitionManager::IsInBottomTier(CompetitionManager::GetLeague(Country::England, 5)->_teams[0]));

    EXPECT_EQ(CompetitionManager::GetTopRatedClubFromCountry(static_cast<Country>(339)), nullptr);
    // Ratings are 60, 70 and 70: of the two equals the club added first is kept, so a later club
    // must be strictly better to replace it.
    Club& first = world.AddClub(static_cast<Country>(339), 1);
    Club& strongest = world.AddClub(static_cast<Country>(339), 1);
    Club& equal = world.AddClub(static_cast<Country>(339), 1);
    first._clubRating = 60;
    strongest._clubRating = 70;
    equal._clubRating = 70;
    EXPECT_EQ(CompetitionManager::GetTopRatedClubFromCountry(static_cast<Country>(339)), &strongest);
}

struct RoundCase {
    const char* id;
    int rounds;
};

TEST_F(RegistryTest, RoundCounts)
{
    const RoundCase cases[] = {{"UEFA_1", 7}, {"UEFA_2", 6}, {"COPA_1", 5}, {"F", 3},   {"U23", 1},
                               {"TS", 1},     {"E_1C", 10},  {"E_C4", 8},   {"P_1C", 5}, {"A_1C", 7}};
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CompetitionManager::GetRoundCount(c.id), c.rounds);
    }
    host::Log::ResetCounts();
    // A league is not a cup, so the answer is 0 with a logged error and no exception.
    EXPECT_EQ(CompetitionManager::GetRoundCount("E_1"), 0);
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error), "Trying to get round count for none cup");
}

TEST_F(RegistryTest, WinnerOnlyOnceTheFinalIsPlayed)
{
    Club& home = *world.Store().Clubs[0];
    Club& away = *world.Store().Clubs[1];
    auto final = std::make_unique<Fixture>();
    final->_compID = "ES";
    final->_round = 1;
    final->_homeTeam = &home;
    final->_awayTeam = &away;
    final->_homeScore = 2;
    final->_awayScore = 2;
    // The goals are level at 2-2, so the shoot-out, 3-4, makes the away club the winner. Penalties
    // have their own fields here and are not added to the goals.
    final->_homePenalties = 3;
    final->_awayPenalties = 4;
    // The store takes ownership, so the fixture is reached through the returned pointer from here
    // on.
    Fixture* stored = FixtureManager::AddFixture(std::move(final), false);
    EXPECT_EQ(CompetitionManager::GetCompetitionWinner("ES"), nullptr);
    stored->_played = true;
    EXPECT_EQ(CompetitionManager::GetCompetitionWinner("ES"), &away);
    EXPECT_EQ(CompetitionManager::GetCompetitionWinner("E_1C"), nullptr);
}

TEST_F(RegistryTest, CountryNames)
{
    EXPECT_EQ(CompetitionManager::GetCountryName(Country::US), "USA");
    EXPECT_EQ(CompetitionManager::GetCountryName(Country::Netherlands), "Netherlands");
    // A country without competitions gives its enumeration name.
    EXPECT_EQ(CompetitionManager::GetCountryName(Country::Wales), "Wales");
    EXPECT_EQ(CompetitionManager::GetCountryEnumName(Country::US), "US");
}

TEST_F(RegistryTest, RandomCountryIsNeverARegionMarker)
{
    // A fixed seed makes the 500 draws the same on each run, so a failure can be repeated.
    host::Random::InitState(7);
    for (int i = 0; i < 500; ++i) {
        const int value = static_cast<int>(CompetitionManager::GetRandomCountry());
        EXPECT_TRUE(value % 100 != 0 && value != 910) << value;
    }
}

} // namespace

namespace {

TEST(RegistryLoadTest, LoadedTablesAreRebuiltFromPlayedLeagueFixturesOnly)
{
    CompetitionsTestWorld world;
    world.AddLeagueClubs();
    // This first set-up serves to find clubs of the two leagues. The club pointers are used after
    // the reset, but the league pointers are not: premier is fetched again after the load.
    CompetitionManager::InitialiseLeagues();
    League* premier = CompetitionManager::GetLeague(Country::England, 1);
    League* second = CompetitionManager::GetLeague(Country::England, 2);
    Club* a = premier->_teams[0];
    Club* b = premier->_teams[1];
    Club* c = second->_teams[0];
    CompetitionManager::HardReset();

    struct Stored {
        const char* compID;
        Club* home;
        Club* away;
        int homeGoals;
        int awayGoals;
        bool played;
    };
    // Two played E_1 matches count. The third is still open, and the play-off and cup wins of c
    // must leave its table row at zero.
    const Stored stored[] = {
        {"E_1", a, b, 2, 0, true},  {"E_1", b, a, 1, 1, true}, {"E_1", a, b, 5, 0, false},
        {"E_2_P", c, b, 3, 0, true}, {"E_1C", c, a, 4, 0, true},
    };
    for (const Stored& s : stored) {
        auto fixture = std::make_unique<Fixture>();
        fixture->_compID = s.compID;
        fixture->_homeTeam = s.home;
        fixture->_awayTeam = s.away;
        fixture->_homeScore = static_cast<uint8_t>(s.homeGoals);
        fixture->_awayScore = static_cast<uint8_t>(s.awayGoals);
        fixture->_played = s.played;
        FixtureManager::AddFixture(std::move(fixture), false);
    }

    CompetitionManager::InitialiseLoadedGame(false);
    premier = CompetitionManager::GetLeague(Country::England, 1);
    // From 2-0 and 1-1, a has 2 played, 1 won, 1 drawn, 0 lost, 3 goals for, 1 against, a
    // difference of 2 and 3 + 1 = 4 points; b mirrors it with 1 point.
    EXPECT_EQ(a->_leagueInfo, (LeagueInfo{2, 1, 1, 0, 3, 1, 2, 4}));
    EXPECT_EQ(b->_leagueInfo, (LeagueInfo{2, 0, 1, 1, 1, 3, -2, 1}));
    EXPECT_EQ(c->_leagueInfo.played, 0);
    EXPECT_EQ(premier->_teams.front(), a);
    EXPECT_EQ(a->_leagueRank, 1);
    // Only the one open E_1 fixture is left to play.
    EXPECT_EQ(premier->matchesRemaining, 1);
    // No E_2 league match is stored, and the play-off does not count, so the full number stays:
    // 552 is 24 x 23, as for 24 clubs meeting home and away.
    EXPECT_EQ(CompetitionManager::GetLeague(Country::England, 2)->matchesRemaining, 552);
}

} // namespace
