/*
 * Checks the hand-over from game logic to the message queues. Mails, ticker messages and headlines
 * are created through static calls that take ids or records, and they must land at once in the
 * mailbox, the ticker list and the user's newspaper data. Ids are resolved on the way in, so an
 * entry ends up linked to a live record or to none. Further tests follow a caretaker's message
 * through a save, a load and a hire, and check that the clean-up calls reach what is waiting in
 * the queues.
 */
#include "MessagesWorld.h"

#include "model/ScreenRequests.h"
#include "support/WorldBuilder.h"

namespace {

class MessageHandOverTest : public MessagesWorld {
protected:
    void TearDown() override
    {
        // Recorded requests and queues are static, so leftovers would upset the next test's
        // counts.
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        MessagesWorld::TearDown();
    }
};

// What the logic creates waits in the messages' queues, linked to its records; nothing of it goes
// on the screen channel.
TEST_F(MessageHandOverTest, MailsTickerMessagesAndHeadlinesGoStraightIntoTheQueues)
{
    Club& club = AddClub();
    Player& player = AddPlayer(&club);
    NewMail mail;
    mail.mailType = MailType::TransferOfferReceived1;
    mail.sender = "Agent";
    mail.expiry = 7;
    // The flag 0 marks a mail that wants an answer. That is why the game counts as halted below
    // and why this mail is the first one awaiting an answer.
    mail.actionFlag = 0;
    mail.playerID = player._pID;
    mail.clubID = club._clubID;
    mail.value1 = 250000;
    MailManager::AddMail(mail);
    HoldTickerMessages();
    TickerTapeList::NewMessage(2, TickerTapePanelType::AgentOffer, std::nullopt, "ButtonOkay", 0);
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::BigSigning, player._pID, std::nullopt, 500000, -1, 1);

    // Nothing goes on the screen channel but the new mail's sound.
    EXPECT_EQ(ScreenRequests::Recorded().size(), ScreenRequests::RecordedOf<ScreenRequest::SoundEffect>().size());
    ASSERT_EQ(MailManager::MailBox().size(), 1u);
    Mail& posted = *MailManager::MailBox()[0];
    EXPECT_EQ(posted.GetPlayer(), &player);
    EXPECT_EQ(posted.GetClub(), &club);
    EXPECT_EQ(posted._value1, 250000);
    EXPECT_FALSE(posted._fixedString1.has_value()) << "an empty text is no text";
    EXPECT_TRUE(Halted());
    EXPECT_EQ(MailManager::GetFirstMailAwaitingAnswer(), &posted);
    EXPECT_EQ(MailManager::GetUnreadMailCount(), 1);

    ASSERT_EQ(TickerTapeList::Messages().size(), 1u);
    EXPECT_EQ(TickerTapeList::Messages()[0]->agent, 2);
    EXPECT_FALSE(TickerTapeList::Messages()[0]->backBtnText.has_value());
    ASSERT_EQ(user().userMessageData.newspaperData->size(), 1u);
    EXPECT_EQ(user().userMessageData.newspaperData->front().PendingNewsIntPaperParam2, 500000);
}

// A mail names its records by id: an id that names nobody leaves the mail without that record.
TEST_F(MessageHandOverTest, AMailWhoseRecordIsNotThereNamesNone)
{
    Club& club = AddClub();
    NewMail mail;
    mail.mailType = MailType::TransferOfferReceived1;
    mail.sender = "Agent";
    // Nobody has the id 4321. AddMail looks the id up and stores -1 in its place, while the valid
    // club beside it is kept.
    mail.playerID = 4321;
    mail.staffID = -1;
    mail.clubID = club._clubID;
    MailManager::AddMail(mail);
    ASSERT_EQ(MailManager::MailBox().size(), 1u);
    EXPECT_EQ(MailManager::MailBox()[0]->_playerID, -1);
    EXPECT_EQ(MailManager::MailBox()[0]->_staffID, -1);
    EXPECT_EQ(MailManager::MailBox()[0]->_clubID, club._clubID);
}

// A caretaker has no id to be found again by: his message names the caretaker standing in his
// post, before and after a save, and whoever fills the post later.
TEST_F(MessageHandOverTest, ACaretakersTickerMessageNamesTheCaretakerOfThatPost)
{
    HoldTickerMessages();
    for (StaffType role : {StaffType::AcademyManager, StaffType::Physiotherapist}) {
        SCOPED_TRACE(static_cast<int>(role));
        // Both roles run in the same world, so the queue is emptied for the size checks of the
        // second round to hold.
        EmptyMessageQueues();
        // Another club is added first, so a lookup that ignored the club and took the first one
        // would not pass.
        AddClub();
        Club& club = AddClub();
        Staff* caretaker = club.GetStaffMember(role);
        ASSERT_EQ(caretaker->_staffID, -1);
        TickerTapeList::NewMessage(caretaker, TickerTapePanelType::YouthIntake, "ButtonOkay", "Youth Academy", 0);
        ASSERT_EQ(TickerTapeList::Messages().size(), 1u);
        TickerTapeEntry& entry = *TickerTapeList::Messages()[0];
        EXPECT_EQ(entry.GetMsgStaff(), caretaker);
        EXPECT_EQ(entry.CachedStaff()->_name, "Caretaker");

        // The message goes through its saved text and back. The id -1 alone could not lead to him
        // again, so the text has to carry club and role.
        TickerTapeList::LoadText(TickerTapeList::SaveText());
        ASSERT_EQ(TickerTapeList::Messages().size(), 1u);
        EXPECT_EQ(TickerTapeList::Messages()[0]->GetMsgStaff(), caretaker) << "after a save and a load";

        Staff& hired = AddStaff(club, role);
        EXPECT_EQ(TickerTapeList::Messages()[0]->GetMsgStaff(), &hired) << "the post's holder now";
        // Saving swaps the caretaker's code for the hired man's own id, in the entry itself as
        // well as in the text, much as RevertCaretakerID does for a mail.
        TickerTapeList::SaveText();
        EXPECT_EQ(TickerTapeList::Messages()[0]->staffID, hired._staffID) << "and by his own id once saved";
    }
}

TEST_F(MessageHandOverTest, TheGamesCleanUpsReachTheQueues)
{
    Club& club = AddClub();
    Player& player = AddPlayer(&club);
    Staff& manager = AddStaff(club, StaffType::Manager);
    HoldTickerMessages();
    const auto rehab = TickerTapePanelType::ManagerRequestPlayerRehab;
    TickerTapeList::NewMessage(&manager, rehab, std::nullopt, std::string("ButtonOkay"), 3, player._pID);
    TickerTapeList::NewMessage(&player, TickerTapePanelType::PlayerUnhappy, std::nullopt, std::string("ButtonOkay"), 3);
    EXPECT_TRUE(TickerTapeList::IsTickerTapePending(rehab));
    // The manager speaks here, and the player is just the first parameter, so this call has to
    // match by type and parameter. RemoveEntriesFromPlayer below matches the speaker instead and
    // takes the message the player sends himself.
    TickerTapeList::RemoveEntriesOfType(rehab, player._pID, -1, -1);
    EXPECT_FALSE(TickerTapeList::IsTickerTapePending(rehab));
    TickerTapeList::RemoveEntriesFromPlayer(&player);
    EXPECT_TRUE(TickerTapeList::Messages().empty());

    MailManager::AddMail(MailType::Fixtures, "a");
    // The delay of two days puts this mail among the pending ones, so ClearMail has to empty both
    // lists.
    MailManager::AddMail(MailType::Fixtures, "b", 30, 2);
    MailManager::ClearMail(true);
    EXPECT_TRUE(MailManager::MailBox().empty());
    EXPECT_TRUE(MailManager::PendingMail().empty());
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::BigSigning, 1, std::nullopt, -1, -1, 1);
    Newspaper::ClearNewspaperHeadlines();
    EXPECT_TRUE(user().userMessageData.newspaperData->empty());
}

} // namespace
