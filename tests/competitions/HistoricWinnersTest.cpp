/*
 * Compares the built-in lists of past winners with known values kept in the test support, then
 * checks how a new career takes them over. The first tests read HistoricWinnersTable directly; the
 * later ones load it through SetupHistoryForNewGame and look at the lists, the won-this-season
 * flags and the serialized record. A winner is a club id, and -1 marks a season without one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "competitions/HistoricWinnersTable.h"
#include "support/KnownWinners.h"

namespace {

TEST(HistoricWinnersTest, EveryListHasItsSeasonsAndItsSeasonsWithoutWinner)
{
    const auto& lists = HistoricWinnersTable::Lists();
    // Sizes must agree before the loop, which uses one index for both collections; the lists
    // therefore also have to be in the same order.
    ASSERT_EQ(lists.size(), KnownWinnerLists().size());
    size_t total = 0;
    for (size_t i = 0; i < lists.size(); ++i) {
        const KnownWinnerList& c = KnownWinnerLists()[i];
        SCOPED_TRACE(c.compID);
        EXPECT_EQ(lists[i].compID, c.compID);
        const auto& winners = lists[i].winners;
        ASSERT_EQ(static_cast<int>(winners.size()), c.entries);
        EXPECT_EQ(std::count(winners.begin(), winners.end(), -1), c.noWinner);
        EXPECT_EQ(winners.back() == -1, c.lastHasNoWinner);
        // Only -1 may stand for no winner; 0 and anything below -1 would be neither a club nor
        // that marker.
        EXPECT_TRUE(std::none_of(winners.begin(), winners.end(), [](int32_t id) { return id == 0 || id < -1; }));
        total += winners.size();
    }
    EXPECT_EQ(total, 1578u);
}

TEST(HistoricWinnersTest, TellingRowsAreKeptVerbatim)
{
    for (const KnownWinnerRow& row : KnownWinnerRows())
        EXPECT_EQ(HistoricWinnersTable::Winners(row.compID), row.winners) << row.compID;

    const auto& premier = HistoricWinnersTable::Winners("E_1");
    ASSERT_EQ(premier.size(), 28u);
    EXPECT_EQ(std::vector<int32_t>(premier.begin(), premier.begin() + 3), (std::vector<int32_t>{25, 25, 75}));
    EXPECT_EQ(std::vector<int32_t>(premier.end() - 3, premier.end()), (std::vector<int32_t>{90, 90, 36}));
    // A competition without a list gives an empty one, so the new career can copy it like the
    // others.
    EXPECT_TRUE(HistoricWinnersTable::Winners("G_1").empty());
    EXPECT_TRUE(HistoricWinnersTable::Winners("U_1C").empty());
}

} // namespace

#include "model/CompetitionHistoryManager.h"

namespace {

class NewCareerHistoryTest : public ::testing::Test {
protected:
    void SetUp() override { history.SetupHistoryForNewGame(); }

    CompetitionHistoryManager history;
};

TEST_F(NewCareerHistoryTest, ListsLandAtTheirIndexWithNoFlagSet)
{
    for (const KnownWinnerList& c : KnownWinnerLists()) {
        SCOPED_TRACE(c.compID);
        // The length of the id decides which lookup to use: three characters such as "E_1" mean a
        // league, while "ES" or "U_1C" mean a cup. A league id of another length would be looked
        // up among the cups.
        const bool league = std::string(c.compID).size() == 3;
        const auto* winners = league ? history.GetLeagueWinners(c.compID) : history.GetCupWinners(c.compID);
        ASSERT_NE(winners, nullptr);
        EXPECT_EQ(*winners, HistoricWinnersTable::Winners(c.compID));
        EXPECT_FALSE(league ? history.LeagueWonThisSeason(c.compID) : history.CupWonThisSeason(c.compID));
    }
    // Competitions without past winners still need an entry: the lookup has to return an empty
    // list, since the result is dereferenced at once.
    for (const char* id : {"U_1", "U_2", "R_2", "G_1", "G_2", "G_3", "I_3", "N_2", "S_3"})
        EXPECT_TRUE(history.GetLeagueWinners(id)->empty()) << id;
    for (const char* id : {"G_1C", "U_1C"})
        EXPECT_TRUE(history.GetCupWinners(id)->empty()) << id;
}

TEST_F(NewCareerHistoryTest, RecordIs6610BytesAndReadsBackEqual)
{
    const std::vector<uint8_t> record = history.Serialize();
    EXPECT_EQ(record.size(), 6610u);

    CompetitionHistoryManager loaded;
    // Deserialize returns the number of bytes it read, so a match with the record's size shows
    // that nothing was left over.
    EXPECT_EQ(loaded.Deserialize(record, 0), 6610);
    EXPECT_EQ(loaded, history);
}

TEST_F(NewCareerHistoryTest, FirstTitleOfTheCareerIsEntry29)
{
    history.AddCupWinner("ES", 90, true);
    history.AddLeagueWinner("E_1", 90, true);
    // The built-in list has 28 entries, so the first title won in the career is number 29.
    EXPECT_EQ(history.GetLeagueWinners("E_1")->size(), 29u);
    EXPECT_TRUE(history.LeagueWonThisSeason("E_1"));
    // Together the two added winners lengthen the record by 6614 - 6610 = 4 bytes, the width of
    // one int32_t id.
    EXPECT_EQ(history.Serialize().size(), 6614u);
    history.StartNewSeason();
    EXPECT_FALSE(history.LeagueWonThisSeason("E_1"));
}

} // namespace
