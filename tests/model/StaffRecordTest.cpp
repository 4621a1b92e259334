/*
 * Checks the saved byte layout of a staff member and the rules that change him: moving between
 * clubs, retiring, recycling, morale and play style. FillStaff sets known values and ExpectedStaff
 * spells out the same record by hand, so the layout is compared with bytes that Staff did not
 * produce. Later tests patch single bytes of that record by offset, so a change to the layout or
 * to the length of a text has to be followed in all of these places.
 */
#include "model/Staff.h"

#include "RecordBytes.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/AfterLoad.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <gtest/gtest.h>

namespace {

// The name and the birth date have nine characters each, and the offsets used below count on that.
void FillStaff(Staff& s)
{
    s._staffID = 317;
    s._name = "T. Arnvik";
    s._dateOfBirth = "4/30/1975";
    s._position = StaffType::Coach;
    s._clubID = 42;
    s._wage(12000);
    s._nationality = "Norway";
    s._personality = 4;
    s._preferredFormation = FormationID::_4231;
    s._preferredPlaystyle(2);
    s._mentality = 1;
    s._tactic = 2;
    s._rating = 77;
    // Negative, to show that all four bytes keep their sign.
    s._avatarID = -123456;
    s._morale = 62.5f;
    s._contractStart = "7/1/2020";
    s._contractEnd = 40000;  // read back unsigned
    s._lastClub = 5000;
    s._wontRenew = true;
    s._retiring = false;
}

// Numbers are written out instead of taken from the enums, so a renumbered role or formation shows
// up as a difference: 2 is Coach and 10 is _4231.
RecordBytes ExpectedStaff()
{
    RecordBytes b;
    b.I16(317).Text("T. Arnvik").Text("4/30/1975").Byte(2).I16(42).I32(12000).Text("Norway");
    b.Byte(4).Byte(10).Byte(2).Byte(1).Byte(2).Byte(77).I32(-123456).F32(62.5f);
    b.Text("7/1/2020").I16(40000).I32(5000).Bool(true).Bool(false);
    return b;
}

// Offset of the play-style byte in the FillStaff record.
constexpr size_t PlayStyleOffset = 2 + 11 + 11 + 1 + 2 + 4 + 8 + 1 + 1;

// Random state, log counts and game date are shared by the whole program, so each test sets them
// to known values.
class StaffRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::Random::InitState(11);
        host::Log::ResetCounts();
        DateManager::gameDate = host::Date(2021, 4, 30);
    }
    void TearDown() override
    {
        // Puts the date back so that it does not leak into tests of other fixtures.
        DateManager::HardReset();
    }
};

} // namespace

TEST_F(StaffRecord, WritesTheDocumentedBytesAndReadsThemBack)
{
    Staff s;
    FillStaff(s);
    const std::vector<uint8_t> bytes = s.Serialize();
    EXPECT_EQ(bytes, ExpectedStaff().bytes);
    ASSERT_EQ(bytes[PlayStyleOffset], 2);

    Staff read;
    // Reading returns the position after the record, which from offset 0 is its full size.
    EXPECT_EQ(read.Deserialize(bytes, 0), static_cast<int>(bytes.size()));
    // Writing the copy again compares every saved field at once, including those not checked one
    // by one below.
    EXPECT_EQ(read.Serialize(), bytes);
    EXPECT_EQ(read._position, StaffType::Coach);
    EXPECT_EQ(read._preferredFormation, FormationID::_4231);
    EXPECT_EQ(read._contractEnd, 40000);
    EXPECT_EQ(read._avatarID, -123456);
    EXPECT_FLOAT_EQ(read._morale, 62.5f);
    EXPECT_TRUE(read._wontRenew);
    // Not part of the record; this is the value a member has after being read.
    EXPECT_FLOAT_EQ(read.baseRatingModifier, 1.35f);
}

TEST_F(StaffRecord, EmptyTextsAndSignedBytes)
{
    Staff s;
    s._staffID = -2;  // the user as manager
    s._clubID = -4;
    // Stored as the byte 200, which is 256 - 56, and has to be read back as a signed value.
    s._rating = -56;
    s._preferredPlaystyle(3);
    const std::vector<uint8_t> bytes = s.Serialize();
    // Every text of a new staff member is empty: four counts of 0.
    EXPECT_EQ(bytes, RecordBytes()
                         .I16(-2).Text("").Text("").Byte(0).I16(-4).I32(0).Text("")
                         .Byte(0).Byte(0).Byte(3).Byte(0).Byte(0).Byte(200).I32(0).F32(0)
                         .Text("").I16(0).I32(0).Bool(false).Bool(false)
                         .bytes);
    Staff read;
    read.Deserialize(bytes, 0);
    EXPECT_EQ(read._name, "");
    EXPECT_EQ(read._contractStart, "");
    EXPECT_EQ(read._rating, -56);
    EXPECT_EQ(read._staffID, -2);
    EXPECT_EQ(read._clubID, -4);
}

TEST_F(StaffRecord, PlayStyleOfZeroReadsAsCounter)
{
    Staff s;
    FillStaff(s);
    const std::vector<uint8_t> bytes = s.Serialize();
    struct Case {
        uint8_t stored;
        int8_t read;
    };
    // Only 0 is replaced, by 4. The other styles pass unchanged.
    for (const Case& c : {Case{0, 4}, Case{1, 1}, Case{3, 3}, Case{4, 4}}) {
        std::vector<uint8_t> data = bytes;
        data[PlayStyleOffset] = c.stored;
        Staff read;
        read.Deserialize(data, 0);
        // The replacement is made by this separate step after reading, and the next save then
        // writes the repaired style.
        AfterLoad::RepairStaff(read);
        EXPECT_EQ(read.GetPreferredPlaystyle(true), c.read) << int(c.stored);
        EXPECT_EQ(read.Serialize()[PlayStyleOffset], static_cast<uint8_t>(c.read));
    }
}

TEST_F(StaffRecord, CutShortOrCorruptRecordsAreRecordErrors)
{
    Staff s;
    FillStaff(s);
    const std::vector<uint8_t> bytes = s.Serialize();
    ExpectEveryPrefixIsRecordError(bytes, [](const std::vector<uint8_t>& data) {
        Staff read;
        read.Deserialize(data, 0);
    });
    // Offset of the role byte in the FillStaff record.
    const size_t roleOffset = 2 + 11 + 11;
    // The offset is 24: two bytes of id and two texts of 2 + 9 bytes each. Finding Coach there
    // confirms it before the byte is replaced.
    ASSERT_EQ(bytes[roleOffset], 2);
    for (uint8_t role : {uint8_t{10}, uint8_t{255}}) {
        std::vector<uint8_t> data = bytes;
        data[roleOffset] = role;
        Staff read;
        EXPECT_THROW(read.Deserialize(data, 0), RecordError) << int(role);
    }
    // The first text's count is at 2, and 11 bytes further on, at 13, is the second one's. The
    // bytes FF 7F, low byte first, claim 32,767 characters, far more than the record holds.
    for (size_t textCount : {size_t{2}, size_t{13}}) {  // the name, the birth date
        std::vector<uint8_t> data = bytes;
        data[textCount] = 0xFF;
        data[textCount + 1] = 0x7F;
        Staff read;
        EXPECT_THROW(read.Deserialize(data, 0), RecordError);
    }
}

TEST_F(StaffRecord, SetClubMovesBetweenClubsAndThePool)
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
        int32_t expectedWage;
    };
    // The last club changes only when he leaves a real club for somewhere else, so 42 replaces 9
    // in two rows. Ending in the pool costs him his wage, even if he was there already.
    const Case cases[] = {
        {"same club: only the reference", 42, &home, 42, 9, 12000},
        {"to another club", 42, &away, 77, 42, 12000},
        {"released to the pool", 42, nullptr, Club::FREE_AGENT, 42, 0},
        {"from the pool keeps the last club", Club::FREE_AGENT, &home, 42, 9, 12000},
        {"pool to pool", Club::FREE_AGENT, nullptr, Club::FREE_AGENT, 9, 0},
    };
    for (const Case& c : cases) {
        Staff s;
        s._clubID = c.clubID;
        s._lastClub = 9;
        s._wage(12000);
        s.SetClub(c.to);
        EXPECT_EQ(s._clubID, c.expectedClubID) << c.what;
        EXPECT_EQ(s._lastClub, c.expectedLastClub) << c.what;
        EXPECT_EQ(s._wage(), c.expectedWage) << c.what;
        EXPECT_EQ(s._currentClub, c.to) << c.what;
    }

    Staff you;
    you._lastClub = 9;
    // Unlike SetClub, this leaves the last club alone: it is still 9 after the user has joined
    // club 77 and left it again.
    you.SetClubForYouAsManager(&away);
    EXPECT_EQ(you._clubID, 77);
    you.SetClubForYouAsManager(nullptr);
    EXPECT_EQ(you._clubID, Club::FREE_AGENT);
    EXPECT_EQ(you._lastClub, 9);
}

TEST_F(StaffRecord, RetirementAndRecyclingCodes)
{
    struct Case {
        int16_t before, after;
    };
    // Negative codes count up by one and stop at 0; club ids are left alone.
    for (const Case& c : {Case{-4, -3}, Case{-1, 0}, Case{0, 0}, Case{42, 42}, Case{5000, 5000}}) {
        Staff s;
        s._clubID = c.before;
        s.IncrementClubID();
        EXPECT_EQ(s._clubID, c.after) << c.before;
    }

    Club club;
    Staff s;
    s.SetClub(&club);
    s._retiring = true;
    s.Retire();
    // Retiring sets the lowest code of the table above, from which IncrementClubID counts up.
    EXPECT_EQ(s._clubID, -4);
    EXPECT_FALSE(s._retiring);
    EXPECT_EQ(s._currentClub, nullptr);
}

TEST_F(StaffRecord, GetClubReportsAMissingReferenceForAnEmployedRecord)
{
    struct Case {
        int16_t clubID;
        int logged;
    };
    // Only a real club id without a reference is worth a message. The pool, a retirement code and
    // 0 are expected to have no club.
    for (const Case& c : {Case{42, 1}, Case{Club::FREE_AGENT, 0}, Case{-4, 0}, Case{0, 0}}) {
        host::Log::ResetCounts();
        Staff s;
        s._clubID = c.clubID;
        EXPECT_EQ(s.GetClub(), nullptr);
        EXPECT_EQ(host::Log::Count(host::Log::Level::Info), c.logged) << c.clubID;
        if (c.logged) {
            EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Info), "Staff member has null club but club id is: 42");
        }
    }
}

TEST_F(StaffRecord, AdjustMoraleStaysWithinBounds)
{
    struct Case {
        float start, change, expected;
    };
    for (const Case& c : {Case{50, 10, 60}, Case{95, 10, 100}, Case{5, -10, 0}}) {
        Staff s;
        s._morale = c.start;
        s.AdjustMorale(c.change);
        EXPECT_FLOAT_EQ(s._morale, c.expected);
        // The change is kept as it was asked for, not as applied: 95 + 10 stops at 100 but still
        // records 10.
        EXPECT_FLOAT_EQ(s._moraleChange, c.change);
    }
}

TEST_F(StaffRecord, NewAndRecycledMembersDrawTheirCharacterInRange)
{
    // The character is drawn at random, so the ranges are checked over fifty seeds.
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        host::Random::InitState(seed);
        Staff s;
        // A club, a wage and a retirement mark are set beforehand to show that they are cleared,
        // and that the old club id moves to the last club.
        s._clubID = 42;
        s._wage(8000);
        s._retiring = true;
        s.InitialiseAsNewStaffMember("K. Dalmo", 64, "Denmark", StaffType::Scout);
        EXPECT_EQ(s._name, "K. Dalmo");
        EXPECT_EQ(s._rating, 64);
        EXPECT_EQ(s._nationality, "Denmark");
        EXPECT_EQ(s._position, StaffType::Scout);
        EXPECT_EQ(s._clubID, Club::FREE_AGENT);
        EXPECT_EQ(s._lastClub, 42);
        EXPECT_EQ(s._wage(), 0);
        EXPECT_FALSE(s._retiring);
        EXPECT_EQ(s._currentClub, nullptr);
        // Passing true asks for his own style, without one the user may force on him.
        EXPECT_GE(s.GetPreferredPlaystyle(true), 1);
        EXPECT_LE(s.GetPreferredPlaystyle(true), 4);
        EXPECT_GE(static_cast<int>(s._preferredFormation), 0);
        EXPECT_LE(static_cast<int>(s._preferredFormation), 15);
        EXPECT_GE(s._mentality, 0);
        EXPECT_LE(s._mentality, 2);
        EXPECT_GE(s._tactic, 0);
        EXPECT_LE(s._tactic, 2);
        EXPECT_GE(s._personality, 1);
        EXPECT_LE(s._personality, 5);
        EXPECT_GE(s._morale, 50.0f);
        EXPECT_LE(s._morale, 75.0f);

        // A member already in the pool keeps his last club.
        Staff pooled;
        pooled._clubID = Club::FREE_AGENT;
        pooled._lastClub = 9;
        pooled.InitialiseAsNewStaffMember("B. Orm", 50, "Sweden", StaffType::Manager);
        EXPECT_EQ(pooled._lastClub, 9);

        Staff recycled;
        // Recycling also clears wage and retirement mark and draws a new style and morale.
        recycled._wage(5000);
        recycled._retiring = true;
        recycled.ResetRecycledStaffMember();
        EXPECT_EQ(recycled._wage(), 0);
        EXPECT_FALSE(recycled._retiring);
        EXPECT_GE(recycled.GetPreferredPlaystyle(true), 1);
        EXPECT_LE(recycled.GetPreferredPlaystyle(true), 4);
        EXPECT_GE(recycled._morale, 50.0f);
        EXPECT_LE(recycled._morale, 75.0f);
    }
}

namespace {

// A running game in which the user manages `club`: the live store's user and club.
class UserAtClub {
public:
    // The old store is read before the new one is built, because previous is declared first.
    UserAtClub() : previous(DataManager::Instance)
    {
        DataManager::Instance = &store;
        store.CurrentUser = std::make_unique<TRVUser>();
    }
    // Puts back the store that was live before, since the one held here is about to be destroyed.
    ~UserAtClub() { DataManager::Instance = previous; }
    // Without a game running nobody has set the user's club.
    void SetRunning(bool running) { World::SetMyClub(running ? club : nullptr); }

    DataManager* previous;
    DataManager store;
    // Not owned, and has to be set before SetRunning(true), which hands it to World.
    Club* club = nullptr;
    TRVUser& user() { return *store.CurrentUser; }
};

} // namespace

// The user's style replaces the member's own only if three things hold: a game is running, the
// member works at the user's club, and the flag for his role is set. The user's style is 3 and the
// member's own is 2, so each result shows which one was used.
TEST_F(StaffRecord, UserForcedPlayStyleIsEffectiveButNeverSaved)
{
    Club myClub, otherClub;
    myClub._clubID = 42;
    otherClub._clubID = 77;
    UserAtClub game;
    game.club = &myClub;
    game.user().PreferredPlaystyle = 3;

    struct Case {
        const char* what;
        StaffType role;
        Club* club;
        int32_t forceManager, forceCoach;
        bool running;
        int8_t effective;
    };
    // The row without a running game comes last and so leaves World with no pointer to the local
    // clubs.
    const Case cases[] = {
        {"manager forced", StaffType::Manager, &myClub, 1, 0, true, 3},
        {"coach forced", StaffType::Coach, &myClub, 0, 1, true, 3},
        {"manager, only the coach forced", StaffType::Manager, &myClub, 0, 1, true, 2},
        {"coach, only the manager forced", StaffType::Coach, &myClub, 1, 0, true, 2},
        {"scout is never forced", StaffType::Scout, &myClub, 1, 1, true, 2},
        {"manager of another club", StaffType::Manager, &otherClub, 1, 1, true, 2},
        {"no game running", StaffType::Manager, &myClub, 1, 1, false, 2},
    };
    for (const Case& c : cases) {
        game.user().ForceManagerToMatchYourPlayStyle = c.forceManager;
        game.user().ForceCoachToMatchYourPlayStyle = c.forceCoach;
        game.SetRunning(c.running);
        Staff s;
        // Must come before role and club are set, since it overwrites both.
        FillStaff(s);
        s._position = c.role;
        s.SetClub(c.club);
        EXPECT_EQ(s._preferredPlaystyle(), c.effective) << c.what;
        // False asks for the effective style, the same one the plain accessor gives.
        EXPECT_EQ(s.GetPreferredPlaystyle(false), c.effective) << c.what;
        EXPECT_EQ(s.GetPreferredPlaystyle(true), 2) << c.what;
        // The member's own style is what a save keeps.
        EXPECT_EQ(s.Serialize()[PlayStyleOffset], 2) << c.what;
    }
}
