/*
 * Checks a club's money rules by writing straight into its finance controller's fields, running
 * one operation and comparing the resulting books, balance and mails. Income and costs are first
 * booked in this week's fields (_tw), the weekly close turns them into last week's figures (_lw)
 * and adds them to the season totals (_net), and the balance moves by the week's net. Tax,
 * dividends and end-of-season costs act on the balance directly. Who the user's club is, the mail
 * queues and the random state are shared, so tests that loop over cases reset what they depend on.
 */
#include "ClubTestWorld.h"

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Achievement.h"
#include "model/MailType.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Gives each test a fresh club with its finances bound and no agent for the user. The club belongs
// to no user until a test calls ManagedByUser or SetMyClub, which is how the tests tell a computer
// club's rules from the user's.
class FinanceBooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The controller needs its club before anything else, since the threshold and ticket
        // prices are worked out from the club's fanbase and tier.
        finance.Initialise(&club);
        world.user().currentAgent = -1;
    }

    // A second club of the store, with its finances bound.
    Club& OtherClub(int16_t id, int32_t fanbase)
    {
        // The store takes ownership; the raw pointer and the returned reference stay usable only
        // as long as the world holds the club.
        Club* other = world.store.world.AddClub(std::make_unique<Club>());
        other->_clubID = id;
        other->_countryID = Country::England;
        other->_tier = 2;
        other->_fanbase = fanbase;
        other->_stadiumLevel = 12;
        other->GetFinanceController().Initialise(other);
        return *other;
    }

    // Adds a player with the given weekly wage to the squad, so that the wage bill is exactly
    // known. The store owns the player and the squad only lists the pointer.
    Player& SignPlayer(int32_t wage)
    {
        auto player = std::make_unique<Player>();
        player->_wage(wage);
        Player* held = world.store.world.AddPlayer(std::move(player));
        club._squad._allPlayers.push_back(held);
        return *held;
    }

    std::vector<PostedMail> Mails() { return PostedMails(); }

    // Must stay declared before the two references below: members are initialised in this order,
    // and both references reach into the world.
    ClubWorld world;
    Club& club = *world.club;
    FinanceController& finance = club.GetFinanceController();
};

TEST_F(FinanceBooksTest, HealthBandsAreContiguousAtTheirEdges)
{
    // Tier 2, fanbase 1,000,000: threshold 5,000,000.
    ASSERT_EQ(finance.GetThreshold(), 5000000);
    const int64_t t = 5000000;
    // A balance exactly on an edge falls into the worse band: 15,000,000 is health 2 and
    // 15,000,001 is health 1, while -7,500,000 is already health 4. The pairs one unit apart show
    // that no balance falls between two bands.
    const struct {
        int64_t balance;
        int health;
    } cases[] = {
        {3 * t + 1, 1}, {3 * t, 2}, {3 * t / 2 + 1, 2}, {3 * t / 2, 3}, {0, 3},
        {-3 * t / 2 + 1, 3}, {-3 * t / 2, 4}, {-3 * t + 1, 4}, {-3 * t, 5}, {-999999999, 5},
    };
    for (const auto& c : cases) {
        finance._balance = static_cast<int32_t>(c.balance);
        EXPECT_EQ(finance.GetCurrentFinancialHealth(), c.health) << c.balance;
    }
    // An odd threshold: the 1.5 t edges are not whole numbers.
    EXPECT_EQ(FinanceController::HealthForBalance(-7, 5), 3);
    // The edges lie at 7.5 and -7.5. An edge cut to a whole -7 would put -7 itself into band 4, so
    // the rule has to compare without losing the half.
    EXPECT_EQ(FinanceController::HealthForBalance(-8, 5), 4);
    EXPECT_EQ(FinanceController::HealthForBalance(7, 5), 3);
    EXPECT_EQ(FinanceController::HealthForBalance(8, 5), 2);

    // The same fanbase of 1,000,000 counts 5 times in tier 2 and 20 times in tier 1, so the
    // threshold follows a change of tier without a new Initialise.
    club._tier = 1;
    EXPECT_EQ(finance.GetThreshold(), 20000000) << "a top-flight club's threshold is fanbase x 20";
    EXPECT_EQ(FinanceController::GetFinancialHealthString(4), "HealthWeak");
    EXPECT_EQ(FinanceController::GetFinancialHealthString(0), "");
}

TEST_F(FinanceBooksTest, TheBalanceStopsAtItsLimits)
{
    finance._balance = 999999000;
    // The change itself exceeds 32 bits, so the sum has to be formed in 64 bits and limited before
    // it is stored; narrowing first would give an unrelated balance.
    finance.UpdateBalance(int64_t{5000000000});
    EXPECT_EQ(finance._balance, 999999999);
    finance.UpdateBalance(-int64_t{5000000000});
    EXPECT_EQ(finance._balance, -999999999);
}

TEST_F(FinanceBooksTest, ALeagueHomeGateCountsOnlyTheSpectatorsWithoutSeasonTickets)
{
    world.ManagedByUser();
    world.user().SetGatePrice(100);
    club._fanbase = 600000;  // base price 600,000 / 50,000 + 18 = 30
    Club& away = OtherClub(8, 400000);
    finance._seasonTicketSales = 12000;
    ASSERT_EQ(FinanceController::GetHomeVenueTicketPrice(club), 30);

    // One record describes the match for both clubs. Each controller compares itself with the two
    // club pointers to find out which side it is on.
    const FinanceController::FixtureRevenue match{false, 0, 0, 20000, true, &club, &away};
    finance.AddFixtureRevenue(match);
    away.GetFinanceController().AddFixtureRevenue(match);

    // 20,000 spectators less 12,000 season tickets leave 8,000 paying; 8,000 x 30 x 0.45 =
    // 108,000.
    EXPECT_EQ(finance._twGateIncome, 108000);
    EXPECT_EQ(finance._homeGateReceiptsCollected, 1);
    EXPECT_EQ(finance._seasonTotalTicketPrice, 30);
    EXPECT_EQ(away.GetFinanceController()._twGateIncome, 0);
    EXPECT_EQ(away.GetFinanceController()._homeGateReceiptsCollected, 0);

    // A cup tie at home with the home club's gate: the season tickets do not count.
    FinanceController::FixtureRevenue cup = match;
    cup.competitionTie = true;
    cup.leagueFixture = false;
    finance.AddFixtureRevenue(cup);
    // All 20,000 pay in the cup: 20,000 x 30 x 0.45 = 270,000, added to the league gate already
    // booked this week.
    EXPECT_EQ(finance._twGateIncome, 108000 + 270000);
}

TEST_F(FinanceBooksTest, SharedAndNeutralGatesAreBookedAlikeForBothClubs)
{
    Club& away = OtherClub(8, 400000);
    club._facilitiesLevel = 3;
    world.Hire(StaffType::CommercialManager, 60);
    const double commercial = finance.GetCommercialLevel();
    ASSERT_NEAR(commercial, 0.6, 1e-6);
    const int32_t homePrice = FinanceController::GetBaseVenueTicketPrice(club);   // 38
    const int32_t neutralPrice = FinanceController::GetNeutralVenueTicketPrice(club, away);  // 58
    // Each arrangement has its own ticket price and its own counter; the member pointer lets one
    // loop body check the right counter for either club.
    const struct {
        int32_t type;
        int32_t price;
        int32_t FinanceController::*counter;
    } cases[] = {
        {1, homePrice, &FinanceController::_awayGateReceiptsCollected},
        {2, neutralPrice, &FinanceController::_neutralGateReceiptsCollected},
    };
    for (const auto& c : cases) {
        for (Club* side : {&club, &away}) {
            FinanceController& f = side->GetFinanceController();
            // Bookings add up within a week, so the fields must be cleared or the second case
            // would contain the first one's money.
            f._twGateIncome = f._twMerchIncome = f._awayGateReceiptsCollected = f._neutralGateReceiptsCollected = 0;
            f.AddFixtureRevenue({true, 0, c.type, 10000, false, &club, &away});
            // Half of the 45 % goes to each side. At the home price of 38 that is 10,000 x 38 x
            // 0.45 / 2 = 85,500, at the neutral price of 58 it is 130,500.
            EXPECT_EQ(f._twGateIncome, static_cast<int32_t>(10000.0f * c.price * 0.45f) / 2) << c.type;
            // The home club's commercial level is used for the away side too, about 10,000 x 0.55
            // x 3 x 0.6 = 9,900 for each, although only the home club hired a manager here.
            EXPECT_EQ(f._twMerchIncome, static_cast<int32_t>(10000 * 0.55 * 3 * commercial)) << c.type;
            EXPECT_EQ(f.*c.counter, 1) << c.type;
        }
    }
    // An unknown arrangement books nothing.
    away.GetFinanceController()._twGateIncome = 0;
    away.GetFinanceController().AddFixtureRevenue({true, 0, 7, 10000, false, &club, &away});
    EXPECT_EQ(away.GetFinanceController()._twGateIncome, 0);
}

TEST_F(FinanceBooksTest, AgentAndSigningOnFees)
{
    // Relies on the agent index of -1 from SetUp; with an agent the rate would no longer be the
    // plain 10 %.
    finance.PayAgentFee(1000, 3);
    EXPECT_EQ(finance._twAgentCosts, 15600) << "10 % of 1,000 x 3 x 52 without an agent";
    EXPECT_EQ(FinanceController::GetAgentFee(1000, 3), 15600);
    world.user().currentAgent = 0;
    EXPECT_EQ(FinanceController::GetAgentFee(int64_t{100000}), 15000) << "the user's agent takes his share";
    // The term's wages are 1,000 x 2 x 52 = 104,000; the flag decides between 10 % and 5 % of
    // them.
    EXPECT_EQ(FinanceController::GetSigningOnFee(1000, 2, true), 10400);
    EXPECT_EQ(FinanceController::GetSigningOnFee(1000, 2, false), 5200);
    // A wage x term beyond 32 bits is no overflow.
    EXPECT_GT(FinanceController::GetSigningOnFee(2000000000, 5, true), 0);
}

TEST_F(FinanceBooksTest, ATransferFeeCreditsTheSellingClub)
{
    Club& seller = OtherClub(8, 400000);
    FinanceController& sold = seller.GetFinanceController();
    // Set by hand because the seller's share for new transfers depends on its stored health, not
    // on a balance computed at the time of the sale.
    sold._financialHealth = 3;
    finance._witheldTransfer = 300000;
    finance.PayTransferFee(&seller, 1000000, true);
    // Paying the fee clears the withheld 300,000, while the cost below is still booked at the full
    // 1,000,000.
    EXPECT_EQ(finance._witheldTransfer, 0);
    EXPECT_EQ(finance._twTransferCosts, 1000000);
    EXPECT_EQ(sold._twTransferFeesIncome, 1000000);
    EXPECT_EQ(sold._transferBudget, 500000) << "health 3 reinvests half";
    // The selling side also pays a tenth of the fee to agents.
    EXPECT_EQ(sold._twAgentCosts, 100000);
}

TEST_F(FinanceBooksTest, TheWeeklyClose)
{
    finance._financialHealth = 3;
    finance._wageBudget = 5200000;
    // The season's changes count on top of the wage budget: 5,200,000 + 520,000 = 5,720,000, or
    // 110,000 a week. The manager's share and the other wage costs below both start from this sum.
    finance._netWageChanges = 520000;
    SignPlayer(60000);
    world.Hire(StaffType::U23Manager, 50);
    finance._twGateIncome = 140000;
    // Has to come before the close, which settles the fine against the wages of the same week.
    finance.FinePlayer(5000);

    finance.UpdateWeeklyFinances();

    // 416 is 8 x 52, so the share is an eighth of the weekly budget: 110,000 / 8 = 13,750.
    EXPECT_EQ(finance._lwOtherIncome, (5200000 + 520000) / 416) << "the under-23 manager's share of the wage budget";
    EXPECT_EQ(finance._lwWageCosts, 55000) << "the fine comes off the week's wages";
    EXPECT_EQ(finance._lwWageFines, 0);
    EXPECT_EQ(finance._lwOperatingCosts, finance.GetLastWeekIncome() / 14) << "health 3: a fourteenth";
    // 110,000 budgeted a week, 60,000 spent: the other wage costs are 10,000 (a tenth of the initial
    // weekly budget) + min(50,000, 10,000).
    EXPECT_EQ(finance._lwOtherWageCosts, 20000);
    EXPECT_EQ(finance._twGateIncome, 0);
    EXPECT_EQ(finance._netGateIncome, 140000);
    // Holds because the balance started at 0; the close adds exactly the net it reports for last
    // week.
    EXPECT_EQ(finance._balance, finance.GetLastWeekNet());

    finance.UpdateWeeklyFinances();
    EXPECT_EQ(finance._lwWageCosts, 60000) << "the fine was taken once";
}

TEST_F(FinanceBooksTest, RevenueAchievementsOnlyForTheUsersClub)
{
    // Above both revenue marks, so a single close at the user's club unlocks the two achievements
    // together, while the first close, without a user's club, unlocks none.
    finance._netOtherIncome = 150000000;
    finance.UpdateWeeklyFinances();
    EXPECT_TRUE(world.services.UnlockedList().empty());
    world.ManagedByUser();
    finance.UpdateWeeklyFinances();
    EXPECT_EQ(world.services.UnlockedList(),
              (std::vector<Achievement>{Achievement::Achieve1MilRevenue, Achievement::Achieve100MilRevenue}));
}

TEST_F(FinanceBooksTest, TaxOnALossIsARebate)
{
    world.ManagedByUser();
    // The only entry of the season, so the net is -1,000,000 and a fifth of it, 200,000, comes
    // back to a balance of 0.
    finance._netWageCosts = 1000000;
    finance.ProcessTaxAndDividends(false);
    EXPECT_EQ(finance._balance, 200000);
    const auto mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].mailType, static_cast<int32_t>(MailType::AnnualTaxRebate));
    EXPECT_EQ(mails[0].value1, 200000);
    EXPECT_EQ(mails[0].value2, 200000);
}

TEST_F(FinanceBooksTest, TaxOnASeasonBeyond32BitsIsPaidAtItsSize)
{
    world.ManagedByUser();
    // Six income totals at their limit: a fifth of the net is past what 32 bits hold.
    for (int32_t* field : {&finance._netCommercialIncome, &finance._netMerchIncome, &finance._netCompetitionIncome,
                           &finance._netSponsorshipIncome, &finance._netTVIncome, &finance._netGateIncome})
        *field = std::numeric_limits<int32_t>::max();
    finance.ProcessTaxAndDividends(false);
    // The net is 6 x 2,147,483,647 = 12,884,901,882 and the tax 2,576,980,376. A 32-bit tax would
    // wrap and could turn into a rebate; the balance stops at its lower limit instead.
    EXPECT_EQ(finance._balance, -999999999);
    const auto mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].mailType, static_cast<int32_t>(MailType::AnnualTaxPaid));
    EXPECT_EQ(mails[0].value1, std::numeric_limits<int32_t>::max()) << "the tax paid is told as a positive amount";
}

TEST_F(FinanceBooksTest, DividendsGoOnlyToTheUsersHealthyProfitableClub)
{
    // Threshold 5,000,000; a balance above 8 thresholds pays 30 % or 40 % of it.
    const struct {
        const char* what;
        bool mine;
        int health;
        int32_t net;
        bool newStadium;
        bool pays;
    } cases[] = {
        {"a rich user's club", true, 1, 1000000, false, true},
        {"health 2 still pays", true, 2, 1000000, false, true},
        {"health 3", true, 3, 1000000, false, false},
        {"a season's loss", true, 1, -1000000, false, false},
        {"a new stadium to build", true, 1, 1000000, true, false},
        {"a computer club", false, 1, 1000000, false, false},
    };
    // The choice between 30 % and 40 % is random. The seed makes runs repeatable, and the check
    // accepts either result so that it does not hang on the order of draws.
    host::Random::InitState(11);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World::SetMyClub(c.mine ? &club : nullptr);
        ScreenRequests::HardReset();
        // Mails pile up across cases; without this a dividend mail from a paying case would be
        // found in a later one that pays nothing.
        EmptyMessageQueues();
        finance._balance = 100000000;
        finance._financialHealth = static_cast<int8_t>(c.health);
        finance._netOtherIncome = c.net > 0 ? c.net : 0;
        finance._netWageCosts = c.net < 0 ? -c.net : 0;
        finance.ProcessTaxAndDividends(c.newStadium);
        // Tax is taken before the dividend and from computer clubs too: a net of 1,000,000 leaves
        // 99,800,000, and a loss of 1,000,000 raises the balance to 100,200,000. Whatever is
        // missing beyond that is the dividend.
        const int32_t afterTax = 100000000 - c.net / 5;
        const int32_t dividend = afterTax - finance._balance;
        std::vector<PostedMail> dividends;
        // The tax posts its own mail at the user's club, so the dividends have to be picked out by
        // type.
        for (const auto& mail : Mails())
            if (mail.mailType == static_cast<int32_t>(MailType::Dividends)) dividends.push_back(mail);
        if (!c.pays) {
            EXPECT_EQ(dividend, 0);
            EXPECT_TRUE(dividends.empty());
            continue;
        }
        // The share is of the balance after tax, then rounded. The float factors matter: 0.3f
        // widened to double is slightly more than 0.3.
        const auto low = static_cast<int32_t>(Utils::RoundToSignificantFigure(static_cast<double>(afterTax) * 0.3f));
        const auto high = static_cast<int32_t>(Utils::RoundToSignificantFigure(static_cast<double>(afterTax) * 0.4f));
        EXPECT_TRUE(dividend == low || dividend == high) << dividend;
        ASSERT_EQ(dividends.size(), 1u);
        EXPECT_EQ(dividends[0].value1, dividend);
        EXPECT_EQ(dividends[0].actionFlag, -2);
    }
}

TEST_F(FinanceBooksTest, EndOfSeasonCostsLeaveTheBalanceOnceForEveryClub)
{
    for (bool mine : {false, true}) {
        World::SetMyClub(mine ? &club : nullptr);
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        finance._balance = 50000000;  // above 2.5 x 5,000,000
        finance._twDevCosts = 0;
        finance.ProcessEndOfSeasonCosts(false);
        // The amount is drawn from a range, so only its bounds can be checked.
        const int32_t paid = 50000000 - finance._balance;
        EXPECT_GE(paid, 1500000) << mine;
        EXPECT_LE(paid, 2500000) << mine;
        // The cost has already left the balance; an entry here would be taken again by the next
        // weekly close.
        EXPECT_EQ(finance._twDevCosts, 0) << "no second charge through the week's books";
        EXPECT_EQ(Mails().size(), mine ? 1u : 0u);
    }
    // A club that builds a new stadium has no unexpected costs; a deep debt gets funds.
    finance._balance = 50000000;
    finance.ProcessEndOfSeasonCosts(true);
    EXPECT_EQ(finance._balance, 50000000);
    // Far below the threshold's negative bands, so the same call that charged a rich club now adds
    // money.
    finance._balance = -50000000;
    finance.ProcessEndOfSeasonCosts(false);
    EXPECT_GT(finance._balance, -50000000);
}

TEST_F(FinanceBooksTest, TheProjectedSpendCountsTheSeasonTargetBonusOnce)
{
    world.user().hittingTargetBonus = 0.1f;
    SignPlayer(10000);
    const int32_t bonus = finance.GetEndOfSeasoRewardBonus();
    ASSERT_EQ(bonus, 52000);
    finance._twTransferCosts = 7000;
    // The yearly wage already contains the 52,000 bonus (10,000 x 52 x 0.1), so the spend must be
    // that wage plus the transfer costs and nothing more.
    EXPECT_EQ(finance.GetProjectedAnnualSpend(), 7000 + finance.GetProjectedAnnualWage());
}

TEST_F(FinanceBooksTest, DamagedMoneyNeverReachesADivision)
{
    // Fanbase and capacity of 0 make the threshold and the ground's size 0, which are the values
    // the rules would otherwise divide by.
    club._fanbase = 0;
    club._stadiumLevel = 0;  // capacity 0
    finance._tvMoney = std::numeric_limits<float>::quiet_NaN();
    finance._supplementaryMoney = std::numeric_limits<float>::infinity();
    finance._financialHealth = 9;
    host::Log::ResetCounts();
    finance.RepairAfterLoad(club);
    EXPECT_EQ(finance._tvMoney, 0.0f);
    EXPECT_EQ(finance._supplementaryMoney, 0.0f);
    EXPECT_GE(finance._financialHealth, 1);
    EXPECT_LE(finance._financialHealth, 5);
    // One warning for each repaired field: the two money values and the health. The counts were
    // reset just before, so nothing earlier is included.
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 3);

    // Read as stored, without the repair: the rules still count the damage as 0.
    finance._tvMoney = std::numeric_limits<float>::infinity();
    finance._financialHealth = 0;
    // Converting an infinite or not-a-number float to an integer is undefined in C++, so the close
    // has to test the value before it books it.
    finance.UpdateWeeklyFinances();
    EXPECT_EQ(finance._lwTVIncome, 0);
    EXPECT_EQ(finance._lwStadCosts, 0);
    const int confidence = finance.GetFinancialConfidence();
    EXPECT_GE(confidence, 5);
    EXPECT_LE(confidence, 99);
    finance.CalculateBudgets();
    EXPECT_TRUE(std::isfinite(finance._tvMoney));
}

TEST_F(FinanceBooksTest, TheSeasonsHealthMovesTheUsersReputation)
{
    world.ManagedByUser();
    TRVUser& user = world.user();
    const struct {
        int before;
        int32_t balance;
        // The stored health is compared with the one the balance gives now. 20,000,000 is above
        // 15,000,000 and so health 1: from 3 that is two bands better and +2; from 1 down to 3 is
        // -2.
        float change;
    } cases[] = {{3, 20000000, 2.0f}, {1, 0, -2.0f}, {3, 0, 0.0f}};
    for (const auto& c : cases) {
        // Puts the reputation back to 60 for each case, as the changes would otherwise add up.
        world.ReputationAtPar(60.0f);
        finance._financialHealth = static_cast<int8_t>(c.before);
        finance._balance = c.balance;
        finance.AdjustFinancialHealth();
        EXPECT_EQ(finance._financialHealth, finance.GetCurrentFinancialHealth());
        EXPECT_FLOAT_EQ(user.reputation, 60.0f + c.change) << c.before << " " << c.balance;
    }
    // Another club's health moves nothing of the user's.
    World::SetMyClub(nullptr);
    finance._financialHealth = 5;
    finance._balance = 20000000;
    finance.AdjustFinancialHealth();
    EXPECT_EQ(finance._financialHealth, 1);
    EXPECT_FLOAT_EQ(user.reputation, 60.0f);
}

TEST_F(FinanceBooksTest, SeasonTicketsAreCappedByTheGroundAndPaidWithTheNextWeek)
{
    world.ManagedByUser();
    world.user().SetGatePrice(100);
    club._fanbase = 600000;
    AddBuiltInLeague(Country::England, 2, {&club});  // 24 clubs: 23 home matches
    world.Hire(StaffType::CommercialManager, 70);
    // A commercial manager five or more above the club's rating sells 60 % of the demand.
    const float demand = static_cast<float>(club.GetTicketDemand());
    finance.FinaliseSeasonTicketSales();
    const int32_t capacity = club.GetCapacity(false);
    // The ground sets the upper bound: at most 90 % of the capacity is sold as season tickets,
    // however high the demand.
    EXPECT_EQ(finance._seasonTicketSales, std::min(static_cast<int32_t>(0.6f * demand), static_cast<int32_t>(capacity * 0.9f)));
    // A season ticket costs 80 % of the match price for the 23 home games: 30 x 0.8 x 23 = 552
    // each.
    const int32_t revenue = static_cast<int32_t>(30 * 0.8 * 23 * finance._seasonTicketSales);
    // Booked as this week's gate income, so the balance receives it with the next weekly close.
    EXPECT_EQ(finance._twGateIncome, revenue);
    const auto mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].mailType, static_cast<int32_t>(MailType::SeasonTicketSales));
    EXPECT_EQ(mails[0].value1, finance._seasonTicketSales);
    EXPECT_EQ(mails[0].value2, revenue);
}

} // namespace
