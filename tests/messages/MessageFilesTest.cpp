/*
 * Checks that the mailbox and the ticker tape survive a save and a load. Each is a registered part
 * that writes one text file into the slot's folder and reads it back through a task. The tests
 * save, reset the queue in memory and load, so whatever is found afterwards came from the file.
 * Others cover the edges: empty queues, a folder that is not there, damaged or missing files, a
 * cloud save without the file, and records that have gone. Errors travel two ways: Save throws,
 * while a load ends its task with an error text.
 */
#include "MessagesWorld.h"

#include "host/core/Files.h"
#include "host/core/TaskRunner.h"
#include "messages/MessageParts.h"
#include "model/SavedParts.h"

namespace {

using MT = Mail::MailType;

class MessageFilesTest : public MessagesWorld {
protected:
    void SetUp() override
    {
        MessagesWorld::SetUp();
        // Part looks names up in SavedParts and uses the result without a null check, so the parts
        // have to be registered before a test asks for one.
        MessageParts::Register();
        // The slash at the end matters, because file names are joined straight onto the folder.
        folder = DataFolder() + "/slot/";
        host::Files::CreateFolder(folder);
    }

    SavedPart& Part(const char* name) { return *SavedParts::Find(name); }

    // Runs the part's local load; the error it ended with, empty when it read.
    std::string Load(SavedPart& part)
    {
        PartLoad load;
        load.folder = folder;
        host::TaskRunner runner("test");
        host::TaskHandle handle = runner.Start(part.LoadLocal(load));
        // The handle is read right after Start, so a local load has to finish within that call and
        // not wait for a later step.
        EXPECT_TRUE(handle.IsDone());
        // A load that neither completes nor fails would leave whoever waits for LoadComplete
        // waiting forever.
        EXPECT_TRUE(part.LoadComplete() || handle.HasFailed());
        return handle.HasFailed() ? handle.Error() : std::string();
    }

    std::string folder;
};

TEST_F(MessageFilesTest, TheMailboxComesBackWithEveryFieldAndPendingMailsStayPending)
{
    Club& club = AddClub();
    Player& player = AddPlayer(&club);
    Staff& staff = AddStaff(club, StaffType::Coach);
    // The five values all differ and the last is negative, so two swapped fields or a lost sign
    // would show.
    MailManager::AddMail(MT::SponsorOfferGood, "The Board", 14, 0, 0, &player, &staff, &club, 11, std::string("UEFA_1"), 12,
                         13, 14, -15);
    // The mail is marked as read so that the flag differs from that of a new mail and a load that
    // skipped it would be caught.
    MailManager::MailBox()[0]->SetRead();
    // The 2 is a delay in days: the game date is June 7, so this mail appears on June 9 and waits
    // among the pending ones until then.
    MailManager::AddMail(MT::Fixtures, "Secretary", 7, 2, -1);
    const std::string text = MailManager::SaveText();
    EXPECT_NE(text.find("\"$type\":\"List<Mail>\""), std::string::npos);
    EXPECT_NE(text.find("\"_appearDate\":\"2020-06-07T00:00:00\""), std::string::npos);
    Part("Mail").Save(folder);
    // The reset empties both lists; without it the checks below could pass on the mails still in
    // memory.
    Part("Mail").HardReset();
    EXPECT_EQ(Load(Part("Mail")), "");

    ASSERT_EQ(MailManager::MailBox().size(), 1u);
    ASSERT_EQ(MailManager::PendingMail().size(), 1u);
    const Mail& mail = *MailManager::MailBox()[0];
    EXPECT_EQ(mail._mailID, 1u);
    EXPECT_EQ(mail._sender, "The Board");
    EXPECT_EQ(mail._sendDate, "Sunday, June 7, 2020");
    EXPECT_EQ(mail._requiresAction, 0);
    EXPECT_EQ(mail._mailExpiry, 14);
    EXPECT_TRUE(mail.GetRead());
    EXPECT_EQ(mail._appearDate, host::Date(2020, 6, 7));
    EXPECT_EQ(mail._playerID, player._pID);
    EXPECT_EQ(mail._staffID, staff._staffID);
    EXPECT_EQ(mail._clubID, club._clubID);
    EXPECT_EQ(mail._fixedString1, "UEFA_1");
    EXPECT_EQ((std::array<int32_t, 5>{mail._value1, mail._value2, mail._value3, mail._value4, mail._value5}),
              (std::array<int32_t, 5>{11, 12, 13, 14, -15}));
    EXPECT_EQ(mail._mailType, MT::SponsorOfferGood);
    const Mail& pending = *MailManager::PendingMail()[0];
    EXPECT_EQ(pending._appearDate, host::Date(2020, 6, 9));
    EXPECT_EQ(pending._mailType, MT::Fixtures);
    // Absent ids read back as the default, which links to nothing.
    EXPECT_EQ(pending._playerID, -1);
    EXPECT_FALSE(pending._fixedString1.has_value());
}

TEST_F(MessageFilesTest, TheTickerTapeComesBackWithEveryFieldAndItsSpeakers)
{
    Club& club = AddClub();
    Staff& staff = AddStaff(club, StaffType::Manager);
    HoldTickerMessages();
    TickerTapeList::NewMessage(&staff, TickerTapePanelType::ManagerMoraleLow, std::string("ButtonNo"),
                               std::string("ButtonOkay"), 3, 1, 2, 3, true);
    TickerTapeList::NewMessage(&club, TickerTapePanelType::BoardWelcome, std::nullopt, std::string("ButtonOkay"), 0);
    // The three messages cover the three kinds of speaker: a staff member, a club, and an agent
    // given by number. Each entry sets just its own id, and the others stay at -1.
    TickerTapeList::NewMessage(2, TickerTapePanelType::AgentOffer, std::nullopt, std::string("ButtonOkay"), 0);
    Part("TickerTape").Save(folder);
    Part("TickerTape").HardReset();
    EXPECT_EQ(Load(Part("TickerTape")), "");

    const auto& queue = TickerTapeList::Messages();
    ASSERT_EQ(queue.size(), 3u);
    const TickerTapeEntry& first = *queue[0];
    EXPECT_EQ(first.staffID, staff._staffID);
    // The loaded entry must point at the live staff record itself, not merely carry its id.
    EXPECT_EQ(first.CachedStaff(), &staff);
    EXPECT_EQ((std::array<int32_t, 3>{first.playerID, first.clubID, first.agent}), (std::array<int32_t, 3>{-1, -1, -1}));
    EXPECT_EQ(first.panelType, TickerTapePanelType::ManagerMoraleLow);
    EXPECT_EQ(first.backBtnText, "ButtonNo");
    EXPECT_EQ(first.advanceBtnText, "ButtonOkay");
    EXPECT_EQ(first.delay, 3);
    EXPECT_EQ((std::array<int32_t, 3>{first.param1, first.param2, first.param3}), (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_TRUE(first.showInstQuit);
    EXPECT_EQ(queue[1]->CachedClub(), &club);
    EXPECT_FALSE(queue[1]->backBtnText.has_value());
    EXPECT_EQ(queue[2]->agent, 2);
}

TEST_F(MessageFilesTest, ASpeakerWhoHasGoneIsSavedAsNone)
{
    Club& club = AddClub();
    HoldTickerMessages();
    TickerTapeList::NewMessage(&club, TickerTapePanelType::BoardWelcome, std::nullopt, std::string("ButtonOkay"), 0);
    TickerTapeList::Messages()[0]->SetMsgClub(nullptr);
    // The link is dropped first, so the id 99 is all the entry has left to go by. No club has that
    // id, and saving therefore writes -1.
    TickerTapeList::Messages()[0]->clubID = 99;
    // Saving also changes the entry in memory, so the check needs no load.
    TickerTapeList::SaveText();
    EXPECT_EQ(TickerTapeList::Messages()[0]->clubID, -1);
}

TEST_F(MessageFilesTest, EmptyQueuesStillWriteTheirFiles)
{
    // Old content is put in place first. If an empty queue skipped its file, the next load would
    // bring those old entries back.
    for (const char* name : {"Mail", "TickerTape"}) host::Files::WriteText(folder + Part(name).FileName(), "stale");
    Part("Mail").Save(folder);
    Part("TickerTape").Save(folder);
    EXPECT_EQ(host::Files::ReadText(folder + "Mailbox.txt"), R"({"$type":"List<Mail>","$values":[]})");
    EXPECT_EQ(host::Files::ReadText(folder + "TickerMessage.txt"), R"({"$type":"List<TickerTapeEntry>","$values":[]})");
}

TEST_F(MessageFilesTest, AFailedWriteFailsTheSave)
{
    MailManager::AddMail(MT::Fixtures, "a");
    // The folder does not exist. The exception has to reach the caller, or a save that stored
    // nothing would look like a success.
    for (const char* name : {"Mail", "TickerTape"})
        EXPECT_ANY_THROW(Part(name).Save(DataFolder() + "/no-such-slot/"));
}

TEST_F(MessageFilesTest, ADamagedFileIsAnErrorThatNamesItAndChangesNothing)
{
    MailManager::AddMail(MT::Fixtures, "kept");
    HoldTickerMessages();
    TickerTapeList::NewMessage(1, TickerTapePanelType::AgentOffer, std::nullopt, std::string("ButtonOkay"), 0);
    struct Case {
        const char* part;
        const char* file;
        std::string text;
    };
    // The texts break in different ways: one is cut off in the middle, others name the wrong type
    // for the list or for an entry, and two hold a value of the wrong kind, such as a bool for the
    // delay. Each must fail before the queue is touched, so the single entry made above is still
    // there after every row.
    const Case cases[] = {
        {"Mail", "Mailbox.txt", "{\"$type\":\"List<Mail>\",\"$values\":[{\"_mailID\":"},
        {"Mail", "Mailbox.txt", R"({"$type":"List<Mail>","$values":[{"$type":"Player","_mailID":4}]})"},
        {"Mail", "Mailbox.txt", R"({"$type":"List<Staff>","$values":[]})"},
        {"Mail", "Mailbox.txt", R"({"$type":"List<Mail>","$values":[{"_mailType":"x"}]})"},
        {"TickerTape", "TickerMessage.txt", "[{\"delay\":true}]"},
        {"TickerTape", "TickerMessage.txt", R"([{"$type":"Mail"}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host::Files::WriteText(folder + c.file, c.text);
        const std::string error = Load(Part(c.part));
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_EQ(MailManager::MailBox().size(), 1u);
        EXPECT_EQ(TickerTapeList::Messages().size(), 1u);
    }
}

TEST_F(MessageFilesTest, AMailAboutACaretakerOfAVanishedClubIsDroppedAndTheSaveGoesOn)
{
    Club& club = AddClub();
    Staff& caretaker = AddStaff(club, StaffType::Coach, -1);
    MailManager::AddMail(MT::StaffWantsTraining, "x", 30, 0, -2, nullptr, &caretaker);
    MailManager::AddMail(MT::Fixtures, "kept");
    // The code becomes -(1000 + 880 + 2) = -1882, for a club that does not exist.
    // RevertCaretakerID throws on such a code, and the save has to catch that for this one mail,
    // or the mail behind it would be lost too.
    MailManager::MailBox()[0]->_staffID = Mail::CaretakerCode(88, 2);
    EXPECT_NO_THROW(Part("Mail").Save(folder));
    MailManager::HardReset();
    Load(Part("Mail"));
    ASSERT_EQ(MailManager::MailBox().size(), 1u);
    EXPECT_EQ(MailManager::MailBox()[0]->_sender, "kept");
}

TEST_F(MessageFilesTest, AMissingFileLeavesTheQueueAsTheResetLeftIt)
{
    // A missing file is no error: the load reports completion as usual, so a slot without these
    // files can still be opened.
    EXPECT_EQ(Load(Part("Mail")), "");
    EXPECT_EQ(Load(Part("TickerTape")), "");
    EXPECT_TRUE(MailManager::MailBox().empty());
    EXPECT_TRUE(TickerTapeList::Messages().empty());
    EXPECT_TRUE(MailManager::loadComplete);
    EXPECT_TRUE(TickerTapeList::loadComplete);
}

// A queue the cloud save did not keep stays empty: the slot's own file belongs to another career.
TEST_F(MessageFilesTest, AQueueTheCloudSaveLacksStaysEmpty)
{
    MailManager::AddMail(MT::Fixtures, "local");
    Part("Mail").Save(folder);
    MailManager::HardReset();
    PartLoad load;
    load.folder = folder;
    // The folder still holds the Mailbox.txt written above. With local set to false the cloud load
    // must not fall back on it, yet it has to report completion.
    load.local = false;
    host::TaskRunner runner("test");
    host::TaskHandle handle = runner.Start(Part("Mail").LoadCloud(load));
    EXPECT_TRUE(handle.IsDone());
    EXPECT_TRUE(MailManager::loadComplete);
    EXPECT_TRUE(MailManager::MailBox().empty());
}

} // namespace
