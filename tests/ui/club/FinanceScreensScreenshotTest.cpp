/*
 * Compares the finance screens with golden images, using one set of hand-written books so that
 * every figure drawn is fixed. SetUp fills the books and creates the controller but leaves the
 * canvas to the tests: those for single panels call MakeScreens, while the hub test builds the
 * whole hub scene instead. Two tests take a second picture after changing the state of an open
 * panel.
 */
#include "../DrawnHubWorld.h"

#include "model/FinanceController.h"
#include "ui/club/BudgetsPanel.h"
#include "ui/club/ClubScreens.h"
#include "ui/club/FinancesPanel.h"
#include "ui/club/FinancialBreakdown_Panel.h"
#include "ui/club/InvestmentPanel.h"
#include "ui/hub/GameHubScene.h"

#include <string>

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

} // namespace

// The finance screens of a fixed club with a season's books under way, drawn by the software
// renderer in each layout.
class FinanceScreensScreenshotTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        DrawnHubWorld::SetUp();
        DrawHarbourTown({{2021, 3, 4}, 9, 30, 0});
        FinanceController& books = mine->GetFinanceController();
        // Initialise runs before the fields are assigned, so that the figures below are the ones
        // that stand when the screens read the books.
        books.Initialise(mine);
        books._financialHealth = 2;
        for (int i = 0; i < 3; ++i) AddPlayer(mine)._wage(1500);
        books._balance = 4250000;
        // 520,000 a year is 10,000 a week over 52 weeks, well above the 4,500 a week that the
        // three players earn.
        books._wageBudget = 520000;
        books._netWageChanges = 0;
        books._transferBudget = 1500000;
        books._netGateIncome = 90000;
        books._lastYearsGateReceipts = 120000;
        books._netMerchIncome = 180000;
        books._lastYearsMerchandiseRevenue = 120000;
        books._netCommercialIncome = 64000;
        books._netSponsorshipIncome = 250000;
        books._lastYearsSponsorshipRevenue = 600000;
        books._lwGateIncome = 30000;
        books._lwMerchIncome = 12000;
        books._lwWageCosts = 8000;
        books._netWageCosts = 96000;
        CreateController();
    }

    void Expect(const std::string& screen, const std::string& shot) { ExpectGolden(GoldenDir(), screen + "-" + shot); }
};

TEST_P(FinanceScreensScreenshotTest, TheOverview)
{
    MakeScreens();
    OpenDrawn(FinancesPanel::Create(screens->gameObject(), landscape));
    Expect("finances", "season");
}

TEST_P(FinanceScreensScreenshotTest, TheBreakdown)
{
    MakeScreens();
    OpenDrawn(FinancialBreakdown_Panel::Create(screens->gameObject(), landscape));
    Expect("finance-breakdown", "season");
}

TEST_P(FinanceScreensScreenshotTest, TheBudgetsAfterAMoveToWages)
{
    MakeScreens();
    BudgetsPanel* panel = OpenDrawn(BudgetsPanel::Create(screens->gameObject(), landscape));
    Expect("budgets", "season");
    // One press moves 5% of the weekly 10,000, which is 500 a week or 26,000 over 52 weeks, out of
    // the transfer funds.
    panel->OnMoveToWageBudget();
    host::App::RunFrames(1);
    Expect("budgets", "moved");
}

TEST_P(FinanceScreensScreenshotTest, TheInvestorsOpenAndClosed)
{
    MakeScreens();
    InvestmentPanel* panel = OpenDrawn(InvestmentPanel::Create(screens->gameObject(), landscape));
    Expect("investments", "open");
    // 8 June is the last day of the closed period. The open panel is brought in again so that it
    // takes up the new date.
    DateManager::SetDate({2021, 6, 8});
    panel->BringIn(true);
    host::App::RunFrames(1);
    Expect("investments", "closed");
}

// The hub's finance block, from the hub as the user sees it.
TEST_P(FinanceScreensScreenshotTest, TheHubsFinanceBlock)
{
    // The club screens are registered before the hub is built, so they are known by the time the
    // scene is put together.
    ClubScreens::Register();
    GameHubScene::Build(landscape);
    host::App::RunFrames(3);
    Expect("finance-snapshot", "hub");
}

INSTANTIATE_TEST_SUITE_P(Orientations, FinanceScreensScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });
