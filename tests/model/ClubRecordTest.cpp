/*
 * Pins the saved form of a club byte by byte, and what a club does around loading: defaults,
 * repair, one-time set-up and the squad's rating. FillClub gives a known club and
 * ExpectedClubFields the bytes it must produce; the writing test compares the two, and the reading
 * tests start from what Serialize returns, changing or cutting bytes by offset. A change of the
 * layout therefore touches FillClub, the expected bytes and the hand-computed offsets together.
 */
#include "model/Club.h"

#include "RecordBytes.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/AfterLoad.h"
#include "model/DataManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The name has 14 characters but 15 bytes, so its field takes 2 + 15 = 17. A count in characters
// would put what follows one byte off.
const std::string ClubName = "Harbour R\xC3\xB6vers";  // a two-byte character: the count is in bytes

// Neighbouring fields get different values, so that two written in the wrong order show up. The
// ground and the second colour are empty to cover texts of length zero. The balance goes through
// the finance controller that the club's constructor has made.
void FillClub(Club& c)
{
    c._clubID = 42;
    c._clubName = ClubName;
    c._countryID = Country::England;
    c._tier = 2;
    c._lastTier = 3;
    c._ground = "";
    c._boardStyle = 3;
    c._boardType = 4;
    c._playingStyle = 2;
    c._stadiumLevel = 12;
    c._facilitiesLevel = 1;
    c._trainingLevel = 2;
    c._youthLevel = 3;
    c._fitnessLevel = 4;
    c._medicalLevel = 5;
    c._kitStyle = 7;
    c._color1 = "FF0000";
    c._color2 = "";
    c._fanbase = 1234567;
    c._expectedRank = 5;
    c._oldRank = 6;
    c._lastSeasonRank = 50;
    c._seasonStats.played = 10;
    c._seasonStats.won = 5;
    c._seasonStats.drawn = 3;
    c._seasonStats.lost = 2;
    c._seasonStats.highestAttendance = 30000;
    c._seasonStats.lowestAttendance = 12000;
    c._seasonStats.goalsScored = {{"E_1", 41}, {"E_1C", 6}};
    c._financeController->_balance = -250000;
}

// The club's own fields of FillClub, by hand from the layout.
RecordBytes ExpectedClubFields()
{
    // The order of the calls is the layout, and their types are the stored widths: a goal count
    // takes 16 bits, the number of competitions a single byte. The whole comes to 80 bytes.
    RecordBytes b;
    b.I16(42).Text(ClubName).I16(307).Byte(2).Byte(3).Text("");
    b.Byte(3).Byte(4).Byte(2).Byte(12).Byte(1).Byte(2).Byte(3).Byte(4).Byte(5).Byte(7);
    b.Text("FF0000").Text("").I32(1234567).Byte(5).Byte(6).Byte(50);
    b.Byte(10).Byte(5).Byte(3).Byte(2).I32(30000).I32(12000);
    b.Byte(2).Text("E_1").I16(41).Text("E_1C").I16(6);
    return b;
}

class ClubRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::Random::InitState(7);
        host::Log::ResetCounts();
    }
    void TearDown() override
    {
        // Handlers subscribed to the class's static event would otherwise outlive the test that
        // added them.
        Club::HardReset();
    }
};

} // namespace

TEST_F(ClubRecord, NewClubDefaults)
{
    Club c;
    EXPECT_EQ(c._clubRating, -1);
    EXPECT_EQ(c._staffRating, -1);
    EXPECT_EQ(c._leagueRank, 1);
    EXPECT_EQ(c.daysTakenToChangePlayStyleMultiplier, 120);
    EXPECT_EQ(c.caclulatedJobDifficulty, -1);
    EXPECT_EQ(c._leagueInfo, LeagueInfo());
    EXPECT_TRUE(c._seasonStats.goalsScored.empty());
    ASSERT_NE(c._financeController, nullptr);
    EXPECT_FALSE(c._initialised);
}

TEST_F(ClubRecord, WritesTheDocumentedBytesFollowedByTheFinanceRecord)
{
    Club c;
    FillClub(c);
    // The finance part comes from the same controller, so this test fixes the club's own layout,
    // the place of the finance record after it and that record's length of 470, but not its
    // content.
    const std::vector<uint8_t> expected = ExpectedClubFields().Append(c._financeController->Serialize()).bytes;
    const std::vector<uint8_t> bytes = c.Serialize();
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes.size(), ExpectedClubFields().Size() + 470);
}

TEST_F(ClubRecord, ReadsBackEqualWithGoalsInFileOrder)
{
    Club original;
    FillClub(original);
    const std::vector<uint8_t> bytes = original.Serialize();

    Club read;
    EXPECT_EQ(read.Deserialize(bytes, 0, 6), static_cast<int>(bytes.size()));
    EXPECT_EQ(read._clubID, 42);
    EXPECT_EQ(read._clubName, original._clubName);
    EXPECT_EQ(read._countryID, Country::England);
    EXPECT_EQ(read._ground, "");
    EXPECT_EQ(read._color1, "FF0000");
    EXPECT_EQ(read._color2, "");
    EXPECT_EQ(read._fanbase, 1234567);
    EXPECT_EQ(read._lastSeasonRank, 50);
    EXPECT_EQ(read._seasonStats, original._seasonStats);
    ASSERT_EQ(read._seasonStats.goalsScored.size(), 2u);
    EXPECT_EQ(read._seasonStats.goalsScored[0].first, "E_1");
    EXPECT_EQ(read._seasonStats.goalsScored[1].first, "E_1C");
    EXPECT_EQ(read._financeController->_balance, -250000);
    // Writing the club again also covers the fields not compared one by one above.
    EXPECT_EQ(read.Serialize(), bytes);
}

TEST_F(ClubRecord, FileOfClubsReadsBackToBackToItsEnd)
{
    std::vector<uint8_t> file;
    for (int16_t id : {3, 1, 2}) {
        Club c;
        FillClub(c);
        c._clubID = id;
        c._financeController->_balance = id * 1000;
        // Gives the records two, no and one competition, so their club parts are 80, 65 and 72
        // bytes long. A read must return the exact start of the next record, or the IDs and
        // balances that follow come out wrong.
        c._seasonStats.goalsScored.resize(id - 1);
        const auto bytes = c.Serialize();
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    std::vector<int> ids, balances;
    int index = 0;
    while (index < static_cast<int>(file.size())) {
        Club c;
        index = c.Deserialize(file, index, 6);
        ids.push_back(c._clubID);
        balances.push_back(c._financeController->_balance);
    }
    EXPECT_EQ(index, static_cast<int>(file.size()));
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(balances, (std::vector<int>{3000, 1000, 2000}));
}

TEST_F(ClubRecord, BoardTypeOfZeroOrBelowIsRepairedOnRead)
{
    // Offset of the board-type byte in the FillClub record.
    const size_t boardTypeOffset = 2 + (2 + ClubName.size()) + 2 + 1 + 1 + 2 + 1;
    struct Case {
        uint8_t stored;
        bool repaired;
    };
    // The byte is read as signed: 200 is -56 and 255 is -1, so both are repaired like 0. A 6 has
    // no board type name, yet it stays, since the rule looks just at zero and below.
    const Case cases[] = {{0, true}, {200, true}, {255, true}, {1, false}, {5, false}, {6, false}};
    Club original;
    FillClub(original);
    const std::vector<uint8_t> bytes = original.Serialize();
    // Stops the test if the offset, 26 by hand, no longer meets FillClub's board type of 4.
    ASSERT_EQ(bytes[boardTypeOffset], 4);
    for (const Case& c : cases) {
        // The repaired value depends on a random draw, so twenty seeds look for one outside 1 to
        // 5.
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            host::Random::InitState(seed);
            std::vector<uint8_t> data = bytes;
            data[boardTypeOffset] = c.stored;
            Club read;
            read.Deserialize(data, 0, 6);
            AfterLoad::RepairClub(read);
            if (c.repaired) {
                EXPECT_GE(read._boardType, 1) << int(c.stored);
                EXPECT_LE(read._boardType, 5) << int(c.stored);
            } else {
                EXPECT_EQ(read._boardType, static_cast<int8_t>(c.stored));
            }
            // The repaired value is what the next save writes.
            EXPECT_EQ(read.Serialize()[boardTypeOffset], static_cast<uint8_t>(read._boardType));
        }
    }
}

TEST_F(ClubRecord, CutShortOrCorruptRecordsAreRecordErrors)
{
    Club original;
    FillClub(original);
    const std::vector<uint8_t> bytes = original.Serialize();
    ExpectEveryPrefixIsRecordError(bytes, [](const std::vector<uint8_t>& data) {
        Club c;
        c.Deserialize(data, 0, 6);
    });

    // Steps back from the end of the 80 bytes over both entries and the count: 5 + 2, 6 + 2 and 1
    // make 16, which leaves 64.
    const size_t goalsCountOffset = ExpectedClubFields().Size() - (1 + 5 + 2 + 6 + 2);
    ASSERT_EQ(bytes[goalsCountOffset], 2);
    struct Corruption {
        const char* what;
        size_t offset;
        std::vector<uint8_t> value;
    };
    // Lengths are stored low byte first: FF 7F is 32,767 and 00 70 is 28,672, both beyond the
    // record's 550 bytes. A count of 255 needs at least 255 x 4 bytes, more than the 485 that
    // remain after it.
    const Corruption corruptions[] = {
        {"name runs past the end", 2, {0xFF, 0x7F}},
        {"goals count past the end", goalsCountOffset, {0xFF}},
        {"competition id runs past the end", goalsCountOffset + 1, {0x00, 0x70}},
    };
    for (const Corruption& c : corruptions) {
        std::vector<uint8_t> data = bytes;
        std::copy(c.value.begin(), c.value.end(), data.begin() + static_cast<long>(c.offset));
        Club read;
        EXPECT_THROW(read.Deserialize(data, 0, 6), RecordError) << c.what;
    }

    // The goals are a map: one competition listed twice is damage, not two entries.
    Club twice;
    twice._seasonStats.goalsScored = {{"E_1", 1}, {"E_1", 2}};
    Club read;
    EXPECT_THROW(read.Deserialize(twice.Serialize(), 0, 6), RecordError);
}

TEST_F(ClubRecord, WriterRefusesListsAndTextsThatWouldWrap)
{
    Club many;
    // The count is one byte, in which 256 would be stored as 0. With one entry dropped, 255 is the
    // most it can hold.
    for (int i = 0; i < 256; ++i) many._seasonStats.goalsScored.emplace_back("C" + std::to_string(i), 1);
    EXPECT_THROW(many.Serialize(), std::runtime_error);
    many._seasonStats.goalsScored.pop_back();
    EXPECT_NO_THROW(many.Serialize());

    Club longName;
    // A length of 40,000 would fit an unsigned 16-bit field but not a signed one, where it turns
    // into -25,536.
    longName._clubName.assign(40000, 'x');
    EXPECT_THROW(longName.Serialize(), std::runtime_error);
}

// A club's set-up fills its posts and its squad from the store's records of it; a new game also
// gives the staff their first wages and resets the last tier; a second set-up changes nothing.
TEST_F(ClubRecord, InitialiseRunsOnceAndOnlyANewGameResetsTierAndWages)
{
    struct Case {
        bool newGame;
        int lastTier;
    };
    const Case cases[] = {{false, 3}, {true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newGame);
        DataManager store;
        DataManager* previous = DataManager::Instance;
        // Set-up looks for its records in the global store, so a local one is swapped in. It dies
        // at the end of the pass, which is why the previous pointer is put back on the loop's last
        // line.
        DataManager::Instance = &store;
        store.CurrentUser = std::make_unique<TRVUser>();
        auto made = std::make_unique<Club>();
        FillClub(*made);
        Club& club = *store.world.AddClub(std::move(made));
        auto managerRecord = std::make_unique<Staff>();
        managerRecord->_staffID = 1;
        managerRecord->_clubID = club._clubID;
        managerRecord->_position = StaffType::Manager;
        managerRecord->_rating = 60;
        Staff& manager = *store.world.AddStaff(std::move(managerRecord));
        auto playerRecord = std::make_unique<Player>();
        playerRecord->_pID = 1;
        playerRecord->_clubID = club._clubID;
        Player& player = *store.world.AddPlayer(std::move(playerRecord));
        // Above the top level on purpose: set-up must bring it down to the maximum.
        club._stadiumLevel = 40;

        club.Initialise(c.newGame);
        EXPECT_EQ(club.GetStaffMember(StaffType::Manager), &manager);
        EXPECT_EQ(club._squad._allPlayers, std::vector<Player*>{&player});
        EXPECT_EQ(player.GetClub(), &club);
        EXPECT_EQ(manager._wage() != 0, c.newGame) << "a loaded game keeps the wages as saved";
        EXPECT_EQ(club._lastTier, c.lastTier);
        EXPECT_EQ(club._stadiumLevel, Club::maxStadiumLevel);
        EXPECT_TRUE(club._initialised);
        EXPECT_EQ(club._financeController->_parentClub, &club);

        host::Log::ResetCounts();
        // Emptied so that taking the squad a second time would show as the player coming back. The
        // log counts were reset just before, so the one warning belongs to this second call.
        club._squad._allPlayers.clear();
        club.Initialise(c.newGame);
        EXPECT_TRUE(club._squad._allPlayers.empty()) << "the squad is not taken again";
        EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 1);
        EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Warning), "Squad already initialised");
        DataManager::Instance = previous;
    }
}

TEST_F(ClubRecord, SimpleAccessors)
{
    Club c;
    struct TierCase {
        int8_t tier;
        int plain, limited;
    };
    for (const TierCase& t : {TierCase{1, 1, 1}, TierCase{6, 6, 6}, TierCase{9, 9, 6}}) {
        c._tier = t.tier;
        EXPECT_EQ(c.GetTier(false), t.plain);
        EXPECT_EQ(c.GetTier(true), t.limited);
    }

    c.caclulatedJobDifficulty = 40;
    c.SetCurrentLeague(nullptr);
    EXPECT_EQ(c.caclulatedJobDifficulty, -1);

    const char* styles[] = {"", "Loyal", "Supportive", "Expectant", "Impatient", "Erratic", ""};
    const char* types[] = {"", "Supporters Owned", "Privately Owned", "Public Company", "Wealthy Owners",
                           "Billionaire Owners", ""};
    // The values run one past each end of the named range 1 to 5, and there the text is empty.
    for (int v = 0; v <= 6; ++v) {
        c._boardStyle = static_cast<int8_t>(v);
        c._boardType = static_cast<int8_t>(v);
        EXPECT_EQ(c.GetBoardStyleString(), styles[v]);
        EXPECT_EQ(c.GetBoardTypeString(), types[v]);
    }
}

TEST_F(ClubRecord, HardResetDropsLeagueRowHandlers)
{
    int calls = 0;
    Club::LeagueInfoUpdated.Subscribe([&] { ++calls; });
    Club::HardReset();
    Club::LeagueInfoUpdated.Invoke();
    EXPECT_EQ(calls, 0);
}

namespace {

TEST(ClubSquad, TheRatingIsTheMeanOfTheBestFifteen)
{
    struct Case {
        std::vector<float> overall;
        int32_t rating;
    };
    std::vector<float> twenty(15, 80.0f);
    twenty.insert(twenty.begin() + 3, 5, 10.0f); // five weak players among them never count
    // 1 to 20 in either order: the best fifteen are 6 to 20, whichever come first.
    std::vector<float> rising(20);
    for (size_t i = 0; i < rising.size(); ++i) rising[i] = static_cast<float>(i + 1);
    const std::vector<float> falling(rising.rbegin(), rising.rend());
    // The twenty would average 62.5 taken whole, and their first fifteen 56. Ten players at 70 are
    // divided by ten, not fifteen, and 79.9 is cut to 79. For 1 to 20 the best fifteen add up to
    // 195, and 195 / 15 = 13.
    const Case cases[] = {
        {{}, 0},
        {twenty, 80},
        {std::vector<float>(10, 70.0f), 70},
        {{79.9f}, 79},
        {rising, 13},
        {falling, 13},
    };
    for (const Case& c : cases) {
        // Sized before the loop, because the squad keeps pointers into the vector and growth would
        // move the players. The club is declared after them and so is destroyed first.
        std::vector<Player> players(c.overall.size());
        Club club;
        for (size_t i = 0; i < players.size(); ++i) {
            players[i]._overall = c.overall[i];
            club._squad._allPlayers.push_back(&players[i]);
        }
        club.caclulatedJobDifficulty = 12;
        EXPECT_EQ(club.GetClubRating(), c.rating) << c.overall.size() << " players";
        EXPECT_EQ(club.caclulatedJobDifficulty, -1);
    }
}

} // namespace
