/*
 * Checks the byte record a Player is saved as, and the small state rules around it. FillPlayer
 * sets up a known player, and the Expected functions build the same record by hand from literal
 * numbers, so the writer is compared with something other than its own reader. Later tests change
 * single bytes at known offsets to try signs, empty texts, repairs and damaged records, and read
 * several records in a row. The rest covers roles, club codes and moves between clubs. The fixture
 * seeds the random numbers before each test and resets the youth lists after it.
 */
#include "model/Player.h"

#include "RecordBytes.h"
#include "host/core/Random.h"
#include "model/AfterLoad.h"
#include "model/Club.h"
#include "simulation/YouthManager.h"

#include <gtest/gtest.h>

namespace {

void FillPlayer(Player& p)
{
    // The lengths of the texts set here decide where the later fields lie, so a longer name or
    // date moves the offsets that other tests write out as numbers.
    p._pID = 2048;
    p._playerName = "J. Okonkwe";
    p._dateOfBirth = "3/1/1996";
    p._countryID = Country::England;
    p._nationality = "England";
    p._clubID = 42;
    p._wage(4500);
    p._contractStart = "7/1/2019";
    p._contractEnd = "06/30/2023";
    p._position = PlayingPosition::CAM;
    p._preferredPlaystyle = 2;
    p._morale = 71.0f;
    p._moraleChange = -2.5f;
    p._potentialScouted = true;
    p._aggression = 55.0f;
    p._potential = 81.5f;
    p._fitness = 96.0f;
    p._matchSharpness = 88;
    p._goalkeeping = 21.0f;
    p._defending = 44.0f;
    p._midfielding = 73.0f;
    p._attacking = 70.0f;
    p._finishing = 66.0f;
    p._cumulativeGrowth = 0.5f;
    p._avatarID = 987654;
    p._listedValue = 350000;
    p._transferState = 1;
    p._overall = 72.75f;
    p._lastClubID = 17;
    p._squadStatus = SquadStatus::FirstString;
    p._banDuration = 2;
    p._retiring = false;
    p._wontRenew = true;
    p._lastFitnessUpdate = 140;
    p._injuryIndex = -1;
    PlayerSeasonStats& s = p._seasonStats;
    s._matchesPlayed = 30;
    s._assists = 7;
    s._successfulPasses = 1200;
    s._failedPasses = 300;
    s._shots = 65;
    s._leagueGoals = 12;
    s._nlGoals = 3;
    s._yellowCards = 4;
    s._redCards = 1;
    s._matchesAvailableForSelection = 33;
    s._subbedOn = 5;
    // Above 32767 on purpose: read as a signed 16-bit number it would come back as -25536.
    s._fouls = 40000;  // unsigned
    s._starPlayer = 6;
    p._matchRating = {720, -50, 650};
    p._personality = 60.0f;
    p._behaviour = 45.0f;
    p._workRate = 99.0f;
    p._canRecallFromLoan = true;
    p._optionToBuy = false;
    p._loanExpiryMonth = 1;
    p._onInternationalDuty = true;
    p._totalMatchesPlayedForClub = 131;
}

RecordBytes ExpectedSeasonStats()
{
    // One byte each for matches played, matches available and star player, two for each of the ten
    // others: 3 + 20 = 23 bytes.
    return RecordBytes().Byte(30).I16(7).I16(1200).I16(300).I16(65).I16(12).I16(3).I16(4).I16(1).Byte(33).I16(5)
        .I16(40000).Byte(6);
}

RecordBytes ExpectedHead()
{
    // A text is a two-byte count followed by its characters. England is written as the literal
    // 307, so renumbering the enum, which would change the meaning of saved records, fails here.
    return RecordBytes().I16(2048).Text("J. Okonkwe").Text("3/1/1996").I16(307).Text("England").I16(42).I32(4500)
        .Text("7/1/2019").Text("06/30/2023");
}

RecordBytes ExpectedTail()
{
    RecordBytes b;
    // After the texts the fields have fixed sizes, so each has a fixed offset from the start of
    // the tail. Enums are literals here as well: 6 is CAM and, further on, 1 is FirstString. The
    // last byte before the season stats is the injury index, -1 stored as 255.
    b.Byte(6).Byte(2).F32(71.0f).F32(-2.5f).Bool(true).F32(55.0f).F32(81.5f).F32(96.0f).Byte(88);
    b.F32(21.0f).F32(44.0f).F32(73.0f).F32(70.0f).F32(66.0f).F32(0.5f).I32(987654).I32(350000).Byte(1);
    b.F32(72.75f).I32(17).Byte(1).Byte(2).Bool(false).Bool(true).I32(140).Byte(255);
    b.Append(ExpectedSeasonStats().bytes);
    b.I16(720).I16(-50).I16(650).F32(60.0f).F32(45.0f).F32(99.0f).Bool(true).Bool(false).Byte(1).Bool(true).I32(131);
    return b;
}

class PlayerRecord : public ::testing::Test {
protected:
    void SetUp() override { host::Random::InitState(5); }
    // SetClubMovesBetweenClubsAndThePool puts the address of a local Player into the static
    // scholar list, hence a reset after each test: that pointer must not outlive the player for
    // the next one.
    void TearDown() override { YouthManager::HardReset(); }

    // The fixed tail of the FillPlayer record starts after the contract end text.
    static size_t TailStart() { return ExpectedHead().Size(); }
};

} // namespace

TEST_F(PlayerRecord, NewPlayerDefaults)
{
    Player p;
    EXPECT_EQ(p._position, PlayingPosition::GK);
    EXPECT_EQ(p._matchSharpness, 85);
    // -1 means no injury. 0 is already an injury, so a player whose index started at zero would
    // count as injured.
    EXPECT_EQ(p._injuryIndex, -1);
    EXPECT_EQ(p._matchRating, (std::array<int16_t, 3>{650, 650, 650}));
    EXPECT_EQ(p._squadStatus, SquadStatus::None);
    EXPECT_EQ(p._lastActiveIndex, -1);
    EXPECT_EQ(p._lastActiveRole, PlayerRole::GoalKeeper);
    EXPECT_EQ(p._lastMatchStats._startTime, -1);
    EXPECT_EQ(p._lastMatchStats._endTime, -1);
    EXPECT_FLOAT_EQ(p._statModifier, 1.0f);
    EXPECT_FLOAT_EQ(p.baseRatingModifier, 1.3f);
    EXPECT_EQ(p.intesrestedRange, 2);
    EXPECT_FALSE(p.IsInjured());
}

TEST_F(PlayerRecord, WritesTheDocumentedBytes)
{
    Player p;
    FillPlayer(p);
    EXPECT_EQ(p._seasonStats.Serialize(), ExpectedSeasonStats().bytes);
    EXPECT_EQ(p._seasonStats.Serialize().size(), 23u);

    const std::vector<uint8_t> bytes = p.Serialize();
    EXPECT_EQ(bytes, ExpectedHead().Append(ExpectedTail().bytes).bytes);
    EXPECT_EQ(bytes.size() - TailStart(), 123u);
    EXPECT_EQ(ExpectedTail().Size(), 123u);
    // Documented offsets inside the tail.
    EXPECT_EQ(bytes[TailStart() + 73], 255);  // not injured
    // The stats take 23 bytes from offset 74, which puts the match ratings at 97. The last field
    // starts at 119 and ends the tail at 123.
    EXPECT_EQ(bytes[TailStart() + 74], 30);   // season matches played
    EXPECT_EQ(Int16At(bytes, TailStart() + 97), 720);
    EXPECT_EQ(Int32At(bytes, TailStart() + 119), 131);
}

TEST_F(PlayerRecord, ReadsBackEqual)
{
    Player original;
    FillPlayer(original);
    const std::vector<uint8_t> bytes = original.Serialize();
    Player read;
    read._seasonStats._starPlayer = 99;  // replaced, not added to
    // Deserialize takes the index to start at and returns the index just after the record, so from
    // 0 it must return the full size.
    EXPECT_EQ(read.Deserialize(bytes, 0, 6), static_cast<int>(bytes.size()));
    // Writing the read player again compares every stored field at once; the checks below name
    // some of them for a clearer failure.
    EXPECT_EQ(read.Serialize(), bytes);
    EXPECT_EQ(read._seasonStats, original._seasonStats);
    EXPECT_EQ(read._matchRating, original._matchRating);
    EXPECT_EQ(read._injuryIndex, -1);
    EXPECT_FALSE(read.IsInjured());
    EXPECT_EQ(read._position, PlayingPosition::CAM);
    EXPECT_EQ(read._squadStatus, SquadStatus::FirstString);
    EXPECT_EQ(read._contractEnd, "06/30/2023");
    EXPECT_FLOAT_EQ(read._overall, 72.75f);
}

TEST_F(PlayerRecord, OneByteFieldsReadSigned)
{
    Player original;
    FillPlayer(original);
    const std::vector<uint8_t> bytes = original.Serialize();
    struct Case {
        size_t tailOffset;
        uint8_t stored;
        // A pointer to member lets one loop check different one-byte fields of Player.
        int8_t Player::*field;
        int expected;
    };
    const Case cases[] = {
        {73, 255, &Player::_injuryIndex, -1},
        {73, 0, &Player::_injuryIndex, 0},
        {73, 47, &Player::_injuryIndex, 47},
        {23, 200, &Player::_matchSharpness, -56},
        {66, 255, &Player::_banDuration, -1},
        {117, 12, &Player::_loanExpiryMonth, 12},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> data = bytes;
        // The byte is replaced in place, so the record keeps its length. A stored 200 reads as 200
        // - 256 = -56, and writing it again must give back 200.
        data[TailStart() + c.tailOffset] = c.stored;
        Player read;
        read.Deserialize(data, 0, 6);
        EXPECT_EQ(read.*c.field, c.expected) << c.tailOffset << " " << int(c.stored);
        EXPECT_EQ(read.Serialize()[TailStart() + c.tailOffset], c.stored);
    }
}

TEST_F(PlayerRecord, EmptyTextsReadBackEmpty)
{
    Player p;
    FillPlayer(p);
    p._playerName.clear();
    p._contractStart.clear();
    const std::vector<uint8_t> bytes = p.Serialize();
    // The name's count follows the two bytes of the id. An empty text is a count of 0 with no
    // characters after it.
    EXPECT_EQ(bytes[2], 0);
    EXPECT_EQ(bytes[3], 0);
    Player read;
    EXPECT_EQ(read.Deserialize(bytes, 0, 6), static_cast<int>(bytes.size()));
    EXPECT_EQ(read._playerName, "");
    EXPECT_EQ(read._contractStart, "");

    // A negative count is an empty text of two bytes.
    std::vector<uint8_t> negative = bytes;
    // Both bytes 0xFF make a count of -1. The reader must step over just these two bytes; taking
    // more or fewer would shift every field after the name.
    negative[2] = 0xFF;
    negative[3] = 0xFF;
    Player readNegative;
    EXPECT_EQ(readNegative.Deserialize(negative, 0, 6), static_cast<int>(bytes.size()));
    EXPECT_EQ(readNegative._playerName, "");
}

TEST_F(PlayerRecord, ReadRepairsMissingStyleAndCharacter)
{
    // Offsets of the repaired fields in the tail.
    constexpr size_t PlayStyle = 1, Aggression = 11, Personality = 103, Behaviour = 107;
    Player original;
    FillPlayer(original);
    const std::vector<uint8_t> bytes = original.Serialize();
    auto withFloat = [](std::vector<uint8_t>& data, size_t at, float v) {
        const auto f = RecordBytes().F32(v).bytes;
        std::copy(f.begin(), f.end(), data.begin() + static_cast<long>(at));
    };
    // The repair draws random values, so the limits are checked over many seeds, each set before
    // the repair to make a failure repeatable.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        host::Random::InitState(seed);
        std::vector<uint8_t> data = bytes;
        // A style of 0 and a character value of 0 or below count as missing; the -3 covers the
        // negative side.
        data[TailStart() + PlayStyle] = 0;
        withFloat(data, TailStart() + Aggression, 0.0f);
        withFloat(data, TailStart() + Personality, -3.0f);
        withFloat(data, TailStart() + Behaviour, 0.0f);
        Player read;
        read.Deserialize(data, 0, 6);
        // Repairing is a step of its own after the read. The limits form a chain: behaviour may
        // lie at most 5 above personality, and aggression at most 10 above behaviour but not over
        // 100. With personality 95, behaviour can reach 100, and aggression then stops at 100
        // instead of 110.
        AfterLoad::RepairPlayer(read);
        EXPECT_GE(read._preferredPlaystyle, 1);
        EXPECT_LE(read._preferredPlaystyle, 4);
        EXPECT_GE(read._personality, 20.0f);
        EXPECT_LE(read._personality, 95.0f);
        EXPECT_GE(read._behaviour, 20.0f);
        EXPECT_LE(read._behaviour, read._personality + 5.0f);
        EXPECT_GE(read._aggression, 20.0f);
        EXPECT_LE(read._aggression, std::min(read._behaviour + 10.0f, 100.0f));
    }
    // Values that are set stay as they are.
    Player read;
    read.Deserialize(bytes, 0, 6);
    AfterLoad::RepairPlayer(read);
    EXPECT_EQ(read._preferredPlaystyle, 2);
    EXPECT_FLOAT_EQ(read._aggression, 55.0f);
    EXPECT_FLOAT_EQ(read._personality, 60.0f);
    EXPECT_FLOAT_EQ(read._behaviour, 45.0f);
}

TEST_F(PlayerRecord, CutShortOrCorruptRecordsAreRecordErrors)
{
    Player p;
    FillPlayer(p);
    const std::vector<uint8_t> bytes = p.Serialize();
    ExpectEveryPrefixIsRecordError(bytes, [](const std::vector<uint8_t>& data) {
        Player read;
        read.Deserialize(data, 0, 6);
    });
    // Each text count in turn made to run past the end of the record.
    // Name, birth date, nationality, contract start and end in the FillPlayer record.
    const size_t textCounts[] = {2, 14, 26, 41, 51};
    // Guards the offsets above. The id takes 2 bytes, the name 2 + 10, which puts the birth date's
    // count at 14, and so on to the contract end at 51, which takes 2 + 10 and ends the head at
    // 63.
    ASSERT_EQ(TailStart(), 63u);
    for (size_t at : textCounts) {
        std::vector<uint8_t> data = bytes;
        // The real counts lie between 7 and 10, so a large byte here means that the offset no
        // longer points at a count.
        ASSERT_LT(data[at], 20) << at;
        // Low byte first, this makes a count of 0x4000 = 16384, far more than the 186 bytes of the
        // record. The high byte stays below 0x80, since a negative count would be read as an empty
        // text and not as an error.
        data[at] = 0x00;
        data[at + 1] = 0x40;
        Player read;
        EXPECT_THROW(read.Deserialize(data, 0, 6), RecordError) << at;
    }
}

TEST_F(PlayerRecord, FileOfPlayersReadsBackToBackToItsEnd)
{
    std::vector<uint8_t> file;
    // Names of 5, 9 and 7 letters give records of different lengths, so the next one is found only
    // through the index returned by the read before it.
    for (int16_t id : {5, 9, 7}) {
        Player p;
        FillPlayer(p);
        p._pID = id;
        p._playerName = std::string(static_cast<size_t>(id), 'n');
        const auto bytes = p.Serialize();
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    std::vector<int> ids;
    int index = 0;
    while (index < static_cast<int>(file.size())) {
        Player p;
        index = p.Deserialize(file, index, 6);
        ids.push_back(p._pID);
    }
    // The loop would also stop at an index past the end, so the exact end is checked here.
    EXPECT_EQ(index, static_cast<int>(file.size()));
    EXPECT_EQ(ids, (std::vector<int>{5, 9, 7}));
}

TEST_F(PlayerRecord, RolesAndWidePositions)
{
    struct Case {
        PlayingPosition position;
        PlayerRole role;
        bool wide;
    };
    const Case cases[] = {
        {PlayingPosition::GK, PlayerRole::GoalKeeper, false}, {PlayingPosition::CB, PlayerRole::Defender, false},
        {PlayingPosition::FB, PlayerRole::Defender, true},    {PlayingPosition::CDM, PlayerRole::Midfielder, false},
        {PlayingPosition::CM, PlayerRole::Midfielder, false}, {PlayingPosition::WM, PlayerRole::Midfielder, true},
        {PlayingPosition::CAM, PlayerRole::Midfielder, false}, {PlayingPosition::WF, PlayerRole::Forward, true},
        {PlayingPosition::CF, PlayerRole::Forward, false},    {PlayingPosition::None, PlayerRole::Forward, false},
        {static_cast<PlayingPosition>(40), PlayerRole::Forward, false},
    };
    // None and numbers outside the enum fall through to Forward and are not wide.
    for (const Case& c : cases) {
        Player p;
        p._position = c.position;
        EXPECT_EQ(p.GetRole(), c.role) << static_cast<int>(c.position);
        EXPECT_EQ(Player::GetRole(c.position), c.role);
        EXPECT_EQ(p.IsWidePlayer(), c.wide) << static_cast<int>(c.position);
    }
}

TEST_F(PlayerRecord, ClubIdCodes)
{
    struct Case {
        int16_t before, after;
    };
    // Negative codes step up by one and stop at 0. -10 and -20 stay as they are, because they mark
    // the user's scholars, as the checks on SetAsUserYouth show.
    for (const Case& c : {Case{-4, -3}, Case{-1, 0}, Case{0, 0}, Case{-10, -10}, Case{-20, -20}, Case{42, 42}}) {
        Player p;
        p._clubID = c.before;
        p.IncrementClubID();
        EXPECT_EQ(p._clubID, c.after) << c.before;
    }
    Player youth;
    youth.SetAsUserYouth(1);
    EXPECT_EQ(youth._clubID, -20);
    youth.SetAsUserYouth(2);
    EXPECT_EQ(youth._clubID, -10);
}

TEST_F(PlayerRecord, ClubCodesAndNegativeIdsRoundTrip)
{
    for (int16_t clubID : {-20, -10, -4, -1, 0, 5000, 32767}) {
        Player p;
        FillPlayer(p);
        p._clubID = clubID;
        p._lastClubID = -1;
        p._pID = -1;
        Player read;
        read.Deserialize(p.Serialize(), 0, 6);
        EXPECT_EQ(read._clubID, clubID);
        EXPECT_EQ(read._lastClubID, -1);
        EXPECT_EQ(read._pID, -1);
    }
}

TEST_F(PlayerRecord, SimpleStateQueries)
{
    Player p;
    // The overall is cut, not rounded to the nearest: 72.99 gives 72.
    p._overall = 72.99f;
    EXPECT_EQ(p.GetRoundedOverallRating(), 72);
    p._injuryIndex = 0;
    EXPECT_TRUE(p.IsInjured());
    p._banDuration = 1;
    EXPECT_TRUE(p.IsSuspended());
    p._banDuration = 0;
    EXPECT_FALSE(p.IsSuspended());
    EXPECT_FALSE(p.CanSeePotential());
    p.PotentialScouted();
    EXPECT_TRUE(p._potentialScouted);
    EXPECT_TRUE(p.CanSeePotential());
    p.SetSquadStatus(SquadStatus::Surplus);
    EXPECT_EQ(p._squadStatus, SquadStatus::Surplus);
}

TEST_F(PlayerRecord, SetClubMovesBetweenClubsAndThePool)
{
    Club home, away;
    home._clubID = 42;
    away._clubID = 77;
    struct Case {
        const char* what;
        int16_t clubID;
        Club* to;
        int16_t expectedClubID;
        int32_t expectedLastClub;
        bool leavesYouth;
    };
    // The last club changes only when the player leaves something other than the pool: joining
    // from the pool or staying at the same club keeps the 9. A scholar's code of -20 or -10 is
    // recorded like a club id.
    const Case cases[] = {
        {"same club", 42, &home, 42, 9, false},
        {"to another club", 42, &away, 77, 42, false},
        {"from the pool", Club::FREE_AGENT, &home, 42, 9, false},
        {"released", 42, nullptr, Club::FREE_AGENT, 42, false},
        {"scholar signed", -20, &home, 42, -20, true},
        {"scholar released", -10, nullptr, Club::FREE_AGENT, -10, true},
    };
    for (const Case& c : cases) {
        Player p;
        p._pID = 300;
        p._clubID = c.clubID;
        p._lastClubID = 9;
        p._wage(2000);
        p._morale = 90.0f;
        // His place in the academy, kept only while he is the user's scholar.
        YouthManager::firstYearScholars[0] = &p;
        p.SetClub(c.to);
        EXPECT_EQ(p._clubID, c.expectedClubID) << c.what;
        EXPECT_EQ(p._lastClubID, c.expectedLastClub) << c.what;
        EXPECT_EQ(p.GetClub(), c.to) << c.what;
        // The slot is filled in every case, so it also shows that SetClub empties it just for
        // players who had a scholar's code.
        EXPECT_EQ(YouthManager::firstYearScholars[0], c.leavesYouth ? nullptr : &p) << c.what;
        // A release sets the wage to 0 and gives a new morale from 40 to 60, so a range is checked
        // instead of one value. A move to a club, or staying at one, leaves both as they were.
        if (c.to == nullptr) {
            EXPECT_EQ(p._wage(), 0) << c.what;
            EXPECT_GE(p._morale, 40.0f) << c.what;
            EXPECT_LE(p._morale, 60.0f) << c.what;
        } else {
            EXPECT_EQ(p._wage(), 2000) << c.what;
            EXPECT_FLOAT_EQ(p._morale, 90.0f) << c.what;
        }
    }
}
