/*
 * Checks the leagues and cups that the competition manager builds from its built-in tables: sizes,
 * match counts, rounds, dates and the links between clubs and leagues. The league tests first fill
 * a synthetic world with clubs and then run the manager's initialiser, because a league is made
 * from clubs already in the world. The results land in the static lists of CompetitionManager,
 * which the tests read by position or by id. The pyramid test needs no world, since it reads the
 * table rows themselves.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "CompetitionsTestWorld.h"
#include "host/core/Log.h"

namespace {

// Expected values of one league. In a full season each pair meets twice, so 20 clubs play 20 * 19
// = 380 matches; in the Scottish leagues each pair meets four times, so 12 clubs play 12 * 11 * 2
// = 264.
struct LeagueCase {
    const char* id;
    Country country;
    int tier;
    int clubs;
    int matches;
};

// One row per league: the synthetic world builds each with its exact size and a full season.
TEST(BuiltInWorldTest, EveryLeagueBuildsWithItsClubsAndAFullSeason)
{
    CompetitionsTestWorld world;
    world.AddLeagueClubs();
    // Two clubs that no league takes: one below England's seven tiers and one of a country that
    // has no row below. They must be added before the build, so that the last loop meets clubs
    // that were passed over as well as clubs that were placed.
    world.AddClub(Country::England, 8);
    world.AddClub(static_cast<Country>(339), 1);
    CompetitionManager::InitialiseLoadedGame(true);

    const LeagueCase cases[] = {
        {"A_1", Country::Argentina, 1, 24, 552}, {"A_2", Country::Argentina, 2, 28, 756},
        {"B_1", Country::Brazil, 1, 20, 380},    {"B_2", Country::Brazil, 2, 20, 380},
        {"E_1", Country::England, 1, 20, 380},   {"E_2", Country::England, 2, 24, 552},
        {"E_3", Country::England, 3, 24, 552},   {"E_4", Country::England, 4, 24, 552},
        {"E_5", Country::England, 5, 24, 552},   {"E_6", Country::England, 6, 22, 462},
        {"E_7", Country::England, 7, 22, 462},   {"F_1", Country::France, 1, 20, 380},
        {"F_2", Country::France, 2, 20, 380},    {"F_3", Country::France, 3, 18, 306},
        {"G_1", Country::Germany, 1, 18, 306},   {"G_2", Country::Germany, 2, 18, 306},
        {"G_3", Country::Germany, 3, 20, 380},   {"I_1", Country::Italy, 1, 20, 380},
        {"I_2", Country::Italy, 2, 20, 380},     {"I_3", Country::Italy, 3, 22, 462},
        {"M_1", Country::Mexico, 1, 18, 306},    {"M_2", Country::Mexico, 2, 16, 240},
        {"N_1", Country::Netherlands, 1, 18, 306}, {"N_2", Country::Netherlands, 2, 18, 306},
        {"P_1", Country::Portugal, 1, 18, 306},  {"P_2", Country::Portugal, 2, 18, 306},
        {"R_1", Country::Russia, 1, 16, 240},    {"R_2", Country::Russia, 2, 18, 306},
        {"SC1", Country::Scotland, 1, 12, 264},  {"SC2", Country::Scotland, 2, 10, 180},
        {"SC3", Country::Scotland, 3, 10, 180},  {"S_1", Country::Spain, 1, 20, 380},
        {"S_2", Country::Spain, 2, 22, 462},     {"S_3", Country::Spain, 3, 22, 462},
        {"T_1", Country::Turkey, 1, 18, 306},    {"T_2", Country::Turkey, 2, 18, 306},
        {"U_1", Country::US, 1, 16, 240},        {"U_2", Country::US, 2, 16, 240},
    };
    // Rows are compared by position, so the order of the manager's list is checked too. A wrong
    // size ends the test here, before an index could run past the list.
    ASSERT_EQ(CompetitionManager::Leagues.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const LeagueCase& c = cases[i];
        SCOPED_TRACE(c.id);
        const League& league = *CompetitionManager::Leagues[i];
        EXPECT_EQ(league._compID, c.id);
        EXPECT_EQ(league._country, c.country);
        EXPECT_EQ(league._tier, c.tier);
        EXPECT_EQ(league.GetTeamCount(), c.clubs);
        EXPECT_EQ(league.matchesRemaining, c.matches);
        for (const Club* club : league._teams)
            EXPECT_EQ(club->_currentLeague, &league);
    }
    // Checked in both directions: a club within its country's tiers must have a league and a club
    // below them must have none.
    for (const auto& club : world.Store().Clubs) {
        const bool inPyramid = club->GetTier(false) <= CompetitionManager::GetLeagueCountForCountry(
                                                            club->GetCountry());
        EXPECT_EQ(club->_currentLeague != nullptr, inPyramid) << club->_clubName;
    }
}

TEST(BuiltInWorldTest, PyramidShape)
{
    const auto& rows = BuiltInCompetitions::LeagueRows();
    int leagueClubs = 0;
    std::vector<std::string> split;
    for (const auto& row : rows) {
        leagueClubs += row.teamCount;
        if (row.splitLeague) {
            // Ids are gathered in row order, so the comparison after the loop also fails when a
            // third league is flagged as split or the two change places.
            split.emplace_back(row.id);
            EXPECT_TRUE(row.bottomLeague);
        }
        // The bottom league is the country's last tier, or one of the parallel leagues sharing it.
        EXPECT_EQ(row.bottomLeague, row.splitLeague || row.tier == BuiltInCompetitions::LeagueCount(row.country)) << row.id;
        // Play-off ids are the league id and "_P"; league ids are exactly three characters.
        EXPECT_EQ(row.id.size(), 3u);
        if (!row.playoffID.empty()) {
            EXPECT_EQ(row.playoffID, std::string(row.id) + "_P");
        }
    }
    EXPECT_EQ(leagueClubs, 732);
    EXPECT_EQ(split, (std::vector<std::string>{"E_6", "E_7"}));
    const auto* sc3 = BuiltInCompetitions::FindLeague(Country::Scotland, 3);
    // Being last does not fix the number of relegation places: the Scottish and Russian rows have
    // none, while Argentina's second tier has two.
    EXPECT_EQ(sc3->automaticRelegation, 0);
    EXPECT_EQ(BuiltInCompetitions::FindLeague(Country::Russia, 2)->automaticRelegation, 0);
    EXPECT_EQ(BuiltInCompetitions::FindLeague(Country::Argentina, 2)->automaticRelegation, 2);
}

TEST(BuiltInWorldTest, MissingClubStopsTheBuildWithTheCountryAndTier)
{
    CompetitionsTestWorld world;
    // The argument names the league that is left short, so the build has to throw when it reaches
    // England's first tier.
    world.AddLeagueClubs("E_1");
    host::Log::ResetCounts();
    try {
        CompetitionManager::InitialiseLeagues();
        // FAIL returns from the test at once, so the checks after the try block run only when the
        // build has thrown.
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Incorrect Number of teams detected in league England tier 1");
    }
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error),
              "Incorrect Number of teams detected in league England tier 1");
    // The failed league is gone: none of its clubs may still point at it.
    for (const auto& club : world.Store().Clubs) {
        if (club->GetCountry() == Country::England && club->GetTier(false) == 1) {
            EXPECT_EQ(club->_currentLeague, nullptr) << club->_clubName;
        }
    }
}

TEST(BuiltInWorldTest, CupsAndTheirRounds)
{
    CompetitionsTestWorld world;
    CompetitionManager::InitialiseCups();
    ASSERT_EQ(CompetitionManager::Cups.size(), 17u);
    int rounds = 0;
    for (const auto& cup : CompetitionManager::Cups) {
        SCOPED_TRACE(cup->_compID);
        rounds += cup->GetRoundCount();
        // The draw stays closed: a round's clubs are the winners before plus its entrants.
        int previousTies = 0;
        // For example, 4 ties send 4 winners on, and with 12 entrants the next round needs (4 +
        // 12) / 2 = 8 ties. The first round has no winners before it, so its entrants alone must
        // fill it.
        for (const auto& round : cup->_rounds) {
            int entrants = 0;
            for (const auto& entry : round->_addParticipants) {
                entrants += entry._count;
                EXPECT_EQ(entry._country, cup->_country);
            }
            EXPECT_EQ(previousTies + entrants, 2 * round->_matchCount) << round->_roundName;
            // The open count is in ties, not legs: a fresh two-legged round starts at its tie
            // count although it has two dates.
            EXPECT_EQ(round->_matchesRemaining, round->_matchCount);
            for (const auto& date : round->_targetDates)
                EXPECT_EQ(date.round, round->_roundIndex);
            EXPECT_EQ(round->_targetDates.size(), round->_roundType == CupData::RoundType::TwoLeg ? 2u : 1u);
            previousTies = round->_matchCount;
        }
        EXPECT_EQ(cup->_rounds.back()->_roundName, "Final");
        EXPECT_EQ(cup->_rounds.back()->_matchCount, 1);
    }
    EXPECT_EQ(rounds, 106);

    EXPECT_EQ(CompetitionManager::GetRoundName("E_1C", 1), "Qualifying Round 1");
    EXPECT_EQ(CompetitionManager::GetMatchCount("E_C2", 1), 36);
    // A league id gives 0 here rather than an error.
    EXPECT_EQ(CompetitionManager::GetMatchCount("E_1", 1), 0);
    // The cup is picked by its place in the build order, so reordering the cups changes which one
    // is read here.
    const CupData::Round* semi = CompetitionManager::Cups[3]->GetRound(6);
    ASSERT_EQ(semi->_targetDates.size(), 2u);
    EXPECT_EQ(semi->_targetDates[0].targetWeek, 27);
    EXPECT_EQ(semi->_targetDates[0].targetDay, 2);
    EXPECT_EQ(semi->_targetDates[1].targetWeek, 30);
    EXPECT_EQ(semi->_targetDates[1].targetDay, 3);
}

// Serves for both ends of a cup: the loops below compare it with the last round or with the first.
struct FinalCase {
    const char* id;
    int week;
    int day;
};

TEST(BuiltInWorldTest, FinalsAndFirstRoundsFallOnTheirWeeks)
{
    CompetitionsTestWorld world;
    CompetitionManager::InitialiseCups();
    const FinalCase finals[] = {{"E_C2", 34, 0}, {"E_C3", 39, 0}, {"E_C4", 47, 0}, {"E_1C", 46, 6}, {"U_1C", 46, 6}};
    for (const FinalCase& c : finals) {
        SCOPED_TRACE(c.id);
        // The cast is unchecked and the pointer is used directly, so each id in the table must
        // name an existing cup.
        const CupData& cup = static_cast<CupData&>(*CompetitionManager::GetCompetition(c.id));
        EXPECT_EQ(cup._rounds.back()->_targetDates[0].targetWeek, c.week);
        EXPECT_EQ(cup._rounds.back()->_targetDates[0].targetDay, c.day);
    }
    const FinalCase starts[] = {{"A_1C", 18, 6}, {"E_1C", 10, 6}, {"E_C2", 6, 2}, {"E_C4", 6, 2},
                                {"P_1C", 30, 6}, {"R_1C", 30, 6}, {"SC1C", 30, 6}, {"U_1C", 30, 6}};
    for (const FinalCase& c : starts) {
        SCOPED_TRACE(c.id);
        const CupData& cup = static_cast<CupData&>(*CompetitionManager::GetCompetition(c.id));
        EXPECT_EQ(cup._rounds.front()->_targetDates[0].targetWeek, c.week);
        EXPECT_EQ(cup._rounds.front()->_targetDates[0].targetDay, c.day);
    }
}

} // namespace
