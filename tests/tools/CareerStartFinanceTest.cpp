#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/World.h"
#include "support/TestOutput.h"
#include "tools/seasonrunner/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <string>

// The money of clubs a new manager can take, as the new game leaves it: the seed's figures after
// the game's own budget and wage pass. AFC Brymouth once showed an overdraft of 80 million at
// "Okay" health.
TEST(CareerStartFinance, ClubsOfFairHealthStartSolventWithABudget)
{
    struct Case {
        int32_t clubID;
        const char* name;
    };
    static constexpr Case cases[] = {{90, "AFC Brymouth"}, {793, "AS Chamville"}, {1, nullptr}, {300, nullptr}};

    HeadlessRunner::Options options;
    options.dataFolder = TestOutputRoot() + "/career-start-finance";
    options.fresh = true;
    options.clubID = 90;
    options.days = 1;
    options.seasons = 0;
    int checked = 0;
    options.started = [&checked] {
        for (const Case& c : cases) {
            const Club* club = World::ClubByID(c.clubID);
            ASSERT_NE(club, nullptr) << c.clubID;
            if (c.name) {
                EXPECT_EQ(club->_clubName, c.name);
            }
            const FinanceController& f = club->GetFinanceController();
            const int health = f._financialHealth;
            EXPECT_EQ(health, f.GetCurrentFinancialHealth()) << c.clubID;
            if (health <= 3) {
                EXPECT_GE(f._balance, 0) << club->_clubName << " at health " << health;
            }
            EXPECT_GT(f.GetWeeklyWageBudget(), 0) << club->_clubName;
            EXPECT_GT(f.GetTotalWageBill(true), 0) << club->_clubName;
            ++checked;
        }
    };
    const HeadlessRunner::Figures figures = HeadlessRunner(options).Run();
    EXPECT_FALSE(figures.failed) << figures.failure;
    EXPECT_EQ(checked, 4) << "the career did not start";
}
