// Structure of the seed world: league sizes, the pools below the pyramids, the clubs of the
// countries without leagues that continental draws and friendlies need, and the ids the game
// hard-codes.
#include "tools/LoadedSeed.h"

#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "model/Country.h"
#include "model/DataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace {

const LoadedSeed& Seed() { return LoadedSeed::Installed(); }

// Counts the clubs for which the predicate holds; the tests use it to ask how many clubs fit a
// country and rank.
int Count(std::function<bool(const Club&)> predicate)
{
    int n = 0;
    for (const auto& club : Seed().clubs)
        n += predicate(*club) ? 1 : 0;
    return n;
}

// The game's own number of leagues for a country. Tiers from 1 up to it are league tiers; a result
// of 0 marks a country without leagues.
int LeagueCount(int country)
{
    return CompetitionManager::GetLeagueCountForCountry(static_cast<Country>(country));
}

// One league and the clubs it must have. Country and tier select the clubs; the id only labels
// failures.
struct LeagueCase {
    const char* id;
    int country;
    int tier;
    int clubs;
};

// All 38 leagues, the same number the game is expected to build below. A club moved between tiers
// changes two rows at once.
const LeagueCase kLeagues[] = {
    {"A_1", 1, 1, 24}, {"A_2", 1, 2, 28}, {"B_1", 3, 1, 20}, {"B_2", 3, 2, 20}, {"E_1", 307, 1, 20},
    {"E_2", 307, 2, 24}, {"E_3", 307, 3, 24}, {"E_4", 307, 4, 24}, {"E_5", 307, 5, 24}, {"E_6", 307, 6, 22},
    {"E_7", 307, 7, 22}, {"F_1", 310, 1, 20}, {"F_2", 310, 2, 20}, {"F_3", 310, 3, 18}, {"G_1", 312, 1, 18},
    {"G_2", 312, 2, 18}, {"G_3", 312, 3, 20}, {"I_1", 319, 1, 20}, {"I_2", 319, 2, 20}, {"I_3", 319, 3, 22},
    {"M_1", 108, 1, 18}, {"M_2", 108, 2, 16}, {"N_1", 325, 1, 18}, {"N_2", 325, 2, 18}, {"P_1", 328, 1, 18},
    {"P_2", 328, 2, 18}, {"R_1", 216, 1, 16}, {"R_2", 216, 2, 18}, {"SC1", 331, 1, 12}, {"SC2", 331, 2, 10},
    {"SC3", 331, 3, 10}, {"S_1", 335, 1, 20}, {"S_2", 335, 2, 22}, {"S_3", 335, 3, 22}, {"T_1", 218, 1, 18},
    {"T_2", 218, 2, 18}, {"U_1", 111, 1, 16}, {"U_2", 111, 2, 16},
};

} // namespace

TEST(SeedStructure, EveryLeagueHoldsExactlyItsClubsWithRanksOneToN)
{
    for (const LeagueCase& league : kLeagues) {
        SCOPED_TRACE(league.id);
        std::vector<int> ranks, expected;
        for (const auto& club : Seed().clubs) {
            // Membership follows from country and tier alone, as a club record here names no
            // league.
            if (CountryOf(*club) == league.country && club->_tier == league.tier) {
                ranks.push_back(club->_lastSeasonRank);
                expected.push_back(club->_expectedRank);
            }
        }
        // Fatal, since the loop below indexes both lists up to this size.
        ASSERT_EQ(static_cast<int>(ranks.size()), league.clubs);
        std::sort(ranks.begin(), ranks.end());
        std::sort(expected.begin(), expected.end());
        // Sorted ranks equal 1 to N only if none is missing or repeated: 1, 2, 2, 4 fails at r =
        // 3. Last season's and the expected ranks are checked apart, as they may order the clubs
        // differently.
        for (int r = 1; r <= league.clubs; ++r) {
            EXPECT_EQ(ranks[r - 1], r) << "last-season ranks are no permutation";
            EXPECT_EQ(expected[r - 1], r) << "expected ranks are no permutation";
        }
    }
}

TEST(SeedStructure, TheGameBuildsAllLeaguesFromTheSeed)
{
    // League's constructor throws "Incorrect Number of teams detected in league ..." on a miscount.
    auto clubsFile = Seed().clubsFile;
    DataManager store;
    // Reads the clubs one after another, each call returning where the next one starts, into a
    // store of this test's own, so the shared seed stays unchanged.
    for (int index = 0; index < static_cast<int>(clubsFile.size());) {
        auto club = std::make_unique<Club>();
        index = club->Deserialize(clubsFile, index, 6);
        store.world.AddClub(std::move(club));
    }
    DataManager::Instance = &store;
    // Leagues are kept in static state, so those of an earlier test must go before the count of 38
    // means anything.
    CompetitionManager::HardReset();
    EXPECT_NO_THROW(CompetitionManager::InitialiseLeagues());
    EXPECT_EQ(CompetitionManager::Leagues.size(), 38u);
    for (const auto& club : store.Clubs) {
        // Checked in both directions: a club on a league tier must have been given a league, and a
        // club below the last tier must have none. With seven leagues, tier 7 is in and tier 8 is
        // out.
        const bool inPyramid = club->_tier <= LeagueCount(CountryOf(*club));
        EXPECT_EQ(club->GetCurrentLeague() != nullptr, inPyramid) << club->_clubID;
    }
    // Done before the local store goes out of scope, so that neither the managers nor the static
    // pointer keep referring to it.
    CompetitionManager::HardReset();
    DataManager::Instance = nullptr;
}

TEST(SeedStructure, PoolsSitOneTierBelowThePyramidAndAreLargeEnough)
{
    struct Pool {
        int country, minimum;
    };
    // The 14 countries with leagues and the least number of clubs below each pyramid. A minimum of
    // 0 allows an empty pool, but the tier limits still apply to that country's clubs.
    const Pool pools[] = {{307, 4}, {312, 8}, {310, 6}, {218, 6}, {3, 4}, {335, 4}, {319, 3},
                          {325, 3}, {1, 2}, {108, 2}, {111, 2}, {328, 1}, {216, 0}, {331, 0}};
    for (const Pool& pool : pools) {
        // The pool is the first tier after the last league: a country with three leagues has its
        // pool on tier 4, and a club on tier 5 fails.
        const int below = LeagueCount(pool.country) + 1;
        std::vector<int> ranks;
        for (const auto& club : Seed().clubs) {
            if (CountryOf(*club) != pool.country)
                continue;
            EXPECT_GE(club->_tier, 1) << club->_clubID;
            EXPECT_LE(club->_tier, below) << "club " << club->_clubID << " is outside every league and pool";
            if (club->_tier == below)
                ranks.push_back(club->_lastSeasonRank);
        }
        EXPECT_GE(static_cast<int>(ranks.size()), pool.minimum) << "pool of " << pool.country;
        std::sort(ranks.begin(), ranks.end());
        // Pool ranks run from 1 without gaps, just as in a league; an empty pool passes.
        for (size_t r = 0; r < ranks.size(); ++r)
            EXPECT_EQ(ranks[r], static_cast<int>(r) + 1) << "pool ranks of " << pool.country;
    }
}

TEST(SeedStructure, CountriesWithoutLeaguesFillTheContinentalDraws)
{
    // Champions League fillers: a champion (rank 1) in each of these countries.
    for (int country : {339, 329, 314, 300, 332, 330, 306, 327, 303, 305, 336, 337})
        EXPECT_GE(Count([&](const Club& c) { return CountryOf(c) == country && c._lastSeasonRank == 1; }), 1) << country;

    // The twelve countries above plus 219 and 301. The 28 is a total over all of them, so one
    // country may make up for another that has few clubs.
    const std::set<int> europa = {219, 301, 329, 339, 314, 300, 327, 332, 303, 305, 336, 330, 337, 306};
    EXPECT_GE(Count([&](const Club& c) { return europa.count(CountryOf(c)) != 0; }), 28);

    // Draws take "the first clubs of the country" in file order: those must be its strongest.
    struct Minimum {
        int country, clubs;
    };
    const Minimum minimums[] = {{301, 1}, {219, 1}, {5, 2}, {9, 2}, {4, 2}, {2, 1}, {6, 1}, {7, 1}, {8, 1}, {10, 1}};
    for (const Minimum& m : minimums) {
        std::vector<int> ratings;
        for (const auto& club : Seed().clubs)
            if (CountryOf(*club) == m.country)
                ratings.push_back(Seed().ClubRating(club->_clubID));
        // Fatal, and each minimum is at least 1, so front() and max_element below have a club to
        // look at.
        ASSERT_GE(static_cast<int>(ratings.size()), m.clubs) << m.country;
        // The ratings are in file order, so the front one belongs to the club a draw takes first.
        // A tie for the highest rating is fine.
        EXPECT_EQ(ratings.front(), *std::max_element(ratings.begin(), ratings.end())) << m.country;
    }
}

TEST(SeedStructure, FriendlyGuestsAreDistinctClubsOfCountriesWithoutLeagues)
{
    // Each guest must exist, appear once and come from a country with no league of its own. Giving
    // such a country a league would therefore break this list.
    const int guests[] = {48, 65, 77, 104, 106, 131, 161, 188, 212, 218, 224, 237, 247, 252, 261, 264, 265, 267, 268,
                          272, 275, 276, 278, 285, 308, 338, 349, 355, 517, 518, 666, 768, 771, 843, 844, 845, 846};
    std::set<int> seen;
    for (int id : guests) {
        // Fatal, because the at() below would throw for an unknown id.
        ASSERT_TRUE(Seed().clubByID.count(id)) << id;
        EXPECT_TRUE(seen.insert(id).second) << id;
        EXPECT_EQ(LeagueCount(CountryOf(*Seed().clubByID.at(id))), 0) << id;
        EXPECT_NE(id, 159);
    }
}

TEST(SeedStructure, HardCodedClubIdsFitWhatTheGameExpectsOfThem)
{
    const std::set<int> copa = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 108, 111};
    auto club = [](int id) { return Seed().clubByID.at(id); };
    // These helpers return the check itself, to be run later from the table. The country is
    // captured by value, as the parameter is gone by then; club lives as long as the test and is
    // captured by reference.
    auto of = [&](int country) { return [country, &club](int id) { return CountryOf(*club(id)) == country; }; };
    auto topLeague = [&](int country) {
        return [country, &club](int id) { return CountryOf(*club(id)) == country && club(id)->_tier == 1; };
    };
    auto championOf = [&](int country, int tier) {
        return [=, &club](int id) {
            return CountryOf(*club(id)) == country && club(id)->_tier == tier && club(id)->_lastSeasonRank == 1;
        };
    };
    // Ids that share a rule, the text shown when one breaks it, and the check. The check may
    // assume that the club exists.
    struct Pinned {
        std::vector<int> ids;
        const char* rule;
        std::function<bool(int)> holds;
    };
    // Rules also bind rows to each other: 36 holds rank 1 in the English top league, so 90 and 26,
    // which must not be first, have to be other clubs. Before changing a club's country, tier or
    // rank, look its id up here.
    const std::vector<Pinned> table = {
        {{90}, "English top-league club, Champions League holder", [&](int id) {
             return topLeague(307)(id) && club(id)->_lastSeasonRank != 1; }},
        {{14}, "tier-1 club of Spain, Italy or Germany", [&](int id) {
             const int c = CountryOf(*club(id));
             return club(id)->_tier == 1 && (c == 335 || c == 319 || c == 312); }},
        {{182}, "Brazilian or Argentine top-league club", [&](int id) { return topLeague(3)(id) || topLeague(1)(id); }},
        {{26}, "English top-league club not ranked first", [&](int id) {
             return topLeague(307)(id) && club(id)->_lastSeasonRank != 1; }},
        {{3}, "F_1", topLeague(310)}, {{163}, "I_1", topLeague(319)}, {{39}, "G_1", topLeague(312)},
        {{149}, "S_1", topLeague(335)}, {{480}, "B_1", topLeague(3)}, {{119}, "A_1", topLeague(1)},
        {{402}, "M_1", topLeague(108)}, {{342}, "U_1", topLeague(111)},
        {{2}, "league club", [&](int id) { return club(id)->_tier <= LeagueCount(CountryOf(*club(id))); }},
        {{159}, "youth pool outside every competition", [&](int id) {
             // Rank 0 sets the pool apart, since the ranks of leagues and pools start at 1.
             return CountryOf(*club(id)) == 215 && club(id)->_lastSeasonRank == 0; }},
        {{36}, "E_1 champion", championOf(307, 1)}, {{25, 75}, "English", of(307)},
        {{169}, "A_1 champion", championOf(1, 1)}, {{311}, "Argentine", of(1)},
        {{450, 460, 455}, "Portuguese", of(328)},
        {{464, 305, 458, 440, 306}, "Turkish", of(218)}, {{791}, "T_2 champion", championOf(218, 2)},
        {{280, 745, 329, 574, 852}, "Brazilian", of(3)}, {{609, 294, 710, 802}, "Mexican", of(108)},
        {{203, 52, 108, 478, 601, 585, 274, 115, 529, 660}, "Scottish", of(331)},
        {{185}, "SC2 champion", championOf(331, 2)}, {{210}, "SC3 champion", championOf(331, 3)},
        {{279, 303, 310, 259, 114, 201, 533, 146}, "club of a Copa country", [&](int id) {
             return copa.count(CountryOf(*club(id))) != 0; }},
    };
    for (const Pinned& row : table) {
        for (int id : row.ids) {
            // Stops at an unknown id before the check runs, since its lookup would throw.
            ASSERT_TRUE(Seed().clubByID.count(id)) << "no club " << id;
            EXPECT_TRUE(row.holds(id)) << id << ": " << row.rule;
        }
    }
    // Winners' cups need the top two of each of these countries' top leagues.
    for (int country : {1, 3, 307, 310, 312, 319, 325, 328, 216, 335, 218})
        for (int rank : {1, 2})
            EXPECT_EQ(Count([&](const Club& c) {
                          // Exactly one club may hold each rank: none would leave a place open,
                          // and two would make the choice depend on file order.
                          return CountryOf(c) == country && c._tier == 1 && c._lastSeasonRank == rank; }), 1)
                << country << " rank " << rank;
}

TEST(SeedStructure, ClubIdsAreUniqueAscendingAndAvoidTheReservedCodes)
{
    int previous = 0;
    for (const auto& club : Seed().clubs) {
        // Strictly greater than the one before, so a repeated id fails as well as a wrong order:
        // 5, 5 and 7, 6 are both refused. Starting from 0 also rules out club 0, which marks a
        // free record.
        EXPECT_GT(club->_clubID, previous) << "ids must be unique and ascending";
        EXPECT_NE(club->_clubID, Club::FREE_AGENT);
        previous = club->_clubID;
    }
    EXPECT_GT(Seed().clubs.front()->_clubID, 0);
}
