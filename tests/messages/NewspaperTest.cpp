/*
 * Tests the queue of newspaper headlines: how many may wait, when one falls due, how many are
 * shown in a day, how they are cleared and how a record is stored as bytes. Headlines go in
 * through Post with a delay in days and come out either through GetNextNewspaperHeadline or, when
 * TickerTapeList::ShowNextMessage runs, as pages on the screen channel. The list itself lives in
 * the user's message data, which Pending exposes.
 */
#include "MessagesWorld.h"

#include "model/UserMessageData.h"

namespace {

using H = NewsPaperHeadline;

class NewspaperTest : public MessagesWorld {
protected:
    static void Post(H kind, int delay) { Newspaper::SetPendingNewspaper(kind, -1, std::nullopt, -1, -1, delay); }
    // The list is an optional, so it must have been filled, by a post or by hand, before this is
    // called.
    std::vector<NewspaperData>& Pending() { return *user().userMessageData.newspaperData; }
    std::vector<std::string> Headlines() const
    {
        std::vector<std::string> shown;
        // An rfind limited to position 0 is a prefix test; other pop-ups such as sounds are
        // skipped.
        for (const std::string& s : Shown())
            if (s.rfind("Headline:", 0) == 0) shown.push_back(s);
        return shown;
    }
};

TEST_F(NewspaperTest, AtMostThreeWaitAndAFourthIsDroppedWithALogLine)
{
    Post(H::BigSigning, 1);
    Post(H::FansUnrest, 0);
    Post(H::NewBoard, 1);
    // Due at once, yet still dropped: the limit counts waiting headlines whatever their delay.
    Post(H::StaffSign, 0);
    ASSERT_EQ(Pending().size(), 3u);
    EXPECT_EQ(MessageCounts::headlinesDropped, 1);
    EXPECT_NE(host::Log::LastMessage(host::Log::Level::Info).find("99"), std::string::npos);
    // The due ones are still shown in list order.
    EXPECT_EQ(Newspaper::GetNextNewspaperHeadline()->PendingNewsPaperHeadline, static_cast<int32_t>(H::FansUnrest));
}

TEST_F(NewspaperTest, ANoneRecordNeitherShowsNorHoldsAPlace)
{
    // Written straight into the list, past the checks in SetPendingNewspaper. Their day count is
    // 0, so they would be due if their kind were not ignored.
    user().userMessageData.newspaperData = std::vector<NewspaperData>{{0, -1, -1, -1, "", 0}, {0, -1, -1, -1, "", 0}};
    Post(H::None, 0);
    Post(H::BigSigning, 1);
    Post(H::FansUnrest, 1);
    Post(H::NewBoard, 1);
    // Exactly three means that both seeded records are gone and the posted None was not kept.
    EXPECT_EQ(Pending().size(), 3u);
    EXPECT_EQ(Newspaper::GetNextNewspaperHeadline(), nullptr);
}

TEST_F(NewspaperTest, DelaysCountDownAndADueHeadlineHalts)
{
    Post(H::BigSigning, 1);
    // A negative delay counts as due now.
    Post(H::FansUnrest, -3);
    EXPECT_EQ(Newspaper::GetNextNewspaperHeadline()->PendingNewsPaperHeadline, static_cast<int32_t>(H::FansUnrest));
    Newspaper::HeadlineShown(Newspaper::GetNextNewspaperHeadline());
    EXPECT_FALSE(Newspaper::IsPendingNewsPaperHeadline());
    // BigSigning goes from 1 to 0 here, which makes it due and stops the day loop.
    NextDay();
    EXPECT_TRUE(Halted());
    EXPECT_TRUE(Newspaper::IsPendingNewsPaperHeadline());
}

TEST_F(NewspaperTest, TwoADayOnARandomPaperThenTheOther)
{
    Post(H::BigSigning, 0);
    Post(H::FansUnrest, 0);
    Post(H::NewBoard, 0);
    TickerTapeList::ShowNextMessage();
    const std::vector<std::string> first = Headlines();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].substr(0, 12), "Headline:43 ");
    // The last character is the paper number. Which paper comes first is random, so only the
    // difference can be checked.
    EXPECT_NE(first[0].back(), first[1].back());
    // NewBoard is still in the list, but with both papers used it does not count as pending today.
    EXPECT_FALSE(Newspaper::IsPendingNewsPaperHeadline());
    // A headline queued at once after the second paper waits for the next day.
    Post(H::StaffSign, 0);
    TickerTapeList::ShowNextMessage();
    EXPECT_EQ(Headlines().size(), 2u);
    NextDay();
    TickerTapeList::ShowNextMessage();
    // Two from the first day plus NewBoard and StaffSign.
    EXPECT_EQ(Headlines().size(), 4u);
}

TEST_F(NewspaperTest, ClearsOneKindOrAll)
{
    Post(H::BigSigning, 1);
    Post(H::YouthPlayerPromoted, 1);
    Post(H::YouthPlayerPromoted, 1);
    Newspaper::ClearNewspaperHeadline(H::YouthPlayerPromoted);
    // Of two equal records only one is removed: 3 - 1 = 2.
    EXPECT_EQ(Pending().size(), 2u);
    Newspaper::ClearNewspaperHeadlines();
    EXPECT_TRUE(Pending().empty());
}

TEST(NewspaperRecord, IsTwentyTwoBytesPlusItsText)
{
    UserMessageData empty;
    // An empty list is created so that both outputs contain the count and differ only by the
    // record.
    empty.newspaperData.emplace();
    UserMessageData one;
    one.newspaperData = std::vector<NewspaperData>{{43, 1234, 5000000, -1, "", 3}};
    const std::vector<uint8_t> without = empty.Serialize();
    const std::vector<uint8_t> with = one.Serialize();
    ASSERT_EQ(with.size(), without.size() + 22);
    // The record follows the 150 bytes of flags and the 16-bit count.
    const std::vector<uint8_t> record(with.begin() + 152, with.begin() + 174);
    // Little-endian: the kind 43, then 1234 as D2 04, 5,000,000 as 40 4B 4C and -1 as four FF, two
    // bytes for the text, and the day count 3. That makes 4 + 4 + 4 + 4 + 2 + 4 = 22.
    const std::vector<uint8_t> expected = {43, 0, 0, 0, 0xD2, 0x04, 0, 0, 0x40, 0x4B, 0x4C, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                           0,  0, 3, 0, 0,    0};
    EXPECT_EQ(record, expected);
    UserMessageData back;
    back.Deserialize(with, 0, 10);
    ASSERT_EQ(back.newspaperData->size(), 1u);
    EXPECT_EQ(back.newspaperData->front().PendingNewsStringPaperParam1, "");
    EXPECT_EQ(back.newspaperData->front().PendingNewsDayIdx, 3);
}

} // namespace
