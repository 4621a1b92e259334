#include "simulation/SimulationWorld.h"

#include <string>
#include <vector>

namespace {

struct DayCase {
    host::Date date;
    std::vector<std::string> runs;
    std::vector<std::string> skips;
    host::Date dateAfter;
};

class DayStepsTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        Club& mine = AddClub();
        Club& other = AddClub();
        AddLeague({&mine, &other});
        AddStaff(mine, StaffType::Manager, 70);
        AddPlayer(&mine);
        SetMyClub(mine);
        user().monthlyWage = 1000;
        GameController::ProcessingStageChanged.Subscribe([this](int stage) { log.Hit("Stage" + std::to_string(stage)); });
    }
};

TEST_F(DayStepsTest, EachDateRunsItsSteps)
{
    const std::vector<DayCase> cases = {
        // 30 June: contract turnover, the summer window opens for tomorrow, the day ends with a save.
        {{2021, 6, 30}, {"ClubStartOfSeasonContractsUpdate", "TransferMarketReset", "Mail:TransferWindowOpenSummer",
                         "DoNotifiedSave", "ClubMonthlyUpdate", "Ticker:ManagersSquadReport"},
         {"Mail:MonthlyAwards", "ClubWeeklyUpdate"}, {2021, 7, 1}},
        {{2021, 9, 6}, {"CheckInternationalSchedule", "ClubCheckTrainingFocus", "ClubDailyUpdate"},
         {"ClubWeeklyUpdate", "ClubMonthlyUpdate", "DoNotifiedSave"}, {2021, 9, 7}},
        {{2021, 9, 10}, {"ClubWeeklyUpdate", "CheckInternationalSchedule"}, {"ClubCheckTrainingFocus"}, {2021, 9, 11}},
        // Fridays in June: 7 June never, 8 June only when the year modulo 4 is not 3.
        {{2024, 6, 14}, {"ClubWeeklyUpdate"}, {}, {2024, 6, 15}},
        {{2029, 6, 8}, {"ClubWeeklyUpdate"}, {}, {2029, 6, 9}},
        {{2035, 6, 8}, {}, {"ClubWeeklyUpdate"}, {2035, 6, 9}},
        {{2021, 9, 30}, {"ClubMonthlyUpdate", "PlayerApplyGrowth", "Mail:MonthlyAwards", "Reward:12"},
         {"ClubWeeklyUpdate", "Ticker:270"}, {2021, 10, 1}},
        {{2022, 1, 31}, {"Reward:12", "Ticker:270", "Mail:MonthlyAwards"}, {}, {2022, 2, 1}},
        {{2021, 12, 31}, {"TransferMarketReset", "Mail:TransferWindowOpenWinter", "ClubWeeklyUpdate",
                          "ClubMonthlyUpdate", "Ticker:ManagersSquadReport"},
         {"Mail:TransferWindowOpenSummer"}, {2022, 1, 1}},
        {{2021, 8, 29}, {"Mail:TransferWindowClosing", "TransferMarketTransferWindowUpdate"},
         {"TransferMarketWipeSearches"}, {2021, 8, 30}},
        {{2021, 8, 31}, {"TransferMarketWipeSearches", "Mail:TransferWindowClosed", "ClubMonthlyUpdate"},
         {"TransferMarketTransferWindowUpdate", "Mail:TransferWindowClosing"}, {2021, 9, 1}},
        {{2021, 10, 12}, {}, {"TransferMarketTransferWindowUpdate", "TransferMarketReset"}, {2021, 10, 13}},
        // The new-season day of a later year runs the preparation; the first game day does not.
        {{2021, 6, 7}, {"Stage1", "Stage5", "PlayerNewSeason"}, {"ClubWeeklyUpdate"}, {2021, 6, 8}},
        {{2020, 6, 7}, {"CheckInternationalSchedule"}, {"Stage1", "PlayerNewSeason"}, {2020, 6, 8}},
        {{2021, 6, 3}, {"ShowAwardsPanel"}, {"ClubEndOfYearUpdate"}, {2021, 6, 4}},
        // The Friday of the season-end window: the end of season runs on to 7 June, with a save.
        {{2021, 6, 4}, {"ClubEndOfYearUpdate", "DoNotifiedSave"}, {"ClubWeeklyUpdate", "ClubDailyUpdate"},
         {2021, 6, 7}},
        // Ten and twenty seasons are marked at the end of 2030 and 2040 only.
        {{2030, 5, 31}, {"Achievement:63"}, {"Achievement:64"}, {2030, 6, 7}},
        {{2040, 6, 1}, {"Achievement:64"}, {"Achievement:63"}, {2040, 6, 7}},
        {{2031, 6, 6}, {"ClubEndOfYearUpdate"}, {"Achievement:63", "Achievement:64"}, {2031, 6, 7}},
        {{2021, 5, 28}, {"ClubAwardFinalTvMoney", "ClubWeeklyUpdate"}, {"ClubEndOfYearUpdate"}, {2021, 5, 29}},
        {{2021, 5, 29}, {"Mail:EndOfYearFinance"}, {"ClubAwardFinalTvMoney"}, {2021, 5, 30}},
        {{2021, 7, 15}, {"DoNotifiedSave"}, {}, {2021, 7, 16}},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.date.ToString());
        log.calls.clear();
        if (!GameController::Instance) CreateController();
        RunOneDay(c.date);
        for (const std::string& step : c.runs) EXPECT_GT(log.Count(step), 0) << step;
        for (const std::string& step : c.skips) EXPECT_EQ(log.Count(step), 0) << step;
        EXPECT_EQ(DateManager::gameDate, c.dateAfter);
        EXPECT_EQ(log.Count("CheckInternationalSchedule"), 1) << "the international calendar runs once a day";
    }
}

TEST_F(DayStepsTest, WithoutAClubTheUserStepsAreSkippedButTheWorldRuns)
{
    user()._club = TRVUser::Unemployed;
    CreateController();
    RunOneDay({2021, 12, 31});
    EXPECT_GT(log.Count("ClubMonthlyUpdate"), 0);
    EXPECT_GT(log.Count("PlayerApplyGrowth"), 0);
    EXPECT_GT(log.Count("TransferMarketReset"), 0);
    EXPECT_EQ(log.Count("Mail:TransferWindowOpenWinter"), 0);
    EXPECT_EQ(log.Count("Ticker:ManagersSquadReport"), 0);
}

} // namespace
