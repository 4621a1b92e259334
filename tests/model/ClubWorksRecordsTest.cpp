/*
 * Checks three small pieces of a club's saved state: building work, the board's targets and
 * fanbase campaigns. For each, the exact bytes are built by hand and compared with the written
 * record, then read back into a fresh object that must equal the first. Every shortened copy of a
 * record must end in a record error. The other tests drive the rules behind the fields, such as
 * how fast expedited work runs and how a target is marked as met.
 */
#include "model/ConstructionJob.h"
#include "model/FanbaseCampaignController.h"
#include "model/TargetsController.h"

#include "RecordTestSupport.h"

#include <gtest/gtest.h>

using CampaignType = FanbaseCampaignController::CampaignType;
using TargetType = TargetsController::TargetType;

TEST(ConstructionJob, ElevenByteRecordWithSignedLevel)
{
    ConstructionJob job(1234, ConstructionType::seating, 77, -56, true);
    job._daysPassed = 9;
    RecordBytes expected;
    // The order is cost, type, length, days passed, expedited flag and level: 4 + 1 + 2 + 2 + 1 +
    // 1 = 11 bytes. The level of -56 is stored as 256 - 56 = 200.
    expected.I32(1234).Byte(1).I16(77).I16(9).Bool(true).Byte(200);
    EXPECT_EQ(job.Serialize(), expected.bytes);

    ConstructionJob read;
    EXPECT_EQ(read.Deserialize(expected.bytes, 0), 11);
    EXPECT_EQ(read, job);
    EXPECT_EQ(read._newLevel, -56);  // the level byte reads back signed

    ExpectEveryPrefixIsRecordError(expected.bytes, [](const std::vector<uint8_t>& d) { ConstructionJob().Deserialize(d, 0); });
}

TEST(ConstructionJob, ProgressAndRemainingDays)
{
    struct Case { ConstructionType type; bool expedited; int length; int updatesToFinish; };
    const Case cases[] = {
        {ConstructionType::facilities, false, 180, 180},
        {ConstructionType::facilities, true, 180, 60},
        {ConstructionType::stadium, true, 336, 84},
        {ConstructionType::seating, false, 77, 77},
    };
    for (const Case& c : cases) {
        ConstructionJob job(1, c.type, static_cast<int16_t>(c.length), 3, c.expedited);
        // Starts at 1 because the loop body counts only the calls that leave the job unfinished.
        // Expedited facilities move 3 days per call (180 / 3 = 60), an expedited stadium 4 (336 /
        // 4 = 84).
        int updates = 1;
        while (!job.Advance()) ++updates;
        EXPECT_EQ(updates, c.updatesToFinish) << static_cast<int>(c.type);
    }

    ConstructionJob expedited(1, ConstructionType::facilities, 100, 3, true);
    expedited._daysPassed = 10;
    // The 90 days left are divided by the same speed of 3.
    EXPECT_EQ(expedited.GetRemainingJobDuration(), 30);
    ConstructionJob stadium(1, ConstructionType::stadium, 100, 3, false);
    stadium._daysPassed = 10;
    EXPECT_EQ(stadium.GetRemainingJobDuration(), 90);
    stadium.Expedite();
    // 90 / 4 = 22.5 is cut to whole days. The 10 days already passed keep their worth when a
    // running job is expedited.
    EXPECT_EQ(stadium.GetRemainingJobDuration(), 22);
}

TEST(TargetsController, FortyByteRecordEmptySlotsIncluded)
{
    TargetsController t;
    RecordBytes empty;
    // An empty slot has type -1 and value 0; the five types come first, then the five values as 20
    // zero bytes.
    for (int i = 0; i < 5; ++i) empty.I32(-1);
    empty.Append(Fill(20, 0));
    EXPECT_EQ(t.Serialize(), empty.bytes);

    ASSERT_TRUE(t.SetNewTarget(TargetType::LeagueTarget, 4));
    ASSERT_TRUE(t.SetNewTarget(TargetType::CupTarget, 2));
    RecordBytes two;
    two.I32(21).I32(25).I32(-1).I32(-1).I32(-1).I32(4).I32(2).I32(0).I32(0).I32(0);
    EXPECT_EQ(t.Serialize(), two.bytes);

    TargetsController read;
    const std::vector<uint8_t> padded = AfterFiller(5, two.bytes);
    // The result is the offset just past the record, 5 + 40, not the number of bytes read, so the
    // next record can be read from there.
    EXPECT_EQ(read.Deserialize(padded, 5), 45);
    EXPECT_EQ(read, t);

    ExpectEveryPrefixIsRecordError(two.bytes, [](const std::vector<uint8_t>& d) { TargetsController().Deserialize(d, 0); });
}

TEST(TargetsController, SlotsAndEvents)
{
    TargetsController t;
    // The same type may fill several slots; only the lack of a free one makes the sixth call fail.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(t.SetNewTarget(TargetType::Profit, i));
    EXPECT_FALSE(t.SetNewTarget(TargetType::Profit, 9));
    // Max answers an index outside the five slots, while an empty slot inside them answers None.
    EXPECT_EQ(t.GetTarget(5), TargetType::Max);
    EXPECT_EQ(t.GetTarget(-1), TargetType::Max);
    t.OnLeaveJob();
    EXPECT_EQ(t.GetTarget(0), TargetType::None);

    // Record signing: the same fee does not meet it, a higher one does, and a met target stays met.
    t.SetNewTarget(TargetType::RecordSigning, 1000);
    t.OnSignPlayer(1000);
    EXPECT_EQ(t.targetValues[0], 1000);
    t.OnSignPlayer(1001);
    // A met signing target is kept as its negated value, so the fee asked for can still be read
    // from it.
    EXPECT_EQ(t.targetValues[0], -1000);
    t.OnSignPlayer(5000);
    EXPECT_EQ(t.targetValues[0], -1000);

    // Each campaign meets its own target only.
    t.ClearTargets();
    t.SetNewTarget(TargetType::RunEmergingMarketsCampaign, 1);
    t.SetNewTarget(TargetType::RunCommunityCampaign, 1);
    t.SetNewTarget(TargetType::RunSocialMediaCampaign, 1);
    t.OnStartFanbaseCampaign(CampaignType::Community);
    // Campaign targets are marked differently: 1 is open and 0 is met. Slots 3 and 4 are 0 because
    // they are empty, so only the type tells the two apart.
    EXPECT_EQ(t.targetValues, (std::array<int32_t, 5>{1, 0, 1, 0, 0}));
    // Max matches no campaign and must leave the two open targets alone, or the check below could
    // not tell who met them.
    t.OnStartFanbaseCampaign(CampaignType::Max);
    t.OnStartFanbaseCampaign(CampaignType::EmergingMarkets);
    t.OnStartFanbaseCampaign(CampaignType::SocialMedia);
    EXPECT_EQ(t.targetValues, (std::array<int32_t, 5>{0, 0, 0, 0, 0}));
}

TEST(FanbaseCampaignController, ThirtyFourByteRecord)
{
    FanbaseCampaignController c;
    c.socialMediaCampaignRunning = true;
    c.socialMediaCampaignMonthlyFanbase = 1;
    c.socialMediaCampaignTotalFanbase = 2;
    c.communityCampaignMonthlyFanbase = 3;
    c.communityCampaignTotalFanbase = 4;
    c.emergingMarketsCampaignDaysLeft = -5;
    c.emergingMarketsCampaignWeeklyFanbase = 6;
    c.emergingMarketsCampaignTotalFanbase = 7;
    c.lastMonthsFanbase = 200000;
    RecordBytes expected;
    // Two flags and eight integers, 2 + 8 x 4 = 34 bytes. Emerging markets has no flag of its own,
    // as its days left say whether it runs.
    expected.Bool(true).I32(1).I32(2).Bool(false).I32(3).I32(4).I32(-5).I32(6).I32(7).I32(200000);
    ASSERT_EQ(expected.Size(), 34u);
    EXPECT_EQ(c.Serialize(), expected.bytes);

    FanbaseCampaignController read;
    EXPECT_EQ(read.Deserialize(expected.bytes, 0), 34);
    EXPECT_EQ(read, c);
    ExpectEveryPrefixIsRecordError(expected.bytes, [](const std::vector<uint8_t>& d) { FanbaseCampaignController().Deserialize(d, 0); });

    EXPECT_TRUE(c.IsCampaignRuning(CampaignType::SocialMedia));
    // The flag alone decides here: the community campaign has fanbase figures set and still does
    // not count as running.
    EXPECT_FALSE(c.IsCampaignRuning(CampaignType::Community));
    EXPECT_FALSE(c.IsCampaignRuning(CampaignType::EmergingMarkets));  // days left below 1
    c.emergingMarketsCampaignDaysLeft = 1;
    EXPECT_TRUE(c.IsCampaignRuning(CampaignType::EmergingMarkets));
    EXPECT_FALSE(c.IsCampaignRuning(CampaignType::Max));
}
