/*
 * Checks that SeasonMarket adds transfer and staff fees to the right window. GoTo moves the
 * world's date and tells the market of it, the test invokes the move events by hand between such
 * steps, and the finished windows are read at the end.
 */
#include "simulation/SimulationWorld.h"
#include "tools/seasonrunner/SeasonMarket.h"

#include <gtest/gtest.h>

namespace {

class SeasonMarketTest : public SimulationWorld {
protected:
    void GoTo(const host::Date& date)
    {
        DateManager::SetDate(date);
        market.DateChanged(date);
    }

    SeasonMarket market;
};

// Staff compensation counts with the players' fees; paid between windows it counts in the next
// window's line, and a move without a fee adds nothing.
TEST_F(SeasonMarketTest, StaffFeesCountInTheWindowsFees)
{
    Club& seller = AddClub();
    Club& buyer = AddClub();
    Staff& coach = AddStaff(seller, StaffType::Coach, 60);

    GoTo(host::Date(2021, 1, 10));
    StaffController::StaffMoved.Invoke(&coach, &seller, &buyer, 40000);
    StaffController::StaffMoved.Invoke(&coach, nullptr, &buyer, 0);
    SquadController::PlayerMoved.Invoke(nullptr, &seller, &buyer, 100000);
    GoTo(host::Date(2021, 2, 2));
    // These two moves fall after the winter window, so the summer line below carries them.
    StaffController::StaffMoved.Invoke(&coach, &buyer, &seller, 7000);
    StaffController::StaffMoved.Invoke(&coach, nullptr, &seller, 500);
    GoTo(host::Date(2021, 7, 10));
    GoTo(host::Date(2021, 9, 2));

    ASSERT_EQ(market.Windows().size(), 2u);
    const SeasonMarket::Window& winter = market.Windows()[0];
    // 40000 for the coach and 100000 for the player; the coach is not counted as a transfer.
    EXPECT_EQ(winter.feesTotal, 140000);
    EXPECT_EQ(winter.feesReceived, 140000);
    EXPECT_EQ(winter.transfers, 1);
    const SeasonMarket::Window& summer = market.Windows()[1];
    // 7000 came from a club and 500 from a move without a selling club, which counts as outside.
    EXPECT_EQ(summer.feesTotal, 7500);
    EXPECT_EQ(summer.feesReceived, 7000);
    EXPECT_EQ(summer.feesOutside, 500);
}

} // namespace
