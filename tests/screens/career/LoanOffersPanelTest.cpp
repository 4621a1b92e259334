/*
 * Checks the loan offers made for the user's players and the panel that follows players already
 * out on loan. Offers are put into the user's record, the panel builds its rows from that record,
 * and a row's accept, reject or negotiate handler changes the record, after which the rows follow.
 * Loans themselves start in a club's squad controller and fill the separate loan data that the
 * watch panel reads. Two plain tests cover the arithmetic of length and wage share, and the
 * fixture's tests run in both orientations, two of them against stored pictures.
 */
#include "ui/DrawnHubWorld.h"

#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "messages/MailManager.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/World.h"
#include "screens/career/LoanOffersPanel.h"
#include "screens/career/LoanWatchPanel.h"
#include "simulation/SquadController.h"

#include <string>
#include <utility>

namespace {

// The folder is found from this source file's path, so the pictures stay beside the tests.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

} // namespace

TEST(LoanOfferEntryTest, TheLengthCountsMonthsIntoTheNextYear)
{
    struct Case {
        int expiry;
        int current;
        int months;
    };
    // The length is expiry minus current, with 12 added when that is negative: month 1 from month
    // 11 is -10 + 12 = 2. The same month gives 0 and not a full year.
    for (const Case c : {Case{5, 3, 2}, Case{1, 11, 2}, Case{4, 4, 0}, Case{5, 4, 1}}) {
        SCOPED_TRACE(std::to_string(c.expiry) + " from " + std::to_string(c.current));
        EXPECT_EQ(LoanOfferEntry::MonthsOfLoan(c.expiry, c.current), c.months);
    }
}

TEST(LoanOfferEntryTest, TheShareOfNoWageIsNoneNotADivisionByZero)
{
    EXPECT_EQ(LoanOfferEntry::SharePercent(500, 0), 0);
    EXPECT_EQ(LoanOfferEntry::SharePercent(500, 1000), 50);
    // 999 of 1000 is 99.9 percent, which is cut to 99 and not rounded up to 100.
    EXPECT_EQ(LoanOfferEntry::SharePercent(999, 1000), 99) << "truncated";
}

// The offers for the user's players over a league of three, in March.
class LoanOffersPanelTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawScreen({{2021, 3, 12}, 9, 30, 0});
        MakeLeagueOfThree(host::Date(2021, 3, 12));
        World::SetMyClub(mine);
        mine->_clubName = "Harbour Town";
        rivalA->_clubName = "Millbrook Rovers";
        rivalB->_clubName = "Eastcliff";
        for (Club* club : {mine, rivalA, rivalB}) club->GetFinanceController().Initialise(club);
        // Only rivalA is given a manager here. The negotiating test relies on rivalB having none.
        Staff& boss = AddStaff(*rivalA, StaffType::Manager, 60);
        boss._name = "Roy Dunn";
        boss.SetClub(rivalA);
        loanee = &AddPlayer(mine);
        loanee->_playerName = "Al Moss";
        loanee->_wage(2000);
        other = &AddPlayer(mine);
        other->_playerName = "Bo Lund";
        // The second player earns nothing, which brings the case of a zero wage into the tests
        // that use him.
        other->_wage(0);
        MakeScreens();
        panel = LoanOffersPanel::Create(screens->gameObject(), landscape);
        watch = LoanWatchPanel::Create(screens->gameObject(), landscape);
        OpenInOwnGroups(panel, watch);
        // Both panels are opened together, so the watch is sent away and the offers are left as
        // the panel on show.
        watch->Dismiss();
        host::App::RunFrames(30);
    }

    // Offers added to the record need this call before the rows show them. The frames then let the
    // layout catch up.
    void Show()
    {
        panel->PopulateLoanList();
        host::App::RunFrames(2);
    }

    // Returns the user's own list by reference, so a test can add a malformed entry directly and
    // sees what the panel removes.
    std::vector<TRVUser::LoanOffer>& Offers() { return user().GetLoanOffers(); }

    Player* loanee = nullptr;
    Player* other = nullptr;
    LoanOffersPanel* panel = nullptr;
    LoanWatchPanel* watch = nullptr;
};

TEST_P(LoanOffersPanelTest, AStoredOpeningOfferIsShownAndKept)
{
    // The loan ends in month 5 and the date is in March, so the row reads 2 months. The next
    // offer, ending in month 4, needs the singular word.
    user().AddLoanOffer(loanee, rivalA, 5, 750, 50, 1000);
    // This offer carries no figures. Whatever base wage its row shows must also stand in the
    // record, or the two would disagree later.
    user().AddLoanOffer(other, rivalB, 4, 0, 0, 0);
    Show();
    ASSERT_EQ(panel->RowCount(), 2);
    LoanOfferEntry* first = panel->Row(0);
    EXPECT_EQ(first->baseWage, 750);
    EXPECT_EQ(first->offerDuration->text(), "2 " + host::Localisation::Get("Months"));
    EXPECT_EQ(panel->Row(1)->offerDuration->text(), "1 " + host::Localisation::Get("Month"));
    EXPECT_EQ(Offers()[1].baseWage, panel->Row(1)->baseWage) << "the opening offer is kept in the record";
    host::App::RunFrames(30);
    ExpectGolden(GoldenDir(), "staff-loan-offers");
}

// Accepting loans him out, clears every offer for him and mails the share; a wage of 0 gives 0.
TEST_P(LoanOffersPanelTest, AcceptingClearsEveryOfferForThePlayer)
{
    // Both offers are for the same player. Accepting the first must remove the second too, since
    // he can no longer go to the other club.
    user().AddLoanOffer(other, rivalA, 5, 600, 50, 1000);
    user().AddLoanOffer(other, rivalB, 5, 500, 50, 1000);
    Show();
    panel->Row(0)->OnAccept();
    host::App::RunFrames(2);
    EXPECT_EQ(other->GetClub(), rivalA);
    EXPECT_TRUE(Offers().empty());
    EXPECT_EQ(panel->RowCount(), 0);
    const Mail* mail = MailManager::GetMail(MailType::LoanPlayerAgreed);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->_value1, 0);
}

// Negotiating with a club without a manager and rejecting both take the offer away; a row naming
// no player is dropped as the rows are built.
TEST_P(LoanOffersPanelTest, NegotiateRejectAndBrokenOffersLeaveTheList)
{
    // The offer from rivalB goes in first, so that row 0 belongs to the club without a manager.
    user().AddLoanOffer(loanee, rivalB, 5, 600, 50, 1000);
    user().AddLoanOffer(loanee, rivalA, 5, 600, 50, 1000);
    // Starts from an empty offer and gives it a real club, so the unknown player is what makes it
    // invalid.
    Offers().push_back(TRVUser::LoanOffer{});
    Offers().back().playerID = 99999;
    Offers().back().clubID = rivalA->_clubID;
    Show();
    ASSERT_EQ(panel->RowCount(), 2);
    // The bad offer must leave the record as well as the rows: three were stored and two remain.
    EXPECT_EQ(Offers().size(), 2u);
    panel->Row(0)->OnNegotiate();
    host::App::RunFrames(2);
    ASSERT_EQ(Offers().size(), 1u);
    EXPECT_EQ(Offers()[0].clubID, rivalA->_clubID);
    // Row 0 is now rivalA's, because the rows were rebuilt after the first offer went.
    panel->Row(0)->OnReject();
    host::App::RunFrames(2);
    EXPECT_TRUE(Offers().empty());
    EXPECT_EQ(panel->RowCount(), 0);
}

// The watch lists his games on loan: 4 games and 200 minutes, and the form of the games he played.
TEST_P(LoanOffersPanelTest, TheWatchCountsTheGamesOfTheLoan)
{
    // The order of these two calls sets the order of the loan data and of the watch's rows.
    rivalA->_squadController->Loan(loanee, 500, true, false, 5);
    rivalB->_squadController->Loan(other, 500, true, false, 5);
    auto& loans = user().GetLoanPlayerData();
    ASSERT_EQ(loans.size(), 2u);
    // Minutes add up to 90 + 60 + 50 + 0 = 200 of 4 x 90 = 360, and one goal a game makes 4. The
    // star award comes with the 90-minute game alone. Form leaves out the game without minutes:
    // (7.0 + 6.5 + 8.0) / 3 = 7.17, where dividing by four would give 5.38.
    for (const auto& [minutes, rating] : {std::pair{90, 7.0f}, std::pair{60, 6.5f}, std::pair{50, 8.0f}, std::pair{0, 0.0f}})
        loans[0].AddMatchStats({minutes, 1, 0, minutes == 90, rating});
    // His single game has no minutes, so the average would divide by zero if the count of played
    // games were not checked.
    loans[1].AddMatchStats({0, 0, 0, false, 0.0f});
    panel->Dismiss();
    host::App::RunFrames(30);
    watch->BringIn();
    host::App::RunFrames(2);
    ASSERT_EQ(watch->RowCount(), 2);
    const LoanPlayerInfoEntry* first = watch->Row(0);
    EXPECT_EQ(first->minutesPlayed->text(), "360/200");
    EXPECT_EQ(first->goalsScored->text(), "4");
    EXPECT_EQ(first->starPlayerAwards->text(), "1");
    EXPECT_EQ(first->averageForm->text(), "7.17");
    EXPECT_EQ(first->clubName->text(), "Millbrook Rovers");
    EXPECT_EQ(watch->Row(1)->averageForm->text(), "0") << "games without minutes have no form";
    host::App::RunFrames(30);
    ExpectGolden(GoldenDir(), "staff-loan-watch");
}

// The parameter is true for portrait and false for landscape, and the name given here appears in
// the test's title.
INSTANTIATE_TEST_SUITE_P(Orientations, LoanOffersPanelTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });
