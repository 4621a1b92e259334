#include "ClubTestWorld.h"

#include "host/core/Random.h"
#include "model/Player.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Finances that tell the balance changes of the weekly close from the direct ones.
class WatchedFinance : public FinanceController {
public:
    void UpdateBalance(int64_t amount) override
    {
        if (closing) weeklyNets += amount;
        else direct.push_back(amount);
        FinanceController::UpdateBalance(amount);
    }
    void UpdateWeeklyFinances() override
    {
        closing = true;
        FinanceController::UpdateWeeklyFinances();
        closing = false;
    }
    bool closing = false;
    int64_t weeklyNets = 0;
    std::vector<int64_t> direct;
};

// A season of one computer club with transfers, fines, investment, works and a new board: every
// unit booked reaches the balance once.
TEST(FinanceConservation, ASeasonOfOneClubMovesEveryBookingOnce)
{
    ClubWorld world;
    Club& club = *world.club;
    auto owned = std::make_unique<WatchedFinance>();
    WatchedFinance& finance = *owned;
    club._financeController = std::move(owned);
    finance.Initialise(&club);
    finance._financialHealth = 2;
    finance._balance = 40000000;  // rich enough for the season's unexpected costs
    finance._wageBudget = 10400000;
    finance._transferBudget = 6000000;
    club._facilitiesLevel = 2;
    world.Hire(StaffType::CommercialManager, 55)._wage(4000);
    world.Hire(StaffType::U23Manager, 40)._wage(2000);
    for (int i = 0; i < 24; ++i) {
        auto player = std::make_unique<Player>();
        player->_wage(3000 + 500 * i);
        club._squad._allPlayers.push_back(world.store.world.AddPlayer(std::move(player)));
    }
    Club* seller = world.store.world.AddClub(std::make_unique<Club>());
    seller->_clubID = 8;
    seller->_fanbase = 300000;
    seller->GetFinanceController().Initialise(seller);

    host::Random::InitState(2024);
    const int64_t start = finance._balance;
    int64_t devSpent = 0;
    for (int week = 0; week < 52; ++week) {
        if (week % 9 == 3) finance.PayTransferFee(seller, host::Random::Range(100000, 900000), false);
        if (week % 7 == 1) finance.PaySigningOnFee(5000, 3, true);
        if (week % 11 == 5) finance.PayAgentFee(6000, 2);
        if (week % 5 == 2) finance.FinePlayer(1500);
        if (week % 13 == 6) finance.ReceiveFunds(250000);
        if (week % 2 == 0) finance.AddFixtureRevenue({false, 0, 0, host::Random::Range(8000, 15000), true, &club, seller});
        if (week == 20) finance.ClubInvestment(FinanceController::InvestmentType::Local);
        if (week == 30) finance.NewBoardInvestment(2000000, 500000);
        if (week == 40) {
            finance.SpendDevFunds(300000);
            devSpent += 300000;
        }
        finance.UpdateWeeklyFinances();
    }
    finance.ProcessEndOfSeasonCosts(false);
    finance.UpdateWeeklyFinances();
    finance.ProcessTaxAndDividends(false);

    EXPECT_EQ(finance._balance - start, finance.weeklyNets + std::accumulate(finance.direct.begin(), finance.direct.end(), int64_t{0}));
    // The weekly nets are the season's ledger: nothing is lost or counted twice between the week and the season.
    EXPECT_EQ(finance.weeklyNets, finance.GetAnnualIncome() - finance.GetAnnualOutgoings());
    // Direct bookings: the new board's money, the unexpected costs and the tax, nothing else (the
    // investment arrives through the ledger only).
    ASSERT_EQ(finance.direct.size(), 3u);
    EXPECT_EQ(finance.direct[0], 2000000);
    EXPECT_LT(finance.direct[1], 0);
    EXPECT_EQ(finance._netDevCosts, devSpent) << "the unexpected costs are not charged again as development";
    // Other income: four payments, the investment once, and the under-23 manager's share of the wage
    // budget at each of the 53 closes (the new board's 500,000 counting from week 30).
    const int64_t u23 = 30 * (10400000 / 416) + 23 * (10900000 / 416);
    EXPECT_EQ(finance._netOtherIncome, 4 * 250000 + finance.GetInvestmentForType(FinanceController::InvestmentType::Local) + u23);
}

} // namespace
