#include "model/Club.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"
#include "simulation/GameController.h"
#include "simulation/JobManager.h"
#include "support/TestOutput.h"
#include "tools/seasonrunner/HeadlessRunner.h"
#include "tools/seasonrunner/SeasonCareer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

HeadlessRunner::Options FewDays(const std::string& folder, int days)
{
    HeadlessRunner::Options options;
    options.dataFolder = TestOutputRoot() + "/" + folder;
    options.fresh = true;
    options.days = days;
    options.seasons = 0;
    return options;
}

} // namespace

// Sacked or out of contract, the scripted user takes a job again; in the run without a user club
// he stays without one and every fixture is ticked.
TEST(ScriptedUserTest, TakesTheFirstJobUnlessTheRunKeepsHimUnemployed)
{
    HeadlessRunner::Options options = FewDays("scripted-user-job", 2);
    // The vacancies of the new career were drawn with a new manager's allowance: they are drawn
    // again for him as he is now.
    options.started = [] {
        GameController::Instance->SetClub(nullptr, false, false, false);
        JobManager::ClearJobs();
    };
    bool employed = false;
    options.finished = [&employed] { employed = World::MyClub() != nullptr; };
    HeadlessRunner::Figures figures = HeadlessRunner(options).Run();
    EXPECT_FALSE(figures.failed) << figures.failure;
    EXPECT_TRUE(employed);
    // The new board's targets may be answered by resigning: he then takes the next job.
    EXPECT_GE(figures.jobsTaken, 1);

    options = FewDays("scripted-user-unemployed", 60);
    options.unemployed = true;
    bool unemployedThroughout = false;
    options.finished = [&unemployedThroughout] { unemployedThroughout = World::MyClub() == nullptr; };
    figures = HeadlessRunner(options).Run();
    EXPECT_FALSE(figures.failed) << figures.failure;
    EXPECT_TRUE(unemployedThroughout);
    EXPECT_EQ(figures.jobsTaken, 0);
    EXPECT_GT(figures.fixturesPlayed, 0);
    EXPECT_EQ(figures.fixturesTicked, figures.fixturesPlayed);
}

// The board's renewal is accepted at once: a year more on the contract.
TEST(ScriptedUserTest, AcceptsTheBoardsRenewal)
{
    HeadlessRunner::Options options = FewDays("scripted-user-renewal", 1);
    int32_t before = 0;
    int32_t after = 0;
    options.finished = [&] {
        before = World::CurrentUser()->contractExpiry;
        Club::ContractDecided.Invoke(static_cast<int32_t>(TickerTapePanelType::EndSeasonContractNewDeal));
        after = World::CurrentUser()->contractExpiry;
    };
    const HeadlessRunner::Figures figures = HeadlessRunner(options).Run();
    EXPECT_FALSE(figures.failed) << figures.failure;
    EXPECT_EQ(after, before + 1);
}

// A saved career's confidence may have moved anywhere within 0 to 100; a new one starts within
// its starting bounds.
TEST(ScriptedUserTest, ACareerInPlayIsCheckedWithItsOwnBounds)
{
    DataManager store;
    DataManager* previous = DataManager::Instance;
    DataManager::Instance = &store;
    store.CurrentUser = std::make_unique<TRVUser>();
    store.CurrentUser->userMoraleData.BoardConfidenceInYou(20.0f);
    store.CurrentUser->userMoraleData.FansConfidenceInYou(60.0f);
    std::string problem;
    EXPECT_TRUE(SeasonCareer().Started(false, problem)) << problem;
    EXPECT_FALSE(SeasonCareer().Started(true, problem));
    EXPECT_NE(problem.find("starting_confidence"), std::string::npos);
    DataManager::Instance = previous;
}
