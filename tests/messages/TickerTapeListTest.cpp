/*
 * Checks the queue of ticker messages and the scheduler that decides what is shown next.
 * NewMessage takes a delay: -1 puts a message in front, 0 behind, and a larger number makes it
 * wait that many days. ShowNextMessage posts one thing at a time and takes a shown message off the
 * queue, while a due message left waiting halts the day. Tests of the queue itself mostly hold the
 * ticker, so that nothing leaves unasked; HeldPopUps plays the screen for the order of precedence.
 */
#include "MessagesWorld.h"

namespace {

using K = TickerTapePanelType;

// Leaves the ticker free, so a test that wants its due messages to stay queued has to call
// HoldTickerMessages before queuing them.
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
    HoldTickerMessages();
    Queue(K::ManagerThanks, 0);
    Queue(K::SquadMoraleLow, -1);
    Queue(K::SquadMoraleHigh, -1);
    Queue(K::ManagerNothing, 0);
    // Each message with -1 goes in front of the one before it, so these two come out in reverse
    // order; those with 0 keep the order in which they came.
    EXPECT_EQ(Kinds(), (std::vector<K>{K::SquadMoraleHigh, K::SquadMoraleLow, K::ManagerThanks, K::ManagerNothing}));
    EXPECT_EQ(TickerTapeList::GetAvailableEntries(), 4);
}

TEST_F(TickerTapeListTest, ADelayedMessageFallsDueAndHaltsAfterItsDays)
{
    // With a delay of 2 the first new day still leaves one to wait, and the second makes the
    // message due, which gives false and then true.
    Queue(K::ManagerThanks, 2);
    EXPECT_TRUE(Shown().empty());
    std::vector<bool> halts;
    for (int day = 0; day < 3; ++day) {
        NextDay();
        halts.push_back(Halted());
    }
    // Still queued: nothing is shown by the daily step itself, so it halts again every day.
    EXPECT_EQ(halts, (std::vector<bool>{false, true, true}));
    TickerTapeList::ShowNextMessage();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Ticker:38"}));
    EXPECT_TRUE(TickerTapeList::Messages().empty());
}

TEST_F(TickerTapeListTest, ADueMessageWithNothingToSayIsDroppedUnseen)
{
    HoldTickerMessages();
    Queue(K::ManagerNothing, 0);
    Queue(K::ManagerRequestSpecialistTraining, 0);
    Queue(K::ManagerThanks, 5);
    // The one without words goes; the one not yet due is not judged.
    EXPECT_EQ(TickerTapeList::GetNextEntry()->panelType, K::ManagerNothing);
    // The message without words stood behind one fit to be shown and is gone all the same, so the
    // clearing does not stop at the first good entry.
    EXPECT_EQ(Kinds(), (std::vector<K>{K::ManagerNothing, K::ManagerThanks}));
}

TEST_F(TickerTapeListTest, RemovalsByEntryKindAndSpeaker)
{
    HoldTickerMessages();
    Player& player = AddPlayer(club);
    Player& other = AddPlayer(club);
    Queue(K::TalkToManagerIntro, 0);
    Queue(K::ManagerRequestPlayerRehab, 0, player._pID);
    Queue(K::ManagerRequestPlayerRehab, 0, other._pID);
    Queue(K::TalkToManagerIntro, 4);
    TickerTapeList::NewMessage(&player, K::PlayerUnhappy, std::nullopt, std::string("ButtonOkay"), 0);
    EXPECT_TRUE(TickerTapeList::IsTickerTapePending(K::TalkToManagerIntro));

    // The list owns its entries, so the pointer handed over must not be used after the removal.
    TickerTapeList::RemoveEntry(TickerTapeList::Messages()[0].get());
    EXPECT_FALSE(TickerTapeList::IsTickerTapePending(K::TalkToManagerIntro));
    // The kind alone would match both requests; param1 narrows it to this player, and the other
    // player's request stays.
    TickerTapeList::RemoveEntriesOfType(K::ManagerRequestPlayerRehab, player._pID);
    ASSERT_EQ(TickerTapeList::Messages().size(), 2u);
    EXPECT_EQ(TickerTapeList::Messages()[0]->param1, other._pID);
    TickerTapeList::RemoveEntriesFromPlayer(&player);
    TickerTapeList::RemoveEntriesFromStaff(manager);
    EXPECT_TRUE(TickerTapeList::Messages().empty());
}

TEST_F(TickerTapeListTest, AStaffMessageWithoutAStaffMemberIsDropped)
{
    // The cast picks the overload for staff. NewMessage also takes a player, so a bare nullptr
    // would be ambiguous.
    TickerTapeList::NewMessage(static_cast<Staff*>(nullptr), K::ManagerThanks, std::nullopt, std::string("ButtonOkay"), 0);
    EXPECT_TRUE(TickerTapeList::Messages().empty());
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error), "Null staff member passed through to tickertape: 38");
}

TEST_F(TickerTapeListTest, StaffTrainingIsInProgressWhileItsCompletionIsQueued)
{
    Staff& coach = AddStaff(*club, StaffType::Coach);
    // Nothing is marked on the coach: training counts as in progress because this message is
    // queued. Removing it early would also end that state.
    TickerTapeList::NewMessage(&coach, K::StaffTrainingComplete, std::nullopt, std::string("ButtonOkay"), 10);
    EXPECT_TRUE(TickerTapeList::IsStaffTrainingInProgress(&coach));
    EXPECT_FALSE(TickerTapeList::IsStaffTrainingInProgress(manager));
    EXPECT_FALSE(TickerTapeList::IsStaffTrainingInProgress(nullptr));
}

// The scheduler shows one thing at a time, in its order of precedence.
using SchedulerTest = TickerTapeListTest;

// A screen that holds each pop-up up, as the hub does, until told to close it.
class HeldPopUps : public ScreenRequestServer {
public:
    // Records the request, as Shown() reads those records, and raises the flag of the matching
    // pop-up. The raised flag keeps the scheduler from showing more until Close lowers it.
    void Serve(const ScreenRequestVariant& request) override
    {
        ScreenRequests::Record(request);
        using std::holds_alternative;
        if (holds_alternative<ScreenRequest::PhoneCall>(request)) Hold("PhoneCall", ShownPopUps::inPhoneCall);
        else if (holds_alternative<ScreenRequest::RatingPrompt>(request)) Hold("RateApp", ShownPopUps::showingRatingPopUp);
        else if (holds_alternative<ScreenRequest::Reward>(request)) Hold("Reward", ShownPopUps::showingReward);
        else if (holds_alternative<ScreenRequest::ShowPanel>(request)) Hold("Awards", ShownPopUps::inAwards);
        else if (holds_alternative<ScreenRequest::TickerMessage>(request)) Hold("Ticker", ShownPopUps::tickerTapeShowingMsg);
        else if (const auto* shown = std::get_if<ScreenRequest::NewspaperPage>(&request)) {
            Hold("Headline", Newspaper::showingHeadline);
            page = shown->headline;
        }
    }
    bool CalendarStripActive() override { return strip; }

    // The pop-up that is up closes and hands over to the scheduler, as every pop-up does.
    void Close()
    {
        // The flag has to go down before ShowNextMessage, or the scheduler would still find a
        // pop-up up. The other fields are cleared first too, because that call may come straight
        // back into Serve and fill them for the next pop-up.
        if (held) *held = false;
        held = nullptr;
        up.clear();
        if (page) Newspaper::HeadlineRead(*page);
        page.reset();
        TickerTapeList::ShowNextMessage();
    }

    std::string up;
    bool strip = false;

private:
    // Keeps the address of the flag for Close to lower. There is room for one, so a second pop-up
    // before Close would leave the first flag raised.
    void Hold(const char* what, bool& flag)
    {
        up = what;
        flag = true;
        held = &flag;
    }

    bool* held = nullptr;
    std::optional<NewspaperData> page;
};

TEST_F(SchedulerTest, ShowsOneThingAtATimeInItsOrder)
{
    HeldPopUps held;
    ScreenRequests::SetServer(&held);
    held.strip = true;
    user().userMessageData.PendingPhoneCall = 3;
    RateAppManager::ratingPending = true;
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::BigSigning, 1, std::nullopt, -1, -1, 0);
    RewardsList::NewReward(RewardType::Promotion, 0);
    ShownPopUps::awardsPending = true;
    // Queued while the strip is up: nothing shows until it closes.
    Queue(K::ManagerThanks, 0);
    EXPECT_TRUE(Shown().empty());
    held.strip = false;

    std::vector<std::string> order;
    // Seven rounds for six pop-ups: the first Close finds nothing up and just starts the
    // scheduler, and the last shows that nothing is left.
    for (int i = 0; i < 7; ++i) {
        held.Close();
        order.push_back(held.up);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"PhoneCall", "RateApp", "Headline", "Reward", "Awards", "Ticker", ""}));
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 6u);
    const std::string headline = "Headline:" + std::to_string(static_cast<int>(NewsPaperHeadline::BigSigning));
    // Searching from position 0 backwards makes this a test of the beginning; the rest of the
    // headline's text is left open.
    EXPECT_EQ(shown[2].rfind(headline + " Paper", 0), 0u);
    EXPECT_EQ(shown[5], "Ticker:38");
    EXPECT_EQ(user().userMessageData.PendingPhoneCall, 0) << "placed, so no longer pending";
    EXPECT_TRUE(Newspaper::GetNextNewspaperHeadline() == nullptr) << "read";
    EXPECT_TRUE(TickerTapeList::Messages().empty());
    EXPECT_FALSE(RewardsList::IsPendingReward()) << "shown, so no longer waiting";
    EXPECT_FALSE(RateAppManager::IsRatingPending()) << "asked";
    // The server lives on this test's stack, so it is taken off before it is destroyed.
    ScreenRequests::SetServer(nullptr);
}

TEST_F(SchedulerTest, TheChairmanOfNoClubDoesNotRing)
{
    World::SetMyClub(nullptr);
    user().userMessageData.PendingPhoneCall = 3;
    TickerTapeList::ShowNextMessage();
    EXPECT_TRUE(ScreenRequests::RecordedOf<ScreenRequest::PhoneCall>().empty());
    // The call is dropped, not kept for a later club.
    EXPECT_EQ(user().userMessageData.PendingPhoneCall, 0);
}

TEST_F(SchedulerTest, AMessageHeldBackWhileOneIsUpIsShownWhenItCloses)
{
    HoldTickerMessages();
    Queue(K::ManagerThanks, 0);
    EXPECT_EQ(TickerTapeList::Messages().size(), 1u);
    EXPECT_TRUE(Shown().empty());
    // Lowering the flag shows nothing by itself; the message goes out when the scheduler is called
    // next.
    ShownPopUps::tickerTapeShowingMsg = false;
    TickerTapeList::ShowNextMessage();
    EXPECT_TRUE(TickerTapeList::Messages().empty());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Ticker:38"}));
    const ScreenRequest::TickerMessage posted = ScreenRequests::RecordedOf<ScreenRequest::TickerMessage>().back();
    EXPECT_EQ(posted.speaker, manager->_name);
    EXPECT_EQ(posted.advanceBtnText, "ButtonOkay");
    EXPECT_EQ(posted.backBtnText, "");
    EXPECT_FALSE(posted.text.empty());
}

TEST_F(SchedulerTest, APendingRewardOrHeadlineHaltsTheDay)
{
    RewardsList::NewReward(RewardType::Promotion, 0);
    NextDay();
    EXPECT_TRUE(Halted());
    // With the reward gone, the second halt can come from the headline alone. Its last argument,
    // 1, makes it due after one more day, so the day is not halted yet.
    RewardsList::HardReset();
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::BigSigning, 1, std::nullopt, -1, -1, 1);
    EXPECT_FALSE(Halted());
    NextDay();
    EXPECT_TRUE(Halted());
}

} // namespace
