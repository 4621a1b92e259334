/*
 * Pins the byte layout of the user message record and the rules for resetting it. A record is a
 * 150-byte head, the headlines and a 155-byte tail; save version 1 stores one headline inline,
 * while version 6 puts a two-byte count before the list. The sample object and the sample image
 * are built separately and must match in both directions. The reset tests instead start from a
 * record read with every flag and number set, so a field that was cleared stands out from one that
 * was kept.
 */
#include "model/UserMessageData.h"

#include "RecordTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The numbers run from 1 to 17 without repeats, so two swapped integer fields cannot compare
// equal. Fields not named here keep their defaults, which the image has to show as zero bytes.
UserMessageData SampleFlags()
{
    UserMessageData m;
    m.ConfidenceInManagerQuestioned = 1;
    m.LastBoardActionOnManager = 2;
    m.ManagerHiredMidSeason = true;
    m.LastSquadMoraleMessage = 3;
    m.PlayerDoesntLikeCoachMessageShown = 4;
    m.PreMatchFansConfInManager2Asked = 5;
    m.newspaperData = std::vector<NewspaperData>{{7, 8, 9, 10, "E_1", 11}};
    m.UpgradeCoachingBadgeMsgShown = 12;
    m.PreMatchManagerMoraleQuestioned = 13;
    m.RelegationFearsAdmitted = true;
    m.ManagerImprovementDemanded = true;
    m.ManagerUnhappyAtYouMsgShown = 14;
    m.ManagerQuitThreatInterferenceIssued = true;
    m.BoardTakenOver = true;
    m.PendingPhoneCall = 15;
    m.PromotedAssistantManagerToManager = true;
    m.DaysOverTransferBudget = 16;
    m.FirstTeamPlayersApprovedForNextU23Match = true;
    m.CriticisesTeammatesHeadline = 17;
    return m;
}

// The 155-byte tail of SampleFlags, from the layout table.
RecordBytes& SampleTail(RecordBytes& b)
{
    // The order and the gaps are the layout itself: values and zero fills must add up to 155
    // bytes, so a changed field width needs a matching change here. Appending to the caller's
    // buffer lets the version 1 image reuse the same tail.
    return b.I32(12).Append(Fill(20, 0)).I32(13).Bool(true).Append(Fill(20, 0)).Bool(false).Bool(true).Append(Fill(40, 0))
        .I32(14).Bool(true).Append(Fill(8, 0)).Bool(true).I32(15).Bool(true).Append(Fill(24, 0)).I32(16).Append(Fill(8, 0))
        .Bool(true).Append(Fill(4, 0)).I32(17);
}

std::vector<uint8_t> SampleImage()
{
    RecordBytes b;
    // Head of 150 bytes: 4 + 4 + 1 + 1 + 4 + 36 make 50, then 4 + 92 + 4 make the other 100.
    b.I32(1).I32(2).Bool(true).Bool(false).I32(3).Append(Fill(36, 0)).I32(4).Append(Fill(92, 0)).I32(5);
    b.I16(1).I32(7).I32(8).I32(9).I32(10).Text("E_1").I32(11);
    return SampleTail(b).bytes;
}

// Every int 0x01010101 and every flag true, no headlines.
UserMessageData AllSet()
{
    RecordBytes b;
    // The zero count sits between the two fills because a count of ones would ask for a headline.
    // Reading it still leaves a list that exists but is empty, which the tests rely on when they
    // push into it.
    b.Append(Fill(150, 1)).I16(0).Append(Fill(155, 1));
    UserMessageData m;
    m.Deserialize(b.bytes, 0, 6);
    return m;
}

} // namespace

TEST(UserMessageData, WritesTheDocumentedLayoutAndReadsItBack)
{
    const std::vector<uint8_t> image = SampleImage();
    // The 2 is the headline count and the 25 is one headline: five integers make 20 bytes and the
    // text "E_1" takes 5.
    ASSERT_EQ(image.size(), 150u + 2 + 25 + 155);
    EXPECT_EQ(SampleFlags().Serialize(), image);

    // Read from inside a larger buffer: the returned index is just past the record.
    std::vector<uint8_t> padded = AfterFiller(2, image);
    // With a byte after the record, an index taken from the end of the buffer would be one too
    // high: the record ends at 2 + 332 = 334, but the buffer holds 335 bytes.
    padded.push_back(0xCC);
    UserMessageData read;
    EXPECT_EQ(read.Deserialize(padded, 2, 6), 2 + static_cast<int>(image.size()));
    EXPECT_EQ(read, SampleFlags());

    // A new object writes no headlines: 150 + 2 + 155 bytes.
    EXPECT_EQ(UserMessageData().Serialize().size(), 307u);
}

TEST(UserMessageData, OldestLayoutHoldsOneInlineHeadline)
{
    RecordBytes b;
    // No count comes before the headline here; its six fields directly follow the head. Only the
    // version argument tells the reader so, as the record itself holds no version.
    b.Append(Fill(150, 0)).I32(0).I32(21).I32(22).I32(23).Text("F_1").I32(24);
    SampleTail(b);
    UserMessageData m;
    EXPECT_EQ(m.Deserialize(b.bytes, 0, 1), static_cast<int>(b.Size()));
    ASSERT_TRUE(m.newspaperData.has_value());
    ASSERT_EQ(m.newspaperData->size(), 1u);  // headline 0 is kept too
    EXPECT_EQ(m.newspaperData->front(), (NewspaperData{0, 21, 22, 23, "F_1", 24}));
    // The inline values also stay readable through the separate pending fields, not just through
    // the list.
    EXPECT_EQ(m.PendingNewsIntPaperParam3, 23);
    EXPECT_EQ(m.PendingNewsStringPaperParam1, "F_1");
    EXPECT_EQ(m.CriticisesTeammatesHeadline, 17);
}

TEST(UserMessageData, HeadlineCountUsesLowByteAndRefusesWhatCannotBeReadBack)
{
    // A stored high byte is skipped: 0x0100 + 1 reads as one headline.
    RecordBytes b;
    b.Append(Fill(150, 0)).Byte(1).Byte(1).I32(5).I32(0).I32(0).I32(0).Text("").I32(0).Append(Fill(155, 0));
    UserMessageData m;
    EXPECT_EQ(m.Deserialize(b.bytes, 0, 6), static_cast<int>(b.Size()));
    EXPECT_EQ(m.newspaperData->size(), 1u);

    UserMessageData big;
    // 256 is the first size that no longer fits in the low byte, which would read back as 0.
    // Writing must throw, while 255 still passes and shows up at offset 150, right after the head.
    big.newspaperData = std::vector<NewspaperData>(256);
    EXPECT_THROW(big.Serialize(), std::runtime_error);
    big.newspaperData->pop_back();
    EXPECT_EQ(big.Serialize()[150], 255);
}

TEST(UserMessageData, DamagedRecordsAreRecordErrors)
{
    ExpectEveryPrefixIsRecordError(SampleImage(), [](const std::vector<uint8_t>& d) { UserMessageData().Deserialize(d, 0, 6); });
    RecordBytes oldest;
    oldest.Append(Fill(150, 0)).I32(1).I32(2).I32(3).I32(4).Text("E_1").I32(5).Append(Fill(155, 0));
    ExpectEveryPrefixIsRecordError(oldest.bytes, [](const std::vector<uint8_t>& d) { UserMessageData().Deserialize(d, 0, 1); });

    // A count of 200 headlines with only the tail behind it.
    RecordBytes b;
    // 200 headlines need at least 20 bytes each, 4000 in all, but only 155 follow, so reading must
    // end in a RecordError.
    b.Append(Fill(150, 0)).I16(200).Append(Fill(155, 0));
    EXPECT_THROW(UserMessageData().Deserialize(b.bytes, 0, 6), RecordError);
}

TEST(UserMessageData, NewSeasonKeepsCareerCountersAndClearsStamps)
{
    UserMessageData m = AllSet();
    // The record starts without headlines, so one is added to show that a new season keeps the
    // list.
    m.newspaperData->push_back({1, 2, 3, 4, "x", 5});
    m.PrepareNewSeason();
    const int32_t set = 0x01010101;
    const int32_t kept[] = {
        m.PlayerDoesntLikeCoachMessageShown, m.DaysOverBudget, m.PendingPreMatchParam,
        m.SquadRatingAtStartOfTransferWindow, m.PendingPhoneCall, m.AssistantManagerRestoreRating,
        m.DaysOverTransferBudget, m.GamesTicketWhereDamandExceededAvailability,
        m.ConfidenceInManagerQuestioned, m.LastBoardActionOnManager, m.LastSquadMoraleMessage,
    };
    for (int32_t v : kept) EXPECT_EQ(v, set);
    EXPECT_TRUE(m.BoardTakenOver);
    EXPECT_TRUE(m.PromotedAssistantManagerToManager);
    EXPECT_TRUE(m.FirstTeamPlayersApprovedForNextU23Match);
    EXPECT_TRUE(m.ManagerHiredMidSeason);
    EXPECT_EQ(m.newspaperData->size(), 1u);

    const int32_t cleared[] = {
        m.BudgetChangedRequested, m.NumberWageBudgetRequests, m.PendingPreMatchQuestion, m.FacilitiesMessageShown,
        m.PreMatchFansConfInManager2Asked, m.UpgradeCoachingBadgeMsgShown, m.ManagerUnhappyAtYouMsgShown,
        m.MillionaireInvestmentsThisSeason, m.CriticisesTeammatesHeadline,
    };
    for (int32_t v : cleared) EXPECT_EQ(v, 0);
    EXPECT_FALSE(m.RelegationFearsAdmitted);
    EXPECT_FALSE(m.ManagerPerfomancePraised);
    EXPECT_FALSE(m.ManagerQuitThreatInterferenceIssued);
}

TEST(UserMessageData, NewClubClearsWhatBelongsToTheOldClub)
{
    UserMessageData m = AllSet();
    m.newspaperData->push_back({});
    // The two resets differ. The headlines, BoardTakenOver and
    // GamesTicketWhereDamandExceededAvailability survive a new season but not a new club, while
    // FacilitiesMessageShown is cleared by a new season and kept here.
    m.NewClub();
    EXPECT_TRUE(m.newspaperData->empty());
    for (int32_t v : {m.NumberWageBudgetRequests, m.PendingPreMatchQuestion, m.GamesTicketWhereDamandExceededAvailability})
        EXPECT_EQ(v, 0);
    for (bool f : {m.RelegationFearsAdmitted, m.ManagerPerfomancePraised, m.ManagerImprovementDemanded, m.BoardTakenOver,
                   m.PromotedAssistantManagerToManager})
        EXPECT_FALSE(f);
    EXPECT_EQ(m.PendingPhoneCall, 0x01010101);
    EXPECT_EQ(m.DaysOverBudget, 0x01010101);
    EXPECT_EQ(m.FacilitiesMessageShown, 0x01010101);

    // Also safe before any headline list exists.
    UserMessageData fresh;
    fresh.NewClub();
    EXPECT_TRUE(fresh.newspaperData.has_value());
}
