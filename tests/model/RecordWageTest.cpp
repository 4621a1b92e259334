#include "model/Player.h"
#include "model/Staff.h"

#include "RecordBytes.h"

#include <gtest/gtest.h>

// Player and staff wages are stored rounded to their significant figure, whether they come from a
// file or are set in play, and the next save writes the rounded wage.
TEST(RecordWage, RoundedOnReadAndOnWrite)
{
    struct Case {
        int32_t stored, rounded;
    };
    const Case cases[] = {{123456, 120000}, {48908, 49000}, {2250, 2200}, {75, 100}, {5001, 5000}, {0, 0}};
    for (const Case& c : cases) {
        Player player;
        player._wage(c.stored);
        EXPECT_EQ(player._wage(), c.rounded) << c.stored;
        Staff staff;
        staff._wage(c.stored);
        EXPECT_EQ(staff._wage(), c.rounded) << c.stored;

        // The same amounts placed in records by hand (an older save or an edited file).
        std::vector<uint8_t> playerBytes = Player().Serialize();
        const size_t playerWageAt = 2 + 2 + 2 + 2 + 2 + 2;  // id, two empty texts, country, text, club
        const auto wage = RecordBytes().I32(c.stored).bytes;
        std::copy(wage.begin(), wage.end(), playerBytes.begin() + static_cast<long>(playerWageAt));
        Player readPlayer;
        readPlayer.Deserialize(playerBytes, 0, 6);
        EXPECT_EQ(readPlayer._wage(), c.rounded) << c.stored;
        EXPECT_EQ(Int32At(readPlayer.Serialize(), playerWageAt), c.rounded);

        std::vector<uint8_t> staffBytes = Staff().Serialize();
        const size_t staffWageAt = 2 + 2 + 2 + 1 + 2;  // id, two empty texts, role, club
        std::copy(wage.begin(), wage.end(), staffBytes.begin() + static_cast<long>(staffWageAt));
        Staff readStaff;
        readStaff.Deserialize(staffBytes, 0);
        EXPECT_EQ(readStaff._wage(), c.rounded) << c.stored;
        EXPECT_EQ(Int32At(readStaff.Serialize(), staffWageAt), c.rounded);
    }
}
