/*
 * Checks the byte form of the morale record, the limits on its adjustments, and which values a new
 * job resets. The first test builds the expected bytes by hand, so a changed field order or width
 * fails even when writer and reader still agree with each other. The other two set values, make
 * one call and read the same object back, with 0 and 100 as the bounds.
 */
#include "model/UserMoraleData.h"

#include "RecordTestSupport.h"

#include <gtest/gtest.h>

TEST(UserMoraleData, WritesTheDocumented68BytesAndReadsThemBack)
{
    // The fields get different values, so two of them swapped in the record would show up.
    UserMoraleData m;
    m.FansConfidenceInYou(1.5f);
    m.FansConfidenceInManager(2.5f);
    m.BoardConfidenceInYou(3.5f);
    m.BoardConfidenceInFinances(4.5f);
    m.BoardConfidenceInManager(5.5f);
    m.BoardConfidenceInStaff = 6;
    m.BoardMorale(7.5f);
    m.BoardMoraleChange = -8.5f;
    m.ManagerConfidenceInYou = 9;
    m.ManagerConfidenceInSquad = 10;
    m.ManagerConfidenceInStaff = 11;
    m.ManagerConfidenceInTransfers = 12;
    m.ManagerConfidenceInTrainingFacilities = 13;
    m.agentConfidenceInYou = {14.0f, 15.0f, 16.0f, 17.0f};

    RecordBytes expected;
    expected.F32(1.5f).F32(2.5f).F32(3.5f).F32(4.5f).F32(5.5f).I32(6).F32(7.5f).F32(-8.5f)
        .I32(9).I32(10).I32(11).I32(12).I32(13).F32(14).F32(15).F32(16).F32(17);
    // Seventeen fields of four bytes each: 17 x 4 = 68.
    ASSERT_EQ(expected.Size(), 68u);
    EXPECT_EQ(m.Serialize(), expected.bytes);

    const std::vector<uint8_t> padded = AfterFiller(3, expected.bytes);
    UserMoraleData read;
    // Reading starts behind the three filler bytes and returns the offset just past the record, 3
    // + 68 = 71, not the number of bytes read.
    EXPECT_EQ(read.Deserialize(padded, 3, 6), 71);
    EXPECT_EQ(read, m);

    ExpectEveryPrefixIsRecordError(expected.bytes, [](const std::vector<uint8_t>& d) { UserMoraleData().Deserialize(d, 0, 6); });
}

TEST(UserMoraleData, AdjustsClampToTheRange)
{
    struct Case { float start, change, result; };
    // The first two rows overshoot: 90 + 30 = 120 stops at 100, and 50 - 120 = -70 stops at 0.
    const Case cases[] = {
        {90, 30, 100}, {50, -120, 0}, {0, 0, 0}, {40, -40, 0}, {40, 12.5f, 52.5f},
    };
    for (const Case& c : cases) {
        UserMoraleData m;
        m.BoardMorale(c.start);
        m.AdjustBoardMorale(c.change);
        EXPECT_FLOAT_EQ(m.BoardMorale(), c.result) << c.start << " + " << c.change;
        EXPECT_FLOAT_EQ(m.BoardMoraleChange, c.change);  // the asked change, even when clamped

        m.FansConfidenceInYou(c.start);
        m.AdjustFansConfidenceInYou(c.change);
        EXPECT_FLOAT_EQ(m.FansConfidenceInYou(), c.result);
        m.BoardConfidenceInManager(c.start);
        m.AdjustBoardConfidenceInManager(c.change);
        EXPECT_FLOAT_EQ(m.BoardConfidenceInManager(), c.result);
    }
}

TEST(UserMoraleData, NewJobResetKeepsAgentsAndLastChange)
{
    UserMoraleData m;
    m.agentConfidenceInYou = {1, 2, 3, 4};
    m.BoardMoraleChange = -3;
    m.ManagerConfidenceInSquad = 50;
    m.ResetConfidenceForNewJob();
    for (float v : {m.FansConfidenceInYou(), m.FansConfidenceInManager(), m.BoardConfidenceInYou(),
                    m.BoardConfidenceInFinances(), m.BoardConfidenceInManager(), m.BoardMorale()})
        EXPECT_FLOAT_EQ(v, 75);
    EXPECT_EQ(m.BoardConfidenceInStaff, 75);
    EXPECT_EQ(m.ManagerConfidenceInYou, 75);
    EXPECT_EQ(m.ManagerConfidenceInTransfers, 75);
    // These three go to 0 instead of 75. The squad value was 50 before, so its zero comes from the
    // reset.
    EXPECT_EQ(m.ManagerConfidenceInSquad, 0);
    EXPECT_EQ(m.ManagerConfidenceInStaff, 0);
    EXPECT_EQ(m.ManagerConfidenceInTrainingFacilities, 0);
    EXPECT_FLOAT_EQ(m.BoardMoraleChange, -3);
    EXPECT_FLOAT_EQ(m.agentConfidenceInYou[3], 4);
}
