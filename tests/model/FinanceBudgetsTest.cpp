/*
 * Checks how a club's wage and transfer budgets are set for a season and how they change
 * afterwards through moves, requests, investments and the board. Budgets are stored for the whole
 * year, with later wage changes kept apart and added to form the total, while many rules work in
 * weeks: a yearly sum is divided by 52, and a weekly amount is multiplied by the weeks left. The
 * date therefore decides both the amounts and whether a request is open. Request counters live in
 * the user's message data, and answers are read back from the posted mails.
 */
#include "ClubTestWorld.h"

#include "host/core/GameObject.h"
#include "model/MailType.h"
#include "model/Player.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

namespace {

// Starts each test with health 3 and a fixed date, because budgets depend on both. The tests
// overwrite single fields afterwards, so each one shows the inputs its figures rest on.
class FinanceBudgetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        finance.Initialise(&club);
        finance._financialHealth = 3;
        // 8 March: the requests are open, 13 weeks to the season's end.
        DateManager::SetDate(host::Date(2023, 3, 8));
    }
    // Game objects live outside the fixture and would otherwise be carried into the next test.
    void TearDown() override { host::GameObject::DestroyAll(); }

    // Adds a club in the same country, with its finances bound and the same middling health, so
    // that clubs differ only in tier and fanbase. The store owns it.
    Club& AddPeer(int16_t id, int tier, int32_t fanbase)
    {
        Club* other = world.store.world.AddClub(std::make_unique<Club>());
        other->_clubID = id;
        other->_countryID = Country::England;
        other->_tier = static_cast<int8_t>(tier);
        other->_fanbase = fanbase;
        other->_boardStyle = 3;
        other->GetFinanceController().Initialise(other);
        other->GetFinanceController()._financialHealth = 3;
        return *other;
    }

    std::vector<PostedMail> Mails() { return PostedMails(); }

    ClubWorld world;
    Club& club = *world.club;
    FinanceController& finance = club.GetFinanceController();
};

TEST_F(FinanceBudgetsTest, TheWageBudgetOfATopClub)
{
    club._tier = 1;
    const float win = finance.GetExpectationsModifier(static_cast<int>(ExpectedFinish::Win));
    ASSERT_FLOAT_EQ(win, 1.2f);
    // 34,320,000 is 52 x 660,000: the yearly budget comes from a whole weekly amount.
    EXPECT_EQ(finance.GetWageBudget(win), 34320000);

    // The user's club in any-club mode expects less of itself, once the career runs.
    world.ManagedByUser();
    world.user().playingAnyClubMode = true;
    // The mode alone changes nothing; the lower modifier of 1.0 applies only after StartCareer, as
    // the next two lines show.
    EXPECT_FLOAT_EQ(finance.GetExpectationsModifier(static_cast<int>(ExpectedFinish::Win)), 1.2f);
    StartCareer(world.user(), &club);
    EXPECT_FLOAT_EQ(finance.GetExpectationsModifier(static_cast<int>(ExpectedFinish::Win)), 1.0f);
}

TEST_F(FinanceBudgetsTest, TelevisionMoneyComesFromThePeersAndOnePassMatchesEachClubAlone)
{
    Club& peer = AddPeer(8, 2, 400000);
    AddPeer(9, 1, 3000000);  // another tier: not a peer
    Club& outside = AddPeer(10, 9, 50000);  // outside England's seven leagues: the bottom league's peers
    AddPeer(11, 7, 200000);
    // The club itself is among its peers: 1,000,000 + 400,000 = 1,400,000 fans in tier 2, while
    // the 3,000,000 in tier 1 stay out.
    EXPECT_FLOAT_EQ(finance.GetTVMoney(), 0.18f * 1400000.0f);
    // Tier 9 is treated as tier 7, whose only club here has 200,000 fans. The club's own 50,000 do
    // not count.
    EXPECT_FLOAT_EQ(outside.GetFinanceController().GetTVMoney(), 0.1f * 200000.0f);

    finance._balance = 40000000;  // above 2.5 x the threshold: funds from the balance
    // Keeps the results of the single calculations, because the common pass below overwrites the
    // same fields. Equal pairs also show that a repeated calculation does not build on the budgets
    // of the one before.
    std::vector<std::pair<int32_t, int32_t>> alone;
    for (Club* c : {&club, &peer, &outside}) {
        c->GetFinanceController().CalculateBudgets();
        alone.emplace_back(c->GetFinanceController()._wageBudget, c->GetFinanceController()._transferBudget);
    }
    std::vector<Club*> all;
    for (const auto& c : World::Clubs()) all.push_back(c.get());
    FinanceController::CalculateAllBudgets(all);
    EXPECT_EQ(alone[0], std::make_pair(finance._wageBudget, finance._transferBudget));
    EXPECT_EQ(alone[1], std::make_pair(peer.GetFinanceController()._wageBudget, peer.GetFinanceController()._transferBudget));
    EXPECT_EQ(alone[2],
              std::make_pair(outside.GetFinanceController()._wageBudget, outside.GetFinanceController()._transferBudget));
    // Without a remainder the weekly budget can be shown and multiplied back without losing money
    // to rounding.
    EXPECT_EQ(finance._wageBudget % 52, 0);
    EXPECT_GT(finance._additionalBudgetFromFunds, 0);
    // The starting transfer budget is remembered, as later cuts by a new board are measured
    // against it.
    EXPECT_EQ(finance._initialTransferBudget, finance._transferBudget);
}

TEST_F(FinanceBudgetsTest, TheNewSeasonRollsTheBooksAndWindsDownTheParachute)
{
    finance._supplementaryMoney = 15000000.0f;
    finance._netGateIncome = 800000;
    finance._netWageCosts = 300000;
    finance._twTVIncome = 5000;
    finance._lwWageFines = 700;
    finance._netWageChanges = 90000;
    // Moves the season's totals into last year's figures and clears them: 800,000 gate income less
    // 300,000 wages gives last year's net of 500,000. The weekly fields are left alone, since
    // their week is not closed yet.
    finance.CalculateBudgets();
    EXPECT_FLOAT_EQ(finance._supplementaryMoney, 3000000.0f);
    EXPECT_EQ(finance._lastYearsGateReceipts, 800000);
    EXPECT_EQ(finance._lastYearsNet, 500000);
    EXPECT_EQ(finance._netGateIncome, 0);
    EXPECT_EQ(finance._netWageCosts, 0);
    EXPECT_EQ(finance._netWageChanges, 0);
    EXPECT_EQ(finance._twTVIncome, 5000) << "this week's television money is still to come";
    EXPECT_EQ(finance._lwWageFines, 700);
    finance.CalculateBudgets();
    // The extra money falls from 15,000,000 to 3,000,000 with the first new season and is gone
    // with the second.
    EXPECT_FLOAT_EQ(finance._supplementaryMoney, 0.0f);
}

TEST_F(FinanceBudgetsTest, MovesBetweenTheBudgetsStayWithinTheFunds)
{
    finance._transferBudget = 1000000;
    finance._wageBudget = 5200000;
    // Nothing has been spent, so the whole 1,000,000 is free to move.
    const int32_t remaining = finance.GetRemainingTransferBudget(true);
    ASSERT_EQ(remaining, 1000000);
    // The same amount goes through below with the flag set; without it the move is refused and
    // must leave both budgets as they were.
    EXPECT_FALSE(finance.TransferToWageBudget(remaining, false));
    // A negative amount would move money in the opposite direction past that direction's own
    // check.
    EXPECT_FALSE(finance.TransferToWageBudget(-5, true));
    EXPECT_EQ(finance._transferBudget, 1000000);
    EXPECT_EQ(finance._netWageChanges, 0);
    EXPECT_TRUE(finance.TransferToWageBudget(remaining, true));
    EXPECT_EQ(finance._transferBudget, 0);
    // The move is held in the wage changes: 5,200,000 + 1,000,000. The base wage budget stays as
    // it was set.
    EXPECT_EQ(finance.GetTotalWageBudget(), 6200000);

    // One more than the total, so this tests the exact upper limit; with no players there is no
    // wage bill to hold money back.
    EXPECT_FALSE(finance.WageToTransferBudget(6200001));
    EXPECT_FALSE(finance.WageToTransferBudget(-1));
    EXPECT_TRUE(finance.WageToTransferBudget(200000));
    EXPECT_EQ(finance._transferBudget, 200000);
    EXPECT_EQ(finance.GetTotalWageBudget(), 6000000);
}

TEST_F(FinanceBudgetsTest, WageBudgetRequests)
{
    world.ManagedByUser();
    ASSERT_EQ(DateManager::GetWeeksUntilEndOfSeason(), 13);
    finance._wageBudget = 509600;       // 9,800 a week
    finance._transferBudget = 2600000;  // 0.5 x 2,600,000 / 13 a week is above the cap of 12 %: 1,176
    UserMessageData& data = world.user().userMessageData;
    int32_t wage = 0, transfer = 0;
    ASSERT_TRUE(finance.GetNewBudgetsIfWageIncreaseRequestAccepted(wage, transfer));
    // 1,176 x 13 = 15,288, rounded 15,000; (509,600 + 15,000) / 52 = 10,088, rounded 10,000 a week.
    EXPECT_EQ(wage, 520000);
    // The offer takes off the rounded 15,000, before the weekly wage is rounded down to 10,000.
    EXPECT_EQ(transfer, 2600000 - 15000);

    finance.AcceptWageBudgetIncreaseRequest();
    EXPECT_EQ(finance.GetTotalWageBudget(), 520000);
    // Accepting works from the final budgets instead: 520,000 - 509,600 = 10,400. The transfer
    // budget thus ends 4,600 higher than in the offer.
    EXPECT_EQ(finance._transferBudget, 2600000 - 10400) << "the wage budget's growth comes off the transfer budget";
    EXPECT_EQ(data.NumberWageBudgetRequests, 1);

    // The fourth request: false and nothing changed.
    data.NumberWageBudgetRequests = 3;
    EXPECT_FALSE(finance.GetNewBudgetsIfWageIncreaseRequestAccepted(wage, transfer));
    EXPECT_EQ(wage, 520000);
    // A refused request still fills both outputs, with the current budgets: the 2,585,000 from the
    // first offer has become 2,589,600.
    EXPECT_EQ(transfer, 2589600);

    // No weeks left: not affordable, and no division by 0.
    data.NumberWageBudgetRequests = 0;
    // The request counter is back at 0, so the refusal can only come from the date. The weeks left
    // are a divisor in the weekly amount.
    DateManager::SetDate(DateManager::GetEndOfSeasonDate());
    ASSERT_EQ(DateManager::GetWeeksUntilEndOfSeason(), 0);
    EXPECT_FALSE(finance.CanAffordWageBudgetIncrease());
}

TEST_F(FinanceBudgetsTest, AClosedRequestWindowRefusesOrOffersAnEmergency)
{
    world.ManagedByUser();
    finance._wageBudget = 5200000;
    finance._transferBudget = 2600000;
    // After the request window has closed, so only a squad too thin to play can still get an
    // offer.
    DateManager::SetDate(host::Date(2023, 4, 10));
    // Nineteen fit players: no emergency.
    std::vector<Player*> fit;
    for (int i = 0; i < 19; ++i) fit.push_back(world.store.world.AddPlayer(std::make_unique<Player>()));
    club._squad._allPlayers = fit;
    finance.RequestWageBudgetIncrease();
    auto mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].mailType, static_cast<int32_t>(MailType::BudgetIncreaseRequestRefused));

    // One player left: a thin squad.
    auto player = std::make_unique<Player>();
    player->_wage(20000);
    // Replaces the list rather than adding to it; the nineteen others remain owned by the store
    // but no longer belong to the squad.
    club._squad._allPlayers = {world.store.world.AddPlayer(std::move(player))};
    finance.RequestWageBudgetIncrease();
    mails = Mails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[1].mailType, static_cast<int32_t>(MailType::WageBudgetIncreaseRequest));
    EXPECT_EQ(mails[1].value2, 30000);
    // The weekly wage after the offer: 5,230,000 / 52, cut to 100,576.
    EXPECT_EQ(mails[1].value1, (5200000 + 30000) / 52);
    EXPECT_EQ(mails[1].value3, 1);
    EXPECT_EQ(world.user().userMessageData.BudgetChangedRequested, 4);
}

TEST_F(FinanceBudgetsTest, AnotherClubsInvestmentBooksTheFundsAndCountsNothing)
{
    Club& mine = AddPeer(8, 2, 600000);
    // Makes the new club the user's, which turns the fixture's own club into a computer club for
    // the first half of the test.
    World::SetMyClub(&mine);
    club._tier = 2;  // base investment max(4 x 2 x 1,000,000, 500,000) = 8,000,000
    ASSERT_EQ(finance.GetBaseInvestment(), 8000000);
    // Taken before the first investment: the cap depends on how many investments the user's club
    // has had, and another club's must not raise it.
    const float capBefore = mine.GetFinanceController().GetWageCapMultiplier();

    finance.ClubInvestment(FinanceController::InvestmentType::Billionaire);
    // Twice the base investment of 8,000,000. The transfer budget can be spent at once, while the
    // cash waits in this week's income.
    EXPECT_EQ(finance._twOtherIncome, 16000000);
    EXPECT_EQ(finance._transferBudget, 16000000);
    EXPECT_EQ(finance._balance, 0) << "the funds arrive with the weekly close";
    EXPECT_EQ(club._fanbase, 1000000);
    EXPECT_EQ(world.user().userMessageData.BillionaireInvestmentsThisSeason, 0);
    EXPECT_FLOAT_EQ(mine.GetFinanceController().GetWageCapMultiplier(), capBefore);
    EXPECT_TRUE(QueuedTickers().empty());
    // Read between the two investments, so the rise checked at the end belongs to the user's club
    // alone.
    const float boardBefore = world.user().userMoraleData.BoardConfidenceInYou();

    // At the user's club: counted, told, and the fans grow by 5 %.
    FinanceController& own = mine.GetFinanceController();
    own.ClubInvestment(FinanceController::InvestmentType::Billionaire);
    EXPECT_EQ(world.user().userMessageData.BillionaireInvestmentsThisSeason, 1);
    EXPECT_GT(mine._fanbase, 600000);
    EXPECT_FLOAT_EQ(own.GetWageCapMultiplier(), capBefore + 0.15f);
    const auto tickers = QueuedTickers();
    ASSERT_EQ(tickers.size(), 1u);
    EXPECT_EQ(tickers[0].param1, own.GetInvestmentForType(FinanceController::InvestmentType::Billionaire));
    // The percentage points added to the wage cap, matching the 0.15 checked above.
    EXPECT_EQ(tickers[0].param2, 15);
    EXPECT_GT(world.user().userMoraleData.BoardConfidenceInYou(), boardBefore) << "the board hears of the money";
    EXPECT_EQ(own.GetWageCapMultiplierText(), "40%");
}

TEST_F(FinanceBudgetsTest, ConfidenceStaysWithinItsBounds)
{
    const struct {
        int32_t balance;
        int32_t net;
        int health;
    } cases[] = {
        {999999999, 999999999, 1}, {-999999999, -999999999, 5}, {0, 0, 3}, {999999999, -999999999, 5},
    };
    for (const auto& c : cases) {
        finance._balance = c.balance;
        finance._netOtherIncome = c.net;
        finance._financialHealth = static_cast<int8_t>(c.health);
        finance._wageBudget = c.balance;
        const int confidence = finance.GetFinancialConfidence();
        EXPECT_GE(confidence, 5) << c.balance;
        EXPECT_LE(confidence, 99) << c.balance;
    }
}

TEST_F(FinanceBudgetsTest, TheBoardMovesAnOverspendBetweenTheBudgets)
{
    finance._wageBudget = 5200000;  // 100,000 a week, 13 weeks left
    finance._transferBudget = 3000000;
    auto player = std::make_unique<Player>();
    player->_wage(120000);
    club._squad._allPlayers.push_back(world.store.world.AddPlayer(std::move(player)));
    ASSERT_TRUE(finance.ForceWageBudgetIncreaseWhenOverBudget());
    // The bill is 20,000 a week over the budget: 20,000 x 13 weeks = 260,000 moves from transfers
    // to wages.
    EXPECT_EQ(finance._transferBudget, 3000000 - 260000);
    EXPECT_EQ(finance._netWageChanges, 260000);
    EXPECT_FALSE(finance.ForceTransferBudgetIncreaseWhenOverBudget()) << "no transfer overspend";

    finance.ClampBudgetsToCurrentSpending();
    // Clamping leaves nothing to spend but does not cut below what has been spent, so the
    // remainder is exactly 0.
    EXPECT_EQ(finance.GetRemainingTransferBudget(true), 0);
}

} // namespace

namespace {

// A new board takes back a fifth of the free wage budget (or what the bill leaves), the threshold
// as development money, and half the initial transfer budget or what is not spent yet.
TEST_F(FinanceBudgetsTest, ANewBoardsReductionOfTheBudgets)
{
    // Threshold 5,000,000; 100,000 a week of wage budget; 13 weeks left; initial transfer budget 20,000,000.
    const struct {
        const char* what;
        // The bill counts for the 13 weeks left: 350,000 x 13 = 4,550,000 leaves 650,000 of the
        // 5,200,000, less than a fifth (1,040,000), so only that goes. 500,000 x 13 = 6,500,000
        // leaves nothing.
        int32_t weeklyBill;
        int32_t transferBudget;
        int32_t wageChanges;
        // The 5,000,000 of development money counts as spent. From 8,000,000 only 3,000,000 is
        // unspent, less than half of 20,000,000, so 5,000,000 remains; a budget of 3,000,000 is
        // raised to 5,000,000 to cover it.
        int32_t newTransferBudget;
    } cases[] = {
        {"room on both: a fifth and a half go", 0, 20000000, -1040000, 10000000},
        {"the bill needs more than four fifths: the free wages shrink to it", 350000, 20000000, -650000, 10000000},
        {"the bill needs more than is free: wages untouched", 500000, 20000000, 0, 10000000},
        {"little left to spend: down to what is spent", 0, 8000000, -1040000, 5000000},
        {"overspent: the overspend is covered", 0, 3000000, -1040000, 5000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        club._squad._allPlayers.clear();
        if (c.weeklyBill > 0) {
            auto player = std::make_unique<Player>();
            player->_wage(c.weeklyBill);
            club._squad._allPlayers.push_back(world.store.world.AddPlayer(std::move(player)));
        }
        finance._wageBudget = 5200000;
        finance._netWageChanges = 0;
        // Wages already paid would lower the free budget, so they are cleared to keep all
        // 5,200,000 free in each case.
        finance._netWageCosts = 0;
        finance._twDevCosts = 0;
        finance._transferBudget = c.transferBudget;
        finance._initialTransferBudget = 20000000;
        EXPECT_EQ(finance.NewBoardInvestmentReduction(), 5000000);
        EXPECT_EQ(finance._twDevCosts, 5000000);
        EXPECT_EQ(finance._netWageChanges, c.wageChanges);
        EXPECT_EQ(finance._transferBudget, c.newTransferBudget);
    }
}

TEST_F(FinanceBudgetsTest, AllBudgetsRequestsOfferRefuseAndMoveTheTarget)
{
    world.ManagedByUser();
    finance._wageBudget = 5200000;
    finance._transferBudget = 3000000;
    club._expectedRank = 12;
    ASSERT_TRUE(finance.CanIncreaseBudgets());
    const UserMessageData& data = world.user().userMessageData;

    int32_t wage = 0, transfer = 0;
    // Reads the offer without requesting it, so the mail and the later acceptance can both be held
    // against the same figures.
    finance.GetNewBudgetsIfIncreaseAccepted(wage, transfer);
    finance.RequestAllBudgetsIncrease();
    auto mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].mailType, static_cast<int32_t>(MailType::AllBudgetsIncreaseRequest));
    EXPECT_EQ(mails[0].actionFlag, 0);
    // The mail tells the wage budget by the week, although the budgets are stored by the year.
    EXPECT_EQ(mails[0].value1, wage / 52);
    EXPECT_EQ(mails[0].value2, transfer);
    EXPECT_EQ(mails[0].value3, static_cast<int32_t>(club.GetNextHighestExpectedFinish()));
    EXPECT_EQ(data.BudgetChangedRequested, 3);
    EXPECT_EQ(data.BudgetChangedPreviously, 1);

    // A second request in the season, and any in the closed window, are refused.
    finance.RequestAllBudgetsIncrease();
    // Clears the mark of the first request, so that the third one is refused because of the date
    // alone.
    world.user().userMessageData.BudgetChangedRequested = 0;
    DateManager::SetDate(host::Date(2023, 6, 7));
    finance.RequestAllBudgetsIncrease();
    mails = Mails();
    ASSERT_EQ(mails.size(), 3u);
    EXPECT_EQ(mails[1].mailType, static_cast<int32_t>(MailType::BudgetIncreaseRequestRefused));
    EXPECT_EQ(mails[2].mailType, static_cast<int32_t>(MailType::BudgetIncreaseRequestRefused));

    // Accepted: the offered budgets, and the board expects a higher finish.
    const int higher = club.GetNextHighestExpectedRank();
    finance.AcceptAllBudgetIncreaseRequest();
    // The offer still holds although the date has moved to June: accepting arrives at the figures
    // worked out in March.
    EXPECT_EQ(finance._wageBudget, wage);
    EXPECT_EQ(finance._transferBudget, transfer);
    EXPECT_EQ(club._expectedRank, higher);

    // Lowered targets: smaller budgets and a lower expected finish.
    int32_t lowerWage = 0, lowerTransfer = 0;
    // Starts from the raised budgets, not from those at the beginning of the test, which is why
    // the lowered wage is compared with the accepted one.
    finance.GetNewBudgetsIfTargetsLowered(lowerWage, lowerTransfer);
    const int lower = club.GetNextLowestExpectedRank();
    finance.AcceptAllBudgetDecreaseRequest();
    EXPECT_EQ(finance._wageBudget, lowerWage);
    EXPECT_EQ(finance._transferBudget, lowerTransfer);
    EXPECT_EQ(club._expectedRank, lower);
    EXPECT_LT(lowerWage, wage);
}

} // namespace
