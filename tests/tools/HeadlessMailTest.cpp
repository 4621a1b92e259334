/*
 * Puts mails, a ticker message and a phone call into a headless career and checks that answering
 * them changes the world and leaves the scheduler free. The mail test posts and answers its mails
 * itself in the started callback, lets one day pass and compares the world in the finished
 * callback with values noted beforehand. The ticker and call tests just post their message and
 * leave the answering to the run, then check the shown or pending flags and the run's counts.
 * State passes between the callbacks through locals captured by reference.
 */
#include "messages/Mail.h"
#include "messages/MailDecisions.h"
#include "messages/MailManager.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/UserMessageData.h"
#include "model/World.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"
#include "support/TestOutput.h"
#include "tools/seasonrunner/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using MT = Mail::MailType;
using Button = MailDecisions::Button;

// Returns the mail at the back of the mailbox, so it relies on AddMail having delivered there and
// not to the pending list. The fixed text sits between v1 and v2 in AddMail's arguments, unlike
// the order here.
Mail& Post(MT type, Player* p, Staff* s, Club* c, int32_t v1 = 0, int32_t v2 = 0, int32_t v3 = 0,
           std::optional<std::string> fixed = std::nullopt)
{
    MailManager::AddMail(type, "Sender", 14, 0, 0, p, s, c, v1, std::move(fixed), v2, v3);
    return *MailManager::MailBox().back();
}

// Opened and answered as the mail display does.
MailDecisions::Outcome Answer(Mail& mail, Button button)
{
    MailDecisions::Open(mail);
    return MailDecisions::Press(mail, button);
}

// Looks through delivered and pending mail alike, so a reply still waiting for delivery counts
// too. A null player matches mail about anyone.
int Count(MT type, const Player* player = nullptr)
{
    int n = 0;
    for (const auto* list : {&MailManager::MailBox(), &MailManager::PendingMail()})
        for (const auto& m : *list)
            if (m->_mailType == type && (!player || m->GetPlayer() == player)) ++n;
    return n;
}

// The seed world's career: one mail of each kind posted and answered as the screen answers it,
// a day advanced, and the world looked at.
TEST(HeadlessMailTest, AnswersChangeTheWorldOverADay)
{
    HeadlessRunner::Options options;
    options.dataFolder = TestOutputRoot() + "/headless-mail";
    options.fresh = true;
    options.days = 1;
    options.seasons = 0;

    Player* sold = nullptr;
    Player* kept = nullptr;
    Player* renewed = nullptr;
    Staff* approached = nullptr;
    Club* bidder = nullptr;
    Club* mine = nullptr;
    int64_t salesBefore = 0;
    int64_t wageBudgetBefore = 0;
    int renewedYear = 0;
    int sponsorYear = 0;
    bool windowOpen = false;
    bool checked = false;
    options.started = [&] {
        mine = World::MyClub();
        ASSERT_NE(mine, nullptr);
        // A reference to the club's own list, so the trimming below really shrinks the squad.
        std::vector<Player*>& squad = mine->_squad._allPlayers;
        ASSERT_GE(squad.size(), 21u);
        // The highest rated club other than the user's bids; on equal ratings the first one found
        // stays, as the comparison is strict.
        for (const auto& club : World::Clubs())
            if (club.get() != mine && (!bidder || club->GetClubRating() > bidder->GetClubRating())) bidder = club.get();
        // Taken from the back because the trimming erases from the front. With 25 players the
        // first five go, and these three move from places 24, 23 and 22 to 19, 18 and 17. Erasing
        // drops the pointers from the list, not the players.
        sold = squad[squad.size() - 1];
        kept = squad[squad.size() - 2];
        renewed = squad[squad.size() - 3];
        sold->_morale = 50;
        sold->_wage(1000);
        // Two fewer after the sale still leaves nineteen.
        while (squad.size() > 20) squad.erase(squad.begin());
        // Noted at the start because the number of follow-up offers expected for the refused
        // player depends on it.
        windowOpen = GameController::IsTransferWindowOpen();
        FinanceController& finance = mine->GetFinanceController();
        // Read before the first answer, so that the comparison covers what the answers change at
        // once as well as what the day changes.
        salesBefore = DataManager::Instance->CurrentUser->playerSales;
        wageBudgetBefore = finance.GetTotalWageBudget();

        Mail& offer = Post(MT::TransferOfferReceived1, sold, nullptr, bidder, 3000000, 5000, 0);
        Answer(offer, Button::Right);
        // The left button turns this offer down: the player must stay, and with the window open
        // one second offer for him is expected by the end of the day.
        Mail& refused = Post(MT::TransferOfferReceived1, kept, nullptr, bidder, 3000000, 5000, 1);
        Answer(refused, Button::Left);

        // Read before the answer, which may move the expiry. The mail carries a wage of 7000 and
        // two years, so a contract ending in 2022 must then end in 2024.
        renewedYear = renewed->GetContractExpiry().Year();
        Mail& renewal = Post(MT::ContractRenewalProposeOffer, renewed, nullptr, nullptr, 7000, 2);
        Answer(renewal, Button::Right);

        Answer(Post(MT::WageBudgetIncreaseRequest, nullptr, nullptr, mine, 100, 200, 0), Button::Right);

        approached = mine->GetStaffMember(StaffType::Coach);
        ASSERT_NE(approached, nullptr);
        approached->_wage(2000);
        approached->_morale = 70;
        Answer(Post(MT::StaffApproachRequest, nullptr, approached, bidder, 10000, 1500), Button::Right);

        // The 3 matches the last value of the mail below: a deal agreed in 2020 must expire in
        // 2023.
        sponsorYear = DateManager::gameDate.Year() + 3;
        Answer(Post(MT::SponsorRenewal, nullptr, nullptr, mine, 0, 9000, 3), Button::Right);

        // Cleared first, so that finding it set at the end shows the answer's effect.
        DataManager::Instance->UserMsgData()->FirstTeamPlayersApprovedForNextU23Match = false;
        Answer(Post(MT::U23GameThisWeekToManager, nullptr, nullptr, bidder, 0, 0, 0, std::string("A, B")), Button::Right);

        Mail& job = Post(MT::JobEmail1, nullptr, nullptr, bidder, 0, 3);
        const MailDecisions::Outcome interview = Answer(job, Button::Right);
        // This answer is checked on the spot, since its effect is the screen it asks for and the
        // mail it leaves in place.
        EXPECT_EQ(interview.opens, MailDecisions::MailScreen::Interview);
        EXPECT_EQ(Count(MT::JobEmail1), 1) << "finding out more keeps the offer";
    };
    options.finished = [&] {
        EXPECT_EQ(sold->GetClub(), bidder);
        EXPECT_GT(DataManager::Instance->CurrentUser->playerSales, salesBefore) << "the fee is booked";
        EXPECT_EQ(Count(MT::TransferCompleted, sold), 1);
        EXPECT_EQ(kept->GetClub(), mine);
        EXPECT_EQ(Count(MT::TransferOfferReceived2, kept), windowOpen ? 1 : 0);
        EXPECT_EQ(renewed->_wage(), 7000);
        EXPECT_EQ(renewed->GetContractExpiry().Year(), renewedYear + 2) << "the contract runs two years longer";
        EXPECT_GT(mine->GetFinanceController().GetTotalWageBudget(), wageBudgetBefore);
        EXPECT_EQ(approached->GetClub(), bidder);
        EXPECT_EQ(mine->GetFinanceController().GetSponsorExpiry(0).Year(), sponsorYear);
        EXPECT_EQ(Count(MT::SponsorshipRenewalAgreed), 1);
        EXPECT_TRUE(DataManager::Instance->UserMsgData()->FirstTeamPlayersApprovedForNextU23Match);
        // Reached after the checks above have run; the test body reads it to know that the
        // finished callback was called.
        checked = true;
    };

    const HeadlessRunner::Figures figures = HeadlessRunner(options).Run();
    EXPECT_FALSE(figures.failed) << figures.failure;
    EXPECT_TRUE(checked);
}

// A conversation the scheduler hands over is answered through the answer table, counted by kind
// and button, and frees the scheduler for the next one.
TEST(HeadlessMailTest, TickerMessagesAreAnsweredAndFreeTheScheduler)
{
    HeadlessRunner::Options options;
    options.dataFolder = TestOutputRoot() + "/headless-ticker";
    options.fresh = true;
    // The new job's welcome comes first: the message is up at the end of the first day and
    // answered before the second.
    options.days = 2;
    options.seasons = 0;
    // Both flags start as true, the failing value, so a run that never reaches the finished
    // callback cannot pass.
    bool pending = true;
    bool showing = true;
    options.started = [] {
        const Staff* manager = World::MyClub()->GetStaffMember(StaffType::Manager);
        TickerTapeList::NewMessage(manager, TickerTapePanelType::SquadMoraleHigh, TickerTapeList::Caption("BtnNo"),
                                   std::string("ButtonOkay"), 0);
    };
    options.finished = [&] {
        pending = TickerTapeList::IsTickerTapePending(TickerTapePanelType::SquadMoraleHigh);
        showing = ShownPopUps::tickerTapeShowingMsg;
    };
    const HeadlessRunner::Figures figures = HeadlessRunner(options).Run();
    ASSERT_FALSE(figures.failed) << figures.failure;
    EXPECT_FALSE(pending);
    EXPECT_FALSE(showing);
    // At least one, because the welcome message may be answered in the same run.
    EXPECT_GE(figures.tickerAnswers, 1);
    // The trailing space ends the number, so that kind 1, say, would not match a line for kind 12.
    const std::string kind = "ticker_answer kind=" + std::to_string(static_cast<int>(TickerTapePanelType::SquadMoraleHigh)) + " ";
    EXPECT_TRUE(std::any_of(figures.tickerAnswerLines.begin(), figures.tickerAnswerLines.end(),
                            [&kind](const std::string& line) { return line.starts_with(kind); }));
}

// A call placed by an answer is taken up by the scripted user and ends within the day: the
// scheduler is free again.
TEST(HeadlessMailTest, APlacedCallIsAnsweredAndEnds)
{
    HeadlessRunner::Options options;
    options.dataFolder = TestOutputRoot() + "/headless-call";
    options.fresh = true;
    options.days = 1;
    options.seasons = 0;
    bool inCall = true;
    options.started = [] {
        Club* mine = World::MyClub();
        // The loop has no break, so this ends as the last club in the list, other than the user's,
        // that has a manager to place the call.
        Club* borrower = nullptr;
        for (const auto& club : World::Clubs())
            if (club.get() != mine && club->GetStaffMember(StaffType::Manager)) borrower = club.get();
        ASSERT_NE(borrower, nullptr);
        const Staff* caller = borrower->GetStaffMember(StaffType::Manager);
        const Player* player = mine->_squad._allPlayers.back();
        // Caller and player are passed by their ids, not as pointers.
        ScreenRequests::Post(ScreenRequest::PhoneCall{1, caller->_staffID, player->_pID, -1, 0, 1000, 200, 1500});
    };
    options.finished = [&] { inCall = ShownPopUps::inPhoneCall; };
    const HeadlessRunner::Figures figures = HeadlessRunner(options).Run();
    ASSERT_FALSE(figures.failed) << figures.failure;
    // Exactly one: the posted call must be taken up once, and no other call may come that day.
    EXPECT_EQ(figures.calls, 1);
    EXPECT_FALSE(inCall);
}

} // namespace
