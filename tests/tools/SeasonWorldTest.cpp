#include "host/core/Log.h"
#include "simulation/SimulationWorld.h"
#include "simulation/SquadController.h"
#include "tools/seasonrunner/SeasonMarket.h"
#include "tools/seasonrunner/SeasonWorld.h"

#include <gtest/gtest.h>

namespace {

class SeasonWorldTest : public SimulationWorld {
protected:
    void GoTo(const host::Date& date)
    {
        DateManager::SetDate(date);
        market.DateChanged(date);
    }

    // A window from its first day to the day after its close, with the given moves in it.
    void Window(const host::Date& open, const host::Date& afterClose, int transfers, int loans)
    {
        GoTo(open);
        for (int i = 0; i < transfers; ++i) SquadController::PlayerMoved.Invoke(nullptr, &seller, &buyer, 50000);
        for (int i = 0; i < loans; ++i) SquadController::PlayerMoved.Invoke(nullptr, &seller, &buyer, -1);
        SquadController::PlayerMoved.Invoke(nullptr, nullptr, &buyer, 0);
        GoTo(afterClose);
    }

    void SeasonEnd(int32_t season)
    {
        GoTo(host::Date(season + 1, DateManager::startMonth, DateManager::startDay));
        world.SeasonEnd(season, market.Windows());
    }

    Club& seller = AddClub();
    Club& buyer = AddClub();
    SeasonMarket market;
    SeasonWorld world;
};

// A season's line counts its summer window and the next winter's, and no window of the season
// before or after.
TEST_F(SeasonWorldTest, LineCountsTheSeasonsTwoWindows)
{
    Window(host::Date(2021, 1, 5), host::Date(2021, 2, 1), 4, 3);
    Window(host::Date(2021, 7, 5), host::Date(2021, 9, 1), 2, 1);
    Window(host::Date(2022, 1, 5), host::Date(2022, 2, 1), 1, 2);
    SeasonEnd(2021);
    Window(host::Date(2022, 7, 5), host::Date(2022, 9, 1), 5, 0);
    SeasonEnd(2022);

    ASSERT_EQ(world.Seasons().size(), 2u);
    EXPECT_NE(world.Seasons()[0].Line().find(" transfers=3 loans=3 "), std::string::npos) << world.Seasons()[0].Line();
    EXPECT_NE(world.Seasons()[1].Line().find(" transfers=5 loans=0 "), std::string::npos) << world.Seasons()[1].Line();
}

// Only warnings and errors are tallied, each distinct line with its count; debug and info lines are not.
TEST_F(SeasonWorldTest, LineTalliesWarningsAndErrorsOnly)
{
    host::Log::Debug("Europa Winner is Somewhere FC");
    host::Log::Info("Loaded");
    host::Log::Warning("Pool short");
    host::Log::Warning("Pool short");
    host::Log::Error("Search lost");
    SeasonEnd(2021);
    host::Log::Warning("Pool short");
    SeasonEnd(2022);

    ASSERT_EQ(world.Seasons().size(), 2u);
    const std::string first = world.Seasons()[0].Line();
    EXPECT_NE(first.find(" log[Error: Search lost]=1 log[Warning: Pool short]=2"), std::string::npos) << first;
    EXPECT_EQ(first.find("Europa"), std::string::npos) << first;
    EXPECT_EQ(first.find("Loaded"), std::string::npos) << first;
    const std::string second = world.Seasons()[1].Line();
    EXPECT_EQ(second.substr(second.find(" log[")), " log[Warning: Pool short]=1");
}

} // namespace
