/*
 * Checks the installed message service from both of its sides. Requests posted on ScreenRequests
 * have to end up as records in the mail, ticker-tape and newspaper queues, and calls made through
 * Mailbox::Get() have to act on those same queues. The tests therefore write through one interface
 * and read the result directly from MailManager, TickerTapeList or the user's newspaper data.
 */
#include "MessagesWorld.h"

#include "messages/MessagesService.h"
#include "model/ScreenRequests.h"

namespace {

class MessagesServiceTest : public MessagesWorld {
protected:
    void SetUp() override
    {
        // The base set-up resets the queues and sets the channel's server to null, so installing
        // the service first would risk losing what it hooks up.
        MessagesWorld::SetUp();
        MessagesService::Install();
    }
    void TearDown() override
    {
        // The mailbox is reached through a global, so it is cleared while the world it works on
        // still exists; the base tear-down comes last because it takes that world away.
        Mailbox::Set(nullptr);
        ScreenRequests::HardReset();
        MessagesWorld::TearDown();
    }
};

// What the logic posts on the screen channel waits in the messages' queues, linked to its records.
TEST_F(MessagesServiceTest, PostedMessagesGoIntoTheQueues)
{
    Club& club = AddClub();
    Player& player = AddPlayer(&club);
    ScreenRequest::Mail mail;
    mail.mailType = static_cast<int32_t>(MailType::TransferOfferReceived1);
    mail.sender = "Agent";
    mail.expiry = 7;
    mail.actionFlag = 0;
    // The request carries ids only. The checks below compare addresses, which proves that the
    // service looked the records up in the store.
    mail.playerID = player._pID;
    mail.clubID = club._clubID;
    mail.value1 = 250000;
    ScreenRequests::Post(mail);
    // Has to come before the ticker request is posted, so that the entry is still in the list when
    // it is counted.
    HoldTickerMessages();
    ScreenRequests::Post(ScreenRequest::TickerFromAgent(2, static_cast<int32_t>(TickerTapePanelType::AgentOffer), "",
                                                        "ButtonOkay", 0));
    ScreenRequests::Post(ScreenRequest::Headline{static_cast<int32_t>(NewsPaperHeadline::BigSigning), player._pID, "",
                                                 500000, -1, 1});

    // Nothing is left on the channel but the new mail's sound.
    EXPECT_EQ(ScreenRequests::Recorded().size(), ScreenRequests::RecordedOf<ScreenRequest::SoundEffect>().size());
    ASSERT_EQ(MailManager::MailBox().size(), 1u);
    Mail& posted = *MailManager::MailBox()[0];
    EXPECT_EQ(posted.GetPlayer(), &player);
    EXPECT_EQ(posted.GetClub(), &club);
    EXPECT_EQ(posted._value1, 250000);
    EXPECT_FALSE(posted._fixedString1.has_value());
    // Halted() clears the flag as it reads it, so a second call here would return false.
    EXPECT_TRUE(Halted());
    EXPECT_TRUE(Mailbox::Get().MailManagerAnyMailAwaitingAnswer());
    EXPECT_EQ(Mailbox::Get().MailManagerFirstMailAwaitingAnswer(), static_cast<int64_t>(posted._mailID));
    EXPECT_EQ(Mailbox::Get().MailManagerUnreadMailCount(), 1);

    ASSERT_EQ(TickerTapeList::Messages().size(), 1u);
    EXPECT_EQ(TickerTapeList::Messages()[0]->agent, 2);
    EXPECT_FALSE(TickerTapeList::Messages()[0]->backBtnText.has_value());
    ASSERT_EQ(user().userMessageData.newspaperData->size(), 1u);
    EXPECT_EQ(user().userMessageData.newspaperData->front().PendingNewsIntPaperParam2, 500000);
}

TEST_F(MessagesServiceTest, ARequestQueuesWithTheSpeakerItNames)
{
    Club& club = AddClub();
    HoldTickerMessages();
    ScreenRequests::Post(ScreenRequest::TickerAboutClub(club, static_cast<int32_t>(TickerTapePanelType::BoardWelcome), "",
                                                        "ButtonOkay", -1));
    ASSERT_EQ(TickerTapeList::Messages().size(), 1u);
    EXPECT_EQ(TickerTapeList::Messages()[0]->CachedClub(), &club);
    EXPECT_EQ(TickerTapeList::Messages()[0]->clubID, club._clubID);
    // A request that names a speaker who is not there queues nothing.
    ScreenRequests::Post(ScreenRequest::TickerTape{{38, "", "ButtonOkay", 0}, ScreenRequest::TickerSubject::Staff, 77});
    // The one entry is still the welcome from above: this test adds no staff, so id 77 finds
    // nobody.
    EXPECT_EQ(TickerTapeList::Messages().size(), 1u);
}

TEST_F(MessagesServiceTest, TheGamesCleanUpsReachTheQueues)
{
    Club& club = AddClub();
    Player& player = AddPlayer(&club);
    Staff& manager = AddStaff(club, StaffType::Manager);
    HoldTickerMessages();
    Mailbox& messages = Mailbox::Get();
    // The Mailbox interface takes kinds as plain integers, while TickerTapeList takes the enum.
    const auto rehab = static_cast<int32_t>(TickerTapePanelType::ManagerRequestPlayerRehab);
    TickerTapeList::NewMessage(&manager, TickerTapePanelType::ManagerRequestPlayerRehab, std::nullopt,
                               std::string("ButtonOkay"), 3, player._pID);
    // This entry is of another kind and has the player as its speaker, so the removal by type
    // leaves it for the removal by player; the list is empty only if both work.
    TickerTapeList::NewMessage(&player, TickerTapePanelType::PlayerUnhappy, std::nullopt, std::string("ButtonOkay"), 3);
    EXPECT_TRUE(messages.TickerTapeListIsTickerTapePending(rehab));
    messages.TickerTapeListRemoveEntriesOfType(rehab, player._pID, -1, -1);
    EXPECT_FALSE(messages.TickerTapeListIsTickerTapePending(rehab));
    messages.TickerTapeListRemoveEntriesFromPlayer(&player);
    EXPECT_TRUE(TickerTapeList::Messages().empty());

    MailManager::AddMail(MailType::Fixtures, "a");
    // The last argument delays this mail by two days, so the clean-up has a waiting mail to remove
    // as well as a delivered one.
    MailManager::AddMail(MailType::Fixtures, "b", 30, 2);
    messages.MailManagerClearMail(true);
    EXPECT_TRUE(MailManager::MailBox().empty());
    EXPECT_TRUE(MailManager::PendingMail().empty());
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::BigSigning, 1, std::nullopt, -1, -1, 1);
    messages.NewspaperClearNewspaperHeadlines();
    EXPECT_TRUE(user().userMessageData.newspaperData->empty());
}

} // namespace
