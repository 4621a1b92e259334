// Every binary reader against damaged input: each prefix of a valid record, and bytes used as
// table indexes set out of range. Each ends in a RecordError or in a repair that is logged, never
// in a read past the data (the sanitizer build runs these too).
#include "model/AfterLoad.h"

#include "RecordTestSupport.h"
#include "UserFileFixture.h"
#include "competitions/Fixture.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/CompetitionHistoryManager.h"
#include "model/Player.h"
#include "model/SaveVersions.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace {

using Reader = std::function<void(const std::vector<uint8_t>&)>;

// Ties a valid image to the function that reads it, so records of different types can go through
// one loop.
struct ReaderCase {
    const char* record;
    std::vector<uint8_t> bytes;
    Reader read;
};

// Returns a reader that fills a new record on each call, so nothing from an earlier, cut-off read
// can hide a failure in the next.
template <typename R>
Reader ReadAs(int version = SaveVersion::kCurrent)
{
    return [version](const std::vector<uint8_t>& data) {
        R record;
        record.Deserialize(data, 0, version);
    };
}

std::vector<uint8_t> ClubBytes()
{
    Club c;
    c._clubID = 12;
    c._clubName = "Harbour Town";
    c._ground = "Quay Park";
    c._boardType = 3;
    c._seasonStats.goalsScored = {{"E_1", 14}, {"E_1C", 2}};
    return c.Serialize();
}

std::vector<uint8_t> PlayerBytes()
{
    Player p;
    p._pID = 40;
    // The offset constants below count on this name having 8 characters and the birth date 9.
    // Another length moves each field behind them.
    p._playerName = "Tom Reid";
    p._dateOfBirth = "3/14/2001";
    p._position = PlayingPosition::CM;
    p._preferredPlaystyle = 2;
    return p.Serialize();
}

std::vector<uint8_t> StaffBytes()
{
    Staff s;
    s._staffID = 7;
    // Also 8 characters, which the staff offsets rely on.
    s._name = "Ann Lowe";
    s._position = StaffType::Coach;
    s._preferredFormation = FormationID::_442;
    s._preferredPlaystyle(3);
    return s.Serialize();
}

std::vector<uint8_t> HistoryBytes()
{
    CompetitionHistoryManager h;
    // The winner lists are created here before being filled through their pointers below, so the
    // record holds nested lists with counts that a cut can fall into.
    h.InitialiseLeagueWinners(2);
    h.InitialiseCupWinners(1);
    (*h.leagueWinners)[1] = {4, 9};
    (*h.cupWinners)[0] = {12};
    return h.Serialize();
}

std::vector<uint8_t> FixtureBytes()
{
    Fixture f;
    f._compID = "E_1";
    f._dateString = "8/14/2021";
    return f.Serialize();
}

std::vector<ReaderCase> Readers()
{
    return {
        {"club", ClubBytes(), ReadAs<Club>()},
        {"player", PlayerBytes(), ReadAs<Player>()},
        {"staff", StaffBytes(), ReadAs<Staff>()},
        {"competition history", HistoryBytes(), ReadAs<CompetitionHistoryManager>()},
        {"fixture", FixtureBytes(), ReadAs<Fixture>()},
        {"user", UserFileImage(SaveVersion::kCurrent, true).bytes(),
         [](const std::vector<uint8_t>& data) { TRVUser().Deserialize(data, SaveVersion::kCurrent); }},
    };
}

class RecordDamage : public HostFixture {};

TEST_F(RecordDamage, EveryPrefixOfARecordIsARecordError)
{
    for (const ReaderCase& c : Readers()) {
        // The whole record must read first. Otherwise a broken image would throw at every length
        // and the prefix checks would prove nothing.
        ASSERT_NO_THROW(c.read(c.bytes)) << c.record;
        for (size_t length = 0; length < c.bytes.size(); ++length) {
            const std::vector<uint8_t> prefix(c.bytes.begin(), c.bytes.begin() + static_cast<long>(length));
            EXPECT_THROW(c.read(prefix), RecordError) << c.record << " cut to " << length << " bytes";
        }
    }
}

// Offsets of the index bytes in the records built above.
constexpr size_t kStaffRole = 2 + (2 + 8) + 2;
constexpr size_t kStaffFormation = kStaffRole + 1 + 2 + 4 + 2 + 1;
// Each text counts as a two-byte length plus its characters. The sum is 37, and the staff offsets
// above come to 14 and 24.
constexpr size_t kPlayerPosition = 2 + (2 + 8) + (2 + 9) + 2 + 2 + 2 + 4 + 2 + 2;

TEST_F(RecordDamage, IndexBytesOutOfRangeAreRefusedOrRepairedWithALogLine)
{
    const std::vector<uint8_t> staff = StaffBytes();
    const std::vector<uint8_t> player = PlayerBytes();
    // Confirms that the offsets still hit the intended bytes. If the record layout moves, the test
    // stops here instead of damaging some other field.
    ASSERT_EQ(staff[kStaffRole], static_cast<uint8_t>(StaffType::Coach));
    ASSERT_EQ(staff[kStaffFormation], static_cast<uint8_t>(FormationID::_442));
    ASSERT_EQ(player[kPlayerPosition], static_cast<uint8_t>(PlayingPosition::CM));

    // 255 also covers a byte read as signed, where it becomes -1.
    for (uint8_t bad : {uint8_t{16}, uint8_t{127}, uint8_t{255}}) {
        std::vector<uint8_t> data = staff;
        data[kStaffRole] = bad;
        // A bad role is refused while reading. A bad formation or position gets through
        // Deserialize and is replaced only by the repair step afterwards.
        EXPECT_THROW(ReadAs<Staff>()(data), RecordError) << "role " << int(bad);

        host::Log::ResetCounts();
        data = staff;
        data[kStaffFormation] = bad;
        Staff s;
        s.Deserialize(data, 0);
        AfterLoad::RepairStaff(s);
        EXPECT_EQ(s._preferredFormation, FormationID::_352) << int(bad);
        EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 1) << int(bad);

        // Cleared before each repair, so the single warning expected belongs to that repair alone.
        host::Log::ResetCounts();
        data = player;
        data[kPlayerPosition] = bad;
        Player p;
        p.Deserialize(data, 0, SaveVersion::kCurrent);
        AfterLoad::RepairPlayer(p);
        EXPECT_EQ(p._position, PlayingPosition::GK) << int(bad);
        EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 1) << int(bad);
    }
}

TEST_F(RecordDamage, TheUsersAgentAndRetrainingPositionsAreRepairedAfterLoading)
{
    struct Case {
        int32_t agent;
        // An agent of -1 is valid and stays without a warning, while 4 and -7 are both turned into
        // -1. A timer whose position is 10 or 200 is dropped, though 9 is kept. Each repair logs
        // one line, so the case with both faults expects two.
        int32_t agentAfter;
        int newPos;
        bool timerKept;
        int warnings;
    };
    const Case cases[] = {
        {2, 2, 4, true, 0}, {-1, -1, 9, true, 0}, {4, -1, 4, true, 1}, {-7, -1, 10, false, 2}, {0, 0, 200, false, 1},
    };
    for (const Case& c : cases) {
        TRVUser user;
        user.currentAgent = c.agent;
        user._retrainingTimers.push_back({31, 12, static_cast<PlayingPosition>(c.newPos)});
        TRVUser read;
        read.Deserialize(user.Serialize(), SaveVersion::kCurrent);
        // Cleared after reading, so only lines from RepairUser are counted.
        host::Log::ResetCounts();
        AfterLoad::RepairUser(read);
        EXPECT_EQ(read.currentAgent, c.agentAfter) << c.agent;
        EXPECT_EQ(read._retrainingTimers.size(), c.timerKept ? 1u : 0u) << c.newPos;
        EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), c.warnings) << c.agent << " " << c.newPos;
    }
}

TEST_F(RecordDamage, WagesAtTheEdgesOfTheirRangeReadBackInRange)
{
    // Steps back from the position over two 2-byte fields and the 4-byte wage itself: 37 - 8 = 29.
    constexpr size_t kPlayerWage = kPlayerPosition - 2 - 2 - 4;
    constexpr size_t kStaffWage = kStaffRole + 1 + 2;
    // A wage rounded beyond the 32-bit range stops at its limit.
    struct Case {
        int32_t stored, read;
    };
    // INT32_MAX reads as 2,147,000,000, the multiple of a million below it. The multiple below
    // INT32_MIN + 1 would be -2,148,000,000, outside the range, so the lower limit stands. -1,500
    // comes back unchanged.
    const Case cases[] = {{INT32_MIN, INT32_MIN}, {INT32_MIN + 1, INT32_MIN}, {INT32_MAX, 2147000000}, {-1500, -1500}};
    for (const Case& c : cases) {
        Player p;
        p.Deserialize(WithInt32At(PlayerBytes(), kPlayerWage, c.stored), 0, SaveVersion::kCurrent);
        EXPECT_EQ(p._wage(), c.read) << c.stored;

        Staff s;
        s.Deserialize(WithInt32At(StaffBytes(), kStaffWage, c.stored), 0);
        EXPECT_EQ(s._wage(), c.read) << c.stored;
    }
}

} // namespace
