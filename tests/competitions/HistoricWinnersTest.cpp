#include <gtest/gtest.h>

#include <algorithm>

#include "competitions/HistoricWinnersTable.h"
#include "support/KnownWinnerRows.h"

namespace {

struct ListCase {
    const char* id;
    int entries;
    int noWinner;
    bool lastHasNoWinner;
};

// Counts and -1 places of every built-in list, in the order the history is filled.
const ListCase Lists[] = {
    {"E_1", 28, 0, false},   {"E_2", 28, 0, false},   {"E_3", 28, 0, false},   {"E_4", 28, 1, false},
    {"E_5", 18, 0, false},   {"E_6", 16, 0, false},   {"E_7", 16, 0, false},   {"E_1C", 127, 0, false},
    {"E_C2", 60, 0, false},  {"E_C3", 22, 1, true},   {"E_C4", 14, 1, true},   {"SC1", 22, 0, false},
    {"SC2", 7, 0, false},    {"SC3", 7, 0, false},    {"SC1C", 75, 1, true},   {"S_1", 79, 0, false},
    {"S_2", 11, 0, false},   {"S_1C", 82, 1, true},   {"F_1", 73, 0, false},   {"F_2", 27, 0, false},
    {"F_3", 11, 0, false},   {"F_1C", 20, 0, false},  {"I_1", 75, 0, false},   {"I_2", 33, 0, false},
    {"I_1C", 62, 0, false},  {"N_1", 64, 1, false},   {"N_1C", 66, 3, true},   {"P_1", 21, 0, false},
    {"P_2", 4, 1, true},     {"P_1C", 19, 0, false},  {"T_1", 62, 0, false},   {"T_2", 6, 0, false},
    {"T_1C", 21, 0, false},  {"R_1", 28, 1, false},   {"R_1C", 28, 0, false},  {"A_1", 3, 0, false},
    {"A_2", 16, 2, true},    {"A_1C", 9, 1, true},    {"B_1", 50, 1, true},    {"B_2", 6, 1, true},
    {"B_1C", 32, 3, true},   {"M_1", 23, 0, false},   {"M_2", 6, 2, true},     {"M_1C", 14, 1, true},
    {"UEFA_1", 66, 1, true}, {"UEFA_2", 49, 1, true}, {"COPA_1", 16, 3, true},
};

TEST(HistoricWinnersTest, EveryListHasItsSeasonsAndItsSeasonsWithoutWinner)
{
    const auto& lists = HistoricWinnersTable::Lists();
    ASSERT_EQ(lists.size(), std::size(Lists));
    size_t total = 0;
    for (size_t i = 0; i < lists.size(); ++i) {
        const ListCase& c = Lists[i];
        SCOPED_TRACE(c.id);
        EXPECT_EQ(lists[i].compID, c.id);
        const auto& winners = lists[i].winners;
        ASSERT_EQ(static_cast<int>(winners.size()), c.entries);
        EXPECT_EQ(std::count(winners.begin(), winners.end(), -1), c.noWinner);
        EXPECT_EQ(winners.back() == -1, c.lastHasNoWinner);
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
    EXPECT_TRUE(HistoricWinnersTable::Winners("G_1").empty());
    EXPECT_TRUE(HistoricWinnersTable::Winners("U_1C").empty());
}

} // namespace

#include "competitions/CompetitionManagerLink.h"
#include "model/CompetitionHistoryManager.h"

namespace {

class NewCareerHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompetitionManagerLink::Register();
        history.SetupHistoryForNewGame();
    }
    void TearDown() override { CompetitionsLink::Set(nullptr); }

    CompetitionHistoryManager history;
};

TEST_F(NewCareerHistoryTest, ListsLandAtTheirIndexWithNoFlagSet)
{
    for (const ListCase& c : Lists) {
        SCOPED_TRACE(c.id);
        const bool league = std::string(c.id).size() == 3;
        const auto* winners = league ? history.GetLeagueWinners(c.id) : history.GetCupWinners(c.id);
        ASSERT_NE(winners, nullptr);
        EXPECT_EQ(*winners, HistoricWinnersTable::Winners(c.id));
        EXPECT_FALSE(league ? history.LeagueWonThisSeason(c.id) : history.CupWonThisSeason(c.id));
    }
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
    EXPECT_EQ(loaded.Deserialize(record, 0), 6610);
    EXPECT_EQ(loaded, history);
}

TEST_F(NewCareerHistoryTest, FirstTitleOfTheCareerIsEntry29)
{
    history.AddCupWinner("ES", 90, true);
    history.AddLeagueWinner("E_1", 90, true);
    EXPECT_EQ(history.GetLeagueWinners("E_1")->size(), 29u);
    EXPECT_TRUE(history.LeagueWonThisSeason("E_1"));
    EXPECT_EQ(history.Serialize().size(), 6614u);
    history.StartNewSeason();
    EXPECT_FALSE(history.LeagueWonThisSeason("E_1"));
}

} // namespace
