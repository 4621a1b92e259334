#include "model/CompetitionHistoryManager.h"

#include "RecordTestSupport.h"
#include "model/TRVUser.h"

#include <gtest/gtest.h>

// The built-in world: 38 leagues and 17 domestic cups in 14 countries, Argentina's first.
using CompetitionHistoryTest = ::testing::Test;

TEST_F(CompetitionHistoryTest, CountsAndIndicesOfTheBuiltInWorld)
{
    CompetitionHistoryManager h;
    EXPECT_EQ(h.GetNumManageableLeagues(), 38);
    EXPECT_EQ(h.GetNumManageableCups(), 20);

    struct Case { const char* id; int index; };
    const Case leagues[] = {
        {"A_1", 0}, {"A_2", 1}, {"U_1", 6}, {"T_2", 11}, {"E_1", 12}, {"E_7", 18}, {"F_1", 19},
        {"N_1", 28}, {"SC1", 32}, {"S_3", 37}, {"X_1", -1}, {"", -1}, {"E_2_P", -1},
    };
    for (const Case& c : leagues) EXPECT_EQ(h.GetLeagueIdx(c.id), c.index) << c.id;
    const Case cups[] = {
        {"UEFA_1", 0}, {"UEFA_2", 1}, {"COPA_1", 2}, {"A_1C", 3}, {"T_1C", 8}, {"E_1C", 9}, {"E_C4", 12},
        {"F_1C", 13}, {"SC1C", 18}, {"S_1C", 19}, {"ES", -1},
    };
    for (const Case& c : cups) EXPECT_EQ(h.GetCupIdx(c.id), c.index) << c.id;
    // An id that names no competition at all is an error.
    EXPECT_THROW(h.GetCupIdx("ZZ"), std::runtime_error);
}

TEST_F(CompetitionHistoryTest, WinnersFlagsAndNewSeason)
{
    CompetitionHistoryManager h;
    h.InitialiseLeagueWinners(h.GetNumManageableLeagues());
    h.InitialiseCupWinners(h.GetNumManageableCups());

    h.AddLeagueWinner("E_1", 26, false);
    h.AddLeagueWinner("E_1", 30, true);
    h.AddLeagueWinner(Country::England, 1, 31, true);  // a second winner in one season stays too
    h.AddCupWinner("ES", 5, true);                     // winners' cups have no history
    h.AddCupWinner("UEFA_2", 14, true);
    h.AddLeagueWinner("X_1", 1, true);

    ASSERT_NE(h.GetLeagueWinners("E_1"), nullptr);
    EXPECT_EQ(*h.GetLeagueWinners("E_1"), (std::vector<int32_t>{26, 30, 31}));
    EXPECT_TRUE(h.LeagueWonThisSeason("E_1"));
    EXPECT_FALSE(h.LeagueWonThisSeason("E_2"));
    EXPECT_FALSE(h.LeagueWonThisSeason("X_1"));
    EXPECT_EQ(h.GetLeagueWinners("X_1"), nullptr);
    EXPECT_TRUE(h.CupWonThisSeason("UEFA_2"));
    EXPECT_FALSE(h.CupWonThisSeason("ES"));

    // The list handed out is the stored one.
    h.GetCupWinners("E_1C")->push_back(99);
    EXPECT_EQ(h.GetCupWinners("E_1C")->size(), 1u);

    h.StartNewSeason();
    EXPECT_FALSE(h.LeagueWonThisSeason("E_1"));
    EXPECT_FALSE(h.CupWonThisSeason("UEFA_2"));
    EXPECT_EQ(h.GetLeagueWinners("E_1")->size(), 3u);

    // Before any list exists a winner is not kept, and nothing breaks.
    CompetitionHistoryManager fresh;
    fresh.AddLeagueWinner("E_1", 26, true);
    EXPECT_EQ(fresh.GetLeagueWinners("E_1"), nullptr);
    EXPECT_FALSE(fresh.LeagueWonThisSeason("E_1"));

    // Lists without their flags (a hand-edited JSON user file) take a winner and its flag.
    CompetitionHistoryManager unflagged;
    unflagged.leagueWinners.emplace(38);
    unflagged.AddLeagueWinner("E_1", 26, true);
    EXPECT_TRUE(unflagged.LeagueWonThisSeason("E_1"));
    EXPECT_FALSE(unflagged.LeagueWonThisSeason("E_2"));
}

TEST_F(CompetitionHistoryTest, RecordLayoutAndSizes)
{
    // Lists for Argentina's two leagues and the three continental cups with its own: the first
    // of the walk.
    CompetitionHistoryManager h;
    h.InitialiseLeagueWinners(2);
    h.InitialiseCupWinners(4);
    h.AddLeagueWinner("A_1", 5, false);
    h.AddLeagueWinner("A_1", 7, true);
    h.AddCupWinner("UEFA_2", 9, true);
    h.AddCupWinner("A_1C", 11, false);

    RecordBytes expected;
    expected.I32(2).I32(4)
        .I32(2).I32(5).I32(7).I32(0).Bool(true).Bool(false)
        .I32(0).I32(1).I32(9).I32(0).I32(1).I32(11).Bool(false).Bool(true).Bool(false).Bool(false);
    EXPECT_EQ(h.Serialize(), expected.bytes);

    const std::vector<uint8_t> padded = AfterFiller(3, expected.bytes);
    CompetitionHistoryManager read;
    EXPECT_EQ(read.Deserialize(padded, 3), 3 + static_cast<int>(expected.Size()));
    EXPECT_EQ(read, h);
}

TEST_F(CompetitionHistoryTest, EmptyAndFilledSizesInTheBuiltInWorld)
{
    // A fresh manager writes 38 + 20 empty lists: 8 + 58 × 5 bytes.
    CompetitionHistoryManager empty;
    EXPECT_EQ(empty.Serialize().size(), 298u);

    CompetitionHistoryManager h;
    h.InitialiseLeagueWinners(38);
    h.InitialiseCupWinners(20);
    for (int i = 0; i < 28; ++i) h.AddLeagueWinner("E_1", 100 + i, false);
    for (int i = 0; i < 10; ++i) h.AddCupWinner("S_1C", -1, false);
    const std::vector<uint8_t> bytes = h.Serialize();
    EXPECT_EQ(bytes.size(), 298u + 4 * 38);

    CompetitionHistoryManager read;
    EXPECT_EQ(read.Deserialize(bytes, 0), static_cast<int>(bytes.size()));
    EXPECT_EQ(read, h);
}

TEST_F(CompetitionHistoryTest, TheUserRecordWritesUnsetListsAsTheWorldsEmptyLists)
{
    // Written inside the user record, as on its own: 38 + 20 empty lists, not none.
    TRVUser user;
    TRVUser read;
    read.Deserialize(user.Serialize(), SaveVersion::kCurrent);
    ASSERT_TRUE(read.competitionHistoryManager.leagueWinners);
    ASSERT_TRUE(read.competitionHistoryManager.cupWinners);
    EXPECT_EQ(read.competitionHistoryManager.leagueWinners->size(), 38u);
    EXPECT_EQ(read.competitionHistoryManager.cupWinners->size(), 20u);
    // So a winner after the load has his list.
    read.competitionHistoryManager.AddLeagueWinner("E_1", 26, true);
    EXPECT_TRUE(read.competitionHistoryManager.LeagueWonThisSeason("E_1"));
}

TEST_F(CompetitionHistoryTest, StoredCountsDecideWhatIsReadAndWritten)
{
    CompetitionHistoryManager small;
    small.InitialiseLeagueWinners(2);
    small.InitialiseCupWinners(4);
    small.AddLeagueWinner("A_2", 8, true);
    const std::vector<uint8_t> bytes = small.Serialize();

    // A manager whose arrays were made for another world still reads the record as stored.
    CompetitionHistoryManager other;
    other.InitialiseLeagueWinners(38);
    other.InitialiseCupWinners(20);
    EXPECT_EQ(other.Deserialize(bytes, 0), static_cast<int>(bytes.size()));
    EXPECT_EQ(other, small);

    // The lists held are written with their own counts, not the world's.
    EXPECT_EQ(other.Serialize(), bytes);
}

TEST_F(CompetitionHistoryTest, DamagedRecordsAreRecordErrors)
{
    CompetitionHistoryManager h;
    h.InitialiseLeagueWinners(2);
    h.InitialiseCupWinners(4);
    h.AddLeagueWinner("A_1", 5, true);
    h.AddCupWinner("A_1C", 6, true);
    const std::vector<uint8_t> bytes = h.Serialize();
    ExpectEveryPrefixIsRecordError(bytes, [](const std::vector<uint8_t>& d) { CompetitionHistoryManager().Deserialize(d, 0); });

    struct Case { size_t offset; int32_t value; };
    const Case corrupt[] = {
        {0, 0x7FFFFFFF}, {0, -1}, {4, 0x7FFFFFFF}, {4, -5},  // list counts
        {8, 0x40000000}, {8, -1},                            // the first list's entry count
    };
    for (const Case& c : corrupt)
        EXPECT_THROW(CompetitionHistoryManager().Deserialize(WithInt32At(bytes, c.offset, c.value), 0), RecordError)
            << "offset " << c.offset << " value " << c.value;
}
