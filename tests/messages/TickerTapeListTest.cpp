#include "MessagesWorld.h"

namespace {

using K = TickerTapePanelType;

class TickerTapeListTest : public MessagesWorld {
protected:
    void SetUp() override
    {
        MessagesWorld::SetUp();
        club = &AddClub();
        manager = &AddStaff(*club, StaffType::Manager);
        World::SetMyClub(club);
    }

    void Queue(K kind, int delay, int param1 = -1)
    {
        TickerTapeList::NewMessage(manager, kind, std::nullopt, std::string("ButtonOkay"), delay, param1);
    }

    std::vector<K> Kinds() const
    {
        std::vector<K> kinds;
        for (const auto& entry : TickerTapeList::Messages()) kinds.push_back(entry->panelType);
        return kinds;
    }

    Club* club = nullptr;
    Staff* manager = nullptr;
};

TEST_F(TickerTapeListTest, DelayMinusOneGoesFirstAndZeroGoesBehind)
{
    screens.refuseTickerMessages = 100;
    Queue(K::ManagerThanks, 0);
    Queue(K::SquadMoraleLow, -1);
    Queue(K::SquadMoraleHigh, -1);
    Queue(K::ManagerNothing, 0);
    EXPECT_EQ(Kinds(), (std::vector<K>{K::SquadMoraleHigh, K::SquadMoraleLow, K::ManagerThanks, K::ManagerNothing}));
    EXPECT_EQ(TickerTapeList::GetAvailableEntries(), 4);
}

TEST_F(TickerTapeListTest, ADelayedMessageFallsDueAndHaltsAfterItsDays)
{
    Queue(K::ManagerThanks, 2);
    EXPECT_TRUE(screens.shown.empty());
    std::vector<bool> halts;
    for (int day = 0; day < 3; ++day) {
        NextDay();
        halts.push_back(Halted());
    }
    // Still queued: nothing is shown by the daily step itself, so it halts again every day.
    EXPECT_EQ(halts, (std::vector<bool>{false, true, true}));
    TickerTapeList::ShowNextMessage();
    EXPECT_EQ(screens.shown, (std::vector<std::string>{"Ticker:38"}));
    EXPECT_TRUE(TickerTapeList::Messages().empty());
}

TEST_F(TickerTapeListTest, ADueMessageWithNothingToSayIsDroppedUnseen)
{
    screens.refuseTickerMessages = 100;
    Queue(K::ManagerNothing, 0);
    Queue(K::ManagerRequestSpecialistTraining, 0);
    Queue(K::ManagerThanks, 5);
    // The one without words goes; the one not yet due is not judged.
    EXPECT_EQ(TickerTapeList::GetNextEntry()->panelType, K::ManagerNothing);
    EXPECT_EQ(Kinds(), (std::vector<K>{K::ManagerNothing, K::ManagerThanks}));
}

TEST_F(TickerTapeListTest, RemovalsByEntryKindAndSpeaker)
{
    screens.refuseTickerMessages = 100;
    Player& player = AddPlayer(club);
    Player& other = AddPlayer(club);
    Queue(K::TalkToManagerIntro, 0);
    Queue(K::ManagerRequestPlayerRehab, 0, player._pID);
    Queue(K::ManagerRequestPlayerRehab, 0, other._pID);
    Queue(K::TalkToManagerIntro, 4);
    TickerTapeList::NewMessage(&player, K::PlayerUnhappy, std::nullopt, std::string("ButtonOkay"), 0);
    EXPECT_TRUE(TickerTapeList::IsTickerTapePending(K::TalkToManagerIntro));

    TickerTapeList::RemoveEntry(TickerTapeList::Messages()[0].get());
    EXPECT_FALSE(TickerTapeList::IsTickerTapePending(K::TalkToManagerIntro));
    TickerTapeList::RemoveEntriesOfType(K::ManagerRequestPlayerRehab, player._pID);
    ASSERT_EQ(TickerTapeList::Messages().size(), 2u);
    EXPECT_EQ(TickerTapeList::Messages()[0]->param1, other._pID);
    TickerTapeList::RemoveEntriesFromPlayer(&player);
    TickerTapeList::RemoveEntriesFromStaff(manager);
    EXPECT_TRUE(TickerTapeList::Messages().empty());
}

TEST_F(TickerTapeListTest, AStaffMessageWithoutAStaffMemberIsDropped)
{
    TickerTapeList::NewMessage(static_cast<Staff*>(nullptr), K::ManagerThanks, std::nullopt, std::string("ButtonOkay"), 0);
    EXPECT_TRUE(TickerTapeList::Messages().empty());
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error), "Null staff member passed through to tickertape: 38");
}

TEST_F(TickerTapeListTest, StaffTrainingIsInProgressWhileItsCompletionIsQueued)
{
    Staff& coach = AddStaff(*club, StaffType::Coach);
    TickerTapeList::NewMessage(&coach, K::StaffTrainingComplete, std::nullopt, std::string("ButtonOkay"), 10);
    EXPECT_TRUE(TickerTapeList::IsStaffTrainingInProgress(&coach));
    EXPECT_FALSE(TickerTapeList::IsStaffTrainingInProgress(manager));
    EXPECT_FALSE(TickerTapeList::IsStaffTrainingInProgress(nullptr));
}

// The scheduler shows one thing at a time, in its order of precedence.
using SchedulerTest = TickerTapeListTest;

// Pop-ups that stay up until told to close.
class HeldPopUps : public MessagePopUps {
public:
    bool InPhoneCall() override { return up == "PhoneCall"; }
    bool IsShowingRatingPopUp() override { return up == "RateApp"; }
    bool IsShowingReward() override { return up == "Reward"; }
    bool InAwards() override { return up == "Awards"; }
    bool TickerTapeShowingMsg() override { return up == "Ticker"; }
    bool CalendarStripActive() override { return strip; }
    void MakePendingCall() override
    {
        MessagePopUps::MakePendingCall();
        up = "PhoneCall";
    }
    void DoRateOurApp() override
    {
        MessagePopUps::DoRateOurApp();
        up = "RateApp";
    }
    void BringInNewspaper(int index) override
    {
        Newspaper::showingHeadline = true;
        shown.push_back("Paper" + std::to_string(index));
        Newspaper::HeadlineShown(Newspaper::GetNextNewspaperHeadline());
    }
    void ShowNextReward() override
    {
        MessagePopUps::ShowNextReward();
        up = "Reward";
    }
    void ShowAwardsPanel(bool immediate) override
    {
        MessagePopUps::ShowAwardsPanel(immediate);
        up = "Awards";
    }
    bool TickerTapeShowMessage(TickerTapeEntry& entry) override
    {
        up = "Ticker";
        return MessagePopUps::TickerTapeShowMessage(entry);
    }
    // The pop-up that is up closes and hands over to the scheduler, as every pop-up does.
    void Close()
    {
        up.clear();
        Newspaper::showingHeadline = false;
        TickerTapeList::ShowNextMessage();
    }

    std::string up;
    bool strip = false;
};

TEST_F(SchedulerTest, ShowsOneThingAtATimeInItsOrder)
{
    HeldPopUps held;
    MessagePopUps::Set(&held);
    held.strip = true;
    screens.refuseTickerMessages = 0;
    user().userMessageData.PendingPhoneCall = 3;
    held.ratingPending = true;
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::BigSigning, 1, std::nullopt, -1, -1, 0);
    held.rewardsPending = 1;
    held.awardsPending = true;
    // Queued while the strip is up: nothing shows until it closes.
    Queue(K::ManagerThanks, 0);
    EXPECT_TRUE(held.shown.empty());
    held.strip = false;

    std::vector<std::string> order;
    for (int i = 0; i < 7; ++i) {
        held.Close();
        order.push_back(held.up.empty() ? held.shown.back() : held.up);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"PhoneCall", "RateApp", held.shown[2], "Reward", "Awards", "Ticker",
                                               "Ticker:38"}));
    EXPECT_EQ(held.shown[2].rfind("Paper", 0), 0u);
    EXPECT_TRUE(TickerTapeList::Messages().empty());
    MessagePopUps::Set(&screens);
}

TEST_F(SchedulerTest, AMessageThePopUpDidNotTakeStaysQueued)
{
    screens.refuseTickerMessages = 1;
    Queue(K::ManagerThanks, 0);
    EXPECT_EQ(TickerTapeList::Messages().size(), 1u);
    TickerTapeList::ShowNextMessage();
    EXPECT_TRUE(TickerTapeList::Messages().empty());
    EXPECT_EQ(screens.shown, (std::vector<std::string>{"Ticker:38"}));
}

TEST_F(SchedulerTest, APendingRewardOrHeadlineHaltsTheDay)
{
    screens.rewardsPending = 1;
    NextDay();
    EXPECT_TRUE(Halted());
    screens.rewardsPending = 0;
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::BigSigning, 1, std::nullopt, -1, -1, 1);
    EXPECT_FALSE(Halted());
    NextDay();
    EXPECT_TRUE(Halted());
}

} // namespace
