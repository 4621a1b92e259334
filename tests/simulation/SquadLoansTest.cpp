/*
 * Checks how a loan moves a player and his wage between two clubs, and how he comes back. Each
 * test builds its squads in code, lets the borrower's squad controller take a player from the
 * lender, then calls a return or recall on the lender's controller and compares squads, wages and
 * posted messages. The lender's finance controller keeps a running sum for the wage parts it still
 * carries, so a loan has to add to that sum and the return has to take the same amount off. The
 * date decides which loans are due, and which club is the user's decides whether mail goes out, so
 * tests set both before they lend.
 */
#include "SimulationWorld.h"

#include "markets/transfers/TransferMarket.h"
#include "model/MailType.h"
#include "model/TickerTapePanelType.h"
#include "support/WorldBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Two clubs, a lender and a borrower, with squads built in code.
class SquadLoansTest : public SimulationWorld {
protected:
    // The date is set after the base set-up and before the clubs exist. March is therefore the
    // current month unless a test moves the date: a loan to month 3 is due in a monthly return,
    // and one to month 4 is not.
    void SetUp() override
    {
        SimulationWorld::SetUp();
        DateManager::SetDate(host::Date(2022, 3, 31));
        lender = &AddClub();
        borrower = &AddClub();
    }

    // Every signed player starts on the same wage and a contract that outlasts the dates used in
    // these tests, so a case differs from another just in what it sets itself. The default status
    // is one that a club may lend out.
    Player& Sign(Club& club, float overall = 60.0f, SquadStatus status = SquadStatus::Prospects)
    {
        Player& player = AddPlayer(&club);
        player._playerName = "P" + std::to_string(player._pID);
        player._overall = overall;
        player._dateOfBirth = "1/1/2000";
        player.SetContract(host::Date(2020, 7, 1), host::Date(2025, 6, 30));
        player._squadStatus = status;
        // The wage is written by a call with an argument and read by one without. The wage
        // expectations below are worked from this 5000.
        player._wage(5000);
        return player;
    }

    // Counts the players now in the squad, so loanees taken in are included and players lent out
    // are not. A squad already at the size is left alone.
    void FillTo(Club& club, size_t size)
    {
        while (club._squad._allPlayers.size() < size) Sign(club);
    }

    void MakeMine(Club& club)
    {
        SetMyClub(club);
        World::SetMyClub(&club);
    }

    // Compares addresses, so it finds this very player and not one with equal fields.
    static bool Holds(const std::vector<Player*>& players, const Player& player)
    {
        return std::find(players.begin(), players.end(), &player) != players.end();
    }

    // Returns copies and leaves the queue as it is, so a test can call it several times in a row
    // and still hold a result after the queues are emptied.
    std::vector<PostedMail> Mails() const
    {
        std::vector<PostedMail> found;
        for (const PostedMail& request : PostedMails())
            if (const auto* mail = &request) found.push_back(*mail);
        return found;
    }

    // The part of lent players' wages that stays with the lender: a 5000 wage of which the
    // borrower takes 2000 adds 3000 here.
    int32_t LoaneeWages(Club& club) { return club.GetFinanceController()._loanedOutWages; }

    Club* lender = nullptr;
    Club* borrower = nullptr;
};

// ---- Limits.

TEST_F(SquadLoansTest, AClubTakesAtMostFiveLoanees)
{
    // With i loanees already taken, i from 0 to 4, one more must still be allowed. The fifth loan
    // uses the last place.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(borrower->_squadController->CanLoan()) << i;
        // After the player come the borrower's part of the wage, the right to recall, the option
        // to buy and the month the loan ends. Month 0 stands for a loan that runs to the end of
        // the season.
        borrower->_squadController->Loan(&Sign(*lender), 2500, true, false, 0);
    }
    EXPECT_EQ(borrower->_squadController->GetAvailableLoanCount(), 0);
    EXPECT_FALSE(borrower->_squadController->CanLoan());
}

TEST_F(SquadLoansTest, OnlyAClubWithTwentyAvailablePlayersLoansOutItsSpareOnes)
{
    struct Case {
        size_t squad;
        SquadStatus status;
        bool expected;
    };
    // The size includes the player asked about: 19 is his own signing plus 18 more, one short of
    // the limit. The last two rows have players to spare and are refused for the status alone.
    const Case cases[] = {
        {19, SquadStatus::Prospects, false},
        {20, SquadStatus::Prospects, true},
        {20, SquadStatus::Surplus, true},
        {30, SquadStatus::FirstString, false},
        {30, SquadStatus::Reserves, false},
    };
    for (const Case& c : cases) {
        // A new club for each case keeps the squad sizes from adding up.
        Club& club = AddClub();
        Player& player = Sign(club, 60.0f, c.status);
        FillTo(club, c.squad);
        EXPECT_EQ(club._squadController->CanLoanOutPlayer(&player), c.expected)
            << c.squad << " players, status " << static_cast<int>(c.status);
    }
    // Another club's player, or a loanee here, is not this club's to lend.
    FillTo(*lender, 25);
    // Both squads are filled to 25 in this part, well over twenty, so a refusal can't come from
    // the size.
    Player& elsewhere = Sign(*borrower);
    EXPECT_FALSE(lender->_squadController->CanLoanOutPlayer(&elsewhere));
    Player& loanee = Sign(*lender);
    borrower->_squadController->Loan(&loanee, 2500, false, false, 0);
    FillTo(*borrower, 25);
    EXPECT_FALSE(borrower->_squadController->CanLoanOutPlayer(&loanee));
}

// ---- A loan and its return.

TEST_F(SquadLoansTest, TheBorrowersPartIsRoundedHalfToEvenToFifty)
{
    struct Case {
        int32_t portion;
        int32_t reduced;
    };
    // The part is counted in fifties: 1225 is 24.5 of them and goes to the even 24, giving 1200,
    // while 1275 is 25.5 and goes to 26, giving 1300. Rounding halves up would turn 1225 into
    // 1250. Nothing and the full wage are already multiples and stay.
    const Case cases[] = {{1225, 1200}, {1275, 1300}, {0, 0}, {5000, 5000}};
    for (const Case& c : cases) {
        Player& player = Sign(*lender);
        // The earlier cases' loans are still running, so the lender's sum keeps growing and just
        // the difference belongs to this case. The first one adds 5000 - 1200 = 3800.
        const int32_t before = LoaneeWages(*lender);
        borrower->_squadController->Loan(&player, c.portion, false, false, 0);
        EXPECT_EQ(player._wage(), c.reduced) << c.portion;
        EXPECT_EQ(LoaneeWages(*lender) - before, 5000 - c.reduced) << c.portion;
    }
}

TEST_F(SquadLoansTest, ALoanMovesThePlayerAndItsReturnRestoresBothWageFigures)
{
    Player& player = Sign(*lender);
    // Cleared beforehand, so the 3 found later must come from the loan.
    player._loanExpiryMonth = 0;
    borrower->_squadController->Loan(&player, 2000, true, true, 3);
    EXPECT_TRUE(player.IsOnLoan());
    EXPECT_EQ(player.GetClub(), borrower);
    // During a loan this field holds the full wage while the wage itself is cut to the borrower's
    // part. The return takes the full figure back from here.
    EXPECT_EQ(player._listedValue, 5000);
    EXPECT_EQ(player._loanExpiryMonth, 3);
    EXPECT_TRUE(player._canRecallFromLoan);
    EXPECT_TRUE(player._optionToBuy);
    EXPECT_TRUE(Holds(borrower->_squad._allPlayers, player));
    EXPECT_FALSE(Holds(lender->_squad._allPlayers, player));
    EXPECT_TRUE(lender->_squadController->IsLoanedOutFromThisClub(&player));
    EXPECT_EQ(LoaneeWages(*lender), 3000);

    // The borrower's part moves during the loan (a tier change at the season start): the return
    // still takes off exactly what the loan added.
    player._wage(4000);
    // The loan booked 3000. Working the amount out again from the present wage would take off 5000
    // - 4000 = 1000 and leave 2000 in the sum for good.
    lender->_squadController->RetrieveLoan(&player, false);
    EXPECT_EQ(LoaneeWages(*lender), 0);
    EXPECT_EQ(player._wage(), 5000);
    EXPECT_FALSE(player.IsOnLoan());
    EXPECT_EQ(player.GetClub(), lender);
    EXPECT_TRUE(Holds(lender->_squad._allPlayers, player));
    EXPECT_FALSE(Holds(borrower->_squad._allPlayers, player));
    EXPECT_FALSE(lender->_squadController->IsLoanedOutFromThisClub(&player));
}

TEST_F(SquadLoansTest, AReturnAfterTheBorrowersPartGrewLeavesNoNegativeSum)
{
    Club& other = AddClub();
    Player& first = Sign(*lender);
    Player& second = Sign(*lender);
    borrower->_squadController->Loan(&first, 4000, false, false, 0);
    // A second borrower shows that one call on the lender brings players back from different
    // clubs.
    other._squadController->Loan(&second, 1000, false, false, 0);
    ASSERT_EQ(LoaneeWages(*lender), 1000 + 4000);
    // This puts the borrower's part above the full wage. A fresh calculation would give 5000 -
    // 9000 = -4000, and taking that off would raise the lender's sum instead of clearing it.
    first._wage(9000);
    lender->_squadController->RetrieveLoans(true);
    EXPECT_EQ(LoaneeWages(*lender), 0);
    EXPECT_EQ(first._wage(), 5000);
    EXPECT_EQ(second._wage(), 5000);
}

TEST_F(SquadLoansTest, AReloadedLoanIsBookedAgainAndItsReturnClearsIt)
{
    // The state of a running loan is set by hand: the player is in the borrower's squad with the
    // cut wage and the full one beside it, but the lender has booked nothing yet.
    Player& player = Sign(*borrower);
    player._listedValue = 5000;
    player._wage(2000);
    player._transferState = Player::kOnLoan;
    // The lender's controller books 5000 - 2000 again and lists the player as lent out. The return
    // depends on both entries.
    lender->_squadController->ReregisterLoan(&player);
    EXPECT_EQ(LoaneeWages(*lender), 3000);
    EXPECT_TRUE(lender->_squadController->IsLoanedOutFromThisClub(&player));
    lender->_squadController->RetrieveLoan(&player, false);
    EXPECT_EQ(LoaneeWages(*lender), 0);
    EXPECT_EQ(player._wage(), 5000);
}

TEST_F(SquadLoansTest, AReloadedLoanWithoutItsLenderEndsWhereThePlayerIs)
{
    // Covers a lender id with no club behind it and a loan that names the borrower itself as the
    // lender. Both must end as ordinary squad membership.
    for (const int32_t lenderID : {999, static_cast<int32_t>(borrower->_clubID)}) {
        SCOPED_TRACE(lenderID);
        Player& player = Sign(*borrower);
        player._transferState = Player::kOnLoan;
        player._lastClubID = lenderID;
        borrower->_squadController->ReregisterLoans();
        EXPECT_FALSE(player.IsOnLoan());
        EXPECT_TRUE(Holds(borrower->_squad._allPlayers, player));
        // Matters most when the lender id is the borrower's own: the club must not book its own
        // player as lent out.
        EXPECT_TRUE(borrower->_squad._loanedOut.empty());
        EXPECT_EQ(LoaneeWages(*borrower), 0);
    }
}

TEST_F(SquadLoansTest, LoansEndingThisMonthReturnMonthlyAndSeasonLongOnesWithTheSeason)
{
    struct Loanee {
        int8_t month;
        bool backInMarch;
        bool backAtSeasonEnd;
    };
    // Read against a current month of March. The monthly call returns just month 3; the season-end
    // call also returns months 0 and 6, yet leaves the loan to month 4 running.
    const Loanee loanees[] = {{0, false, true}, {6, false, true}, {3, true, true}, {4, false, false}};
    for (const bool endOfSeason : {false, true}) {
        SCOPED_TRACE(endOfSeason);
        // New clubs for each pass, because the loans left over from the monthly pass would spoil
        // the count of the second.
        Club& from = AddClub();
        Club& to = AddClub();
        std::vector<Player*> players;
        for (const Loanee& l : loanees) {
            Player& player = Sign(from);
            to._squadController->Loan(&player, 2500, false, false, l.month);
            players.push_back(&player);
        }
        from._squadController->RetrieveLoans(endOfSeason);
        for (size_t i = 0; i < players.size(); ++i)
            EXPECT_EQ(players[i]->GetClub() == &from, endOfSeason ? loanees[i].backAtSeasonEnd : loanees[i].backInMarch)
                << "loan to month " << static_cast<int>(loanees[i].month);
        // Returned players must leave the lender's list as well: three of four loans remain after
        // the monthly call, one after the season's end.
        EXPECT_EQ(from._squad._loanedOut.size(), static_cast<size_t>(endOfSeason ? 1 : 3));
    }
}

// ---- Recalls.

TEST_F(SquadLoansTest, AShortSquadRecallsItsBestRecallableLoaneesUpToEighteen)
{
    FillTo(*lender, 16);
    Player& best = Sign(*lender, 75.0f);
    Player& second = Sign(*lender, 70.0f);
    Player& third = Sign(*lender, 65.0f);
    // The highest rated of the four, but lent without a right to recall, so he must be passed
    // over.
    Player& locked = Sign(*lender, 80.0f);
    // The loans are made out of rating order, so recalling them in list order would bring back the
    // wrong players.
    borrower->_squadController->Loan(&third, 2500, true, false, 0);
    borrower->_squadController->Loan(&best, 2500, true, false, 0);
    borrower->_squadController->Loan(&locked, 2500, false, false, 0);
    borrower->_squadController->Loan(&second, 2500, true, false, 0);
    ASSERT_EQ(lender->_squadController->GetAvailablePlayerCount(), 16);
    // Sixteen available leaves two places up to eighteen, filled by the 75 and the 70. The 65
    // could be recalled too but is no longer needed.
    lender->_squadController->CheckSquadSizeAndRecallLoanPlayersIfLess18();
    EXPECT_EQ(best.GetClub(), lender);
    EXPECT_EQ(second.GetClub(), lender);
    EXPECT_EQ(third.GetClub(), borrower);
    EXPECT_EQ(locked.GetClub(), borrower);
    // Eighteen available now: nothing more.
    lender->_squadController->CheckSquadSizeAndRecallLoanPlayersIfLess18();
    EXPECT_EQ(third.GetClub(), borrower);
}

TEST_F(SquadLoansTest, OnlyALoaneeOutForMoreThanSixWeeksIsRecalled)
{
    // Six weeks are 42 days, so the pair stands on either side of the limit and exactly 42 is not
    // enough.
    for (const int days : {43, 42}) {
        Player& player = Sign(*lender);
        // There is no right to recall here: a long injury brings the player back without one.
        borrower->_squadController->Loan(&player, 2500, false, false, 0);
        player._injuryIndex = 0;
        // Worked backwards from a fitness of 60, at which recovery is complete: the daily gain
        // times the days is taken off. The assertion after it makes sure the estimate really gives
        // that number before the recall is judged.
        player._fitness = 60.0f - static_cast<float>(days) * player.GetDailyFitnessIncrease();
        ASSERT_EQ(player.GetEstimatedDaysLeftUntilRecovery(), days);
        lender->_squadController->CheckLoanedPlayersForLongInjuries();
        EXPECT_EQ(player.GetClub() == lender, days == 43) << days;
    }
}

// ---- What the user hears.

TEST_F(SquadLoansTest, LoansBetweenComputerClubsSendNoMail)
{
    Player& player = Sign(*lender);
    borrower->_squadController->Loan(&player, 2500, true, true, 0);
    lender->_squadController->RetrieveLoans(true);
    EXPECT_TRUE(Mails().empty());
}

TEST_F(SquadLoansTest, TheUsersLoaneeComesWithTheBoardsMailAndLeavesWithAnotherOne)
{
    MakeMine(*borrower);
    Player& player = Sign(*lender);
    borrower->_squadController->Loan(&player, 2500, false, false, 0);
    ASSERT_EQ(Mails().size(), 1u);
    EXPECT_EQ(Mails()[0].mailType, static_cast<int32_t>(MailType::LoanOfferClubAccept));
    EXPECT_EQ(Mails()[0].clubID, lender->_clubID);
    EXPECT_EQ(Mails()[0].playerID, player._pID);
    // Both places that hold messages are cleared, so the next count contains just what the return
    // sends.
    ui.served.clear();
    EmptyMessageQueues();
    lender->_squadController->RetrieveLoans(true);
    ASSERT_EQ(Mails().size(), 1u);
    EXPECT_EQ(Mails()[0].mailType, static_cast<int32_t>(MailType::LoanExpired));
    EXPECT_EQ(Mails()[0].expiry, 3);
}

TEST_F(SquadLoansTest, TheUsersLoaneeAnswersTheClubsSearchForHisPosition)
{
    MakeMine(*borrower);
    // A search for a centre back with a full back as backup.
    const auto search = std::make_shared<PlayerSearchRequest>();
    search->_position = PlayingPosition::CB;
    search->_backupPosition = PlayingPosition::FB;
    search->_requestee = borrower;
    // The search is entered with the club and with the market, and an answer has to reach both
    // places.
    borrower->_squadController->SetActiveSearch(search);
    TransferMarket::AddSearchRequest(search);
    Player& fullBack = Sign(*lender);
    fullBack._position = PlayingPosition::FB;
    // A full back meets just the backup wish. The search stays open and its backup becomes the
    // main position, so from here on it asks for a centre back alone.
    borrower->_squadController->Loan(&fullBack, 2500, false, false, 0);
    EXPECT_EQ(borrower->_squadController->GetActiveSearch(), search);
    EXPECT_EQ(search->_backupPosition, PlayingPosition::CB);
    EXPECT_EQ(TransferMarket::s_searchRequests[PlayingPosition::CB].size(), 1u) << "the search goes on";
    Player& centreBack = Sign(*lender);
    centreBack._position = PlayingPosition::CB;
    // The main position is now filled, which ends the search at the club and in the market
    // together.
    borrower->_squadController->Loan(&centreBack, 2500, false, false, 0);
    EXPECT_EQ(borrower->_squadController->GetActiveSearch(), nullptr);
    EXPECT_TRUE(TransferMarket::s_searchRequests[PlayingPosition::CB].empty()) << "withdrawn from the market";
}

TEST_F(SquadLoansTest, TheOptionToBuyWaitsForTheNextWindow)
{
    struct Case {
        host::Date date;
        MailType type;
        int32_t delay;
    };
    // The delay is the number of days to the first day of the next window: 31 May to 1 July is 31,
    // and 31 October to 1 January is 30 + 31 + 1 = 62.
    const Case cases[] = {
        {host::Date(2022, 5, 31), MailType::LoanToBuyOutOfContract, 31}, // the summer window, from the agent
        {host::Date(2022, 10, 31), MailType::LoanToBuy, 62},             // the winter window, from the lender
        {host::Date(2022, 1, 31), MailType::LoanToBuy, 0},               // a window is open
    };
    Staff& manager = AddStaff(*lender, StaffType::Manager, 70);
    manager._name = "Lender Boss";
    MakeMine(*borrower);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.ToString());
        ui.served.clear();
        EmptyMessageQueues();
        DateManager::SetDate(c.date);
        Player& player = Sign(*lender);
        // The loan ends in the month of the case's own date, so the monthly return below picks it
        // up at once.
        borrower->_squadController->Loan(&player, 2500, false, true, c.date.Month());
        // The loan itself has already sent a mail to the user's club, which must not be counted
        // with those of the return.
        ui.served.clear();
        EmptyMessageQueues();
        lender->_squadController->RetrieveLoans(false);
        const auto mails = Mails();
        // The order counts: the end of the loan is reported first and the offer to buy follows.
        ASSERT_EQ(mails.size(), 2u);
        EXPECT_EQ(mails[0].mailType, static_cast<int32_t>(MailType::LoanExpired));
        EXPECT_EQ(mails[1].mailType, static_cast<int32_t>(c.type));
        EXPECT_EQ(mails[1].delay, c.delay);
        EXPECT_EQ(mails[1].sender, c.type == MailType::LoanToBuy ? std::string("Lender Boss")
                                                                  : Utils::GetAgentName(player._preferredPlaystyle, false));
    }
}

TEST_F(SquadLoansTest, TheUsersShortSquadHearsItsManagerAnnounceTheRecall)
{
    MakeMine(*lender);
    AddStaff(*lender, StaffType::Manager, 70);
    FillTo(*lender, 17);
    // Seventeen others and this player make eighteen, so lending him leaves the squad one short
    // and he is the one to recall.
    Player& player = Sign(*lender);
    borrower->_squadController->Loan(&player, 2500, true, false, 0);
    lender->_squadController->CheckSquadSizeAndRecallLoanPlayersIfLess18();
    EXPECT_EQ(player.GetClub(), lender);
    // The checks sit inside a filtered loop, which would pass unnoticed if no such ticker were
    // queued. The flag catches that.
    bool announced = false;
    for (const QueuedTicker& request : QueuedTickers())
        if (const auto* ticker = &request;
            ticker && ticker->panelType == static_cast<int32_t>(TickerTapePanelType::RetrieveLoan)) {
            announced = true;
            EXPECT_EQ(ticker->param1, player._pID);
            EXPECT_EQ(ticker->param2, borrower->_clubID);
        }
    EXPECT_TRUE(announced);
}

} // namespace
