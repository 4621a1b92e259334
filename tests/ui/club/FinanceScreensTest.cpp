/*
 * Checks the finance arithmetic on its own, then the finance panels through the text, colour,
 * visibility and button state they show. The fixtures build a league of three, set the user's
 * books directly and open each panel in its own group. Tests then change the books or the date and
 * either bring the panel in again, refresh it or press one of its buttons, since the panels do not
 * follow the model by themselves. The budget tests add a squad and a known wage budget, so that
 * each move between wages and transfer funds can be worked out by hand.
 */
#include "../HubWorld.h"

#include "host/core/Localisation.h"
#include "host/core/App.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "model/FinanceController.h"
#include "ui/club/BudgetsPanel.h"
#include "ui/club/FinanceFigures.h"
#include "ui/club/FinancesPanel.h"
#include "ui/club/FinancialBreakdown_Panel.h"
#include "ui/club/FinancialSnapshotPanel.h"
#include "ui/club/InvestmentPanel.h"
#include "ui/club/RaiseFinanceScreenUtil.h"
#include "ui/framework/ProfitLossTextColour.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

// The change is the difference divided by last season's figure: (90000 - 120000) / 120000 is -25%.
// A zero last season has no percentage and gives a dash. The sign of a negative base is kept, so
// 120000 against -60000 is 180000 / -60000, or -300%, although the amount rose.
TEST(FinanceFigures, ChangeFromLastSeason)
{
    struct Case {
        int64_t thisSeason, lastSeason;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{90000, 120000, "-25%"},
                                           {180000, 120000, "50%"},
                                           {500, 0, "-"},
                                           {0, 120000, "-100%"},
                                           // Cut toward zero, not rounded: -0.99..% is 0%.
                                           {119999, 120000, "0%"},
                                           {120000, -60000, "-300%"}}) {
        SCOPED_TRACE(std::to_string(c.thisSeason) + " against " + std::to_string(c.lastSeason));
        EXPECT_EQ(FinanceFigures::ChangeText(c.thisSeason, c.lastSeason), c.text);
    }
}

// Converting NaN, an infinity or an out-of-range double to an integer is undefined in C++, so
// these inputs need handling before the cast. NaN and both infinities become 0, fractions are cut
// toward zero, and a huge finite value must at least keep its sign. Clamp32 stops at the 32-bit
// limit instead of wrapping.
TEST(FinanceFigures, MoneyOfARealNumberIsAlwaysAWholeAmount)
{
    EXPECT_EQ(FinanceFigures::WholeUnits(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(FinanceFigures::WholeUnits(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(FinanceFigures::WholeUnits(-std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(FinanceFigures::WholeUnits(12345.99), 12345);
    EXPECT_EQ(FinanceFigures::WholeUnits(-12345.99), -12345);
    EXPECT_GT(FinanceFigures::WholeUnits(1e30), 0);
    EXPECT_EQ(FinanceFigures::Clamp32(int64_t{5000000000}), std::numeric_limits<int32_t>::max());
}

TEST(FinanceFigures, InvestorsStayAwayFromTheFirstOfMayToTheEighthOfJune)
{
    struct Case {
        host::Date date;
        bool closed;
    };
    // Both ends of the closed period are inclusive, so the cases sit on each boundary and on the
    // day just outside it.
    for (const Case& c : std::vector<Case>{{{2021, 4, 30}, false},
                                           {{2021, 5, 1}, true},
                                           {{2021, 5, 31}, true},
                                           {{2021, 6, 8}, true},
                                           {{2021, 6, 9}, false},
                                           {{2021, 12, 25}, false}}) {
        SCOPED_TRACE(c.date.ToString("d"));
        EXPECT_EQ(FinanceFigures::InvestmentsClosed(c.date), c.closed);
    }
}

// The finance screens over the user's club in a league of three, each in a group of its own.
class FinanceScreensTest : public HubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        MakeLeagueOfThree({2020, 10, 3});
        // The health is set after Initialise so that it is the value that stands. The investor and
        // wage cap tests depend on the multiplier it gives staying below 2.
        Books().Initialise(mine);
        // A wage cap of 1.25.
        Books()._financialHealth = 3;
        CreateController();
        MakeScreens();
    }

    // Returns the pointer with its concrete type, so a test can create, open and keep a panel in
    // one line and still reach its widgets.
    template <typename Panel>
    Panel* Open(Panel* panel)
    {
        OpenInOwnGroups(panel);
        return panel;
    }

    // Players paid `wage` a week each.
    void AddSquad(int players, int32_t wage)
    {
        for (int i = 0; i < players; ++i) AddPlayer(mine)._wage(wage);
    }

    FinanceController& Books() { return mine->GetFinanceController(); }

    static std::string TextOf(host::Text* text) { return text ? text->text() : "<none>"; }
    // Expected amounts go through the shared currency formatter, so the tests check which amount
    // is shown and do not fix the currency format.
    static std::string Money(int64_t amount) { return Utils::GetFormattedCurrency(amount); }
};

TEST_F(FinanceScreensTest, TheOverviewComparesEachStreamWithLastSeason)
{
    Books()._netGateIncome = 90000;
    Books()._lastYearsGateReceipts = 120000;
    Books()._netMerchIncome = 180000;
    Books()._lastYearsMerchandiseRevenue = 120000;
    Books()._netCommercialIncome = 4000;
    // Commercial sales had nothing last season, which takes the dash branch of the percentage text
    // rather than dividing by zero.
    Books()._lastYearsCommercialSalesRevenue = 0;
    Books()._lastYearsSponsorshipRevenue = 75000;
    Books()._tvMoney = std::numeric_limits<float>::quiet_NaN();
    Books()._balance = -2500;
    auto* panel = Open(FinancesPanel::Create(screens->gameObject(), true));
    EXPECT_EQ(TextOf(panel->gateReciptsDiff), "-25%");
    EXPECT_EQ(TextOf(panel->MerchandiseDiff), "50%");
    EXPECT_EQ(TextOf(panel->CommercialSalesDiff), "-");
    EXPECT_EQ(TextOf(panel->gateReciptsThisYear), Money(90000));
    EXPECT_EQ(TextOf(panel->gateReciptsLastYear), Money(120000));
    EXPECT_EQ(TextOf(panel->annualSponsorshipRevenueLastYear), "Last season: " + Money(75000));
    // Television money the books could not reckon shows as nothing, not as a wild number.
    EXPECT_EQ(TextOf(panel->annualTVRevenue), Money(0));
    EXPECT_EQ(TextOf(panel->balanceTextCol->amountText), Money(-2500));
    EXPECT_EQ(TextOf(panel->financialHealthText), host::Localisation::Get("HealthOkay"));
}

TEST_F(FinanceScreensTest, TheBreakdownOpensLastWeekAtTheBalanceItBeganWith)
{
    Books()._balance = 1000000;
    Books()._twGateIncome = 80000;
    Books()._twMerchIncome = 12000;
    // Closes the week: the income entered above becomes last week's, and the balance moves by the
    // net. The opening balance is therefore expected to be the 1,000,000 held before this call,
    // and the closing balance the one held after it.
    Books().UpdateWeeklyFinances();
    // With a net of zero the opening and closing balances would be equal, and the checks below
    // could not tell one from the other.
    ASSERT_NE(Books().GetLastWeekNet(), 0);
    auto* panel = Open(FinancialBreakdown_Panel::Create(screens->gameObject(), true));
    EXPECT_EQ(TextOf(panel->_openingBalanceText), Money(1000000));
    EXPECT_EQ(TextOf(panel->_closingBalanceText), Money(Books()._balance));
    EXPECT_EQ(TextOf(panel->_lwNetText), Money(Books()._balance - 1000000));
    EXPECT_EQ(TextOf(panel->_twGateIncomeText), Money(80000));
    EXPECT_EQ(TextOf(panel->_annGateIncomeText), Money(80000));
    // The panel's tw texts show the week that has just been closed, which is why the total is
    // compared with GetLastWeekIncome.
    EXPECT_EQ(TextOf(panel->_twTotalIncomeText), Money(Books().GetLastWeekIncome()));
    EXPECT_EQ(TextOf(panel->_annTotalCostsText), Money(Books().GetAnnualOutgoings()));
}

TEST_F(FinanceScreensTest, TheHubBlockSaysNotApplicableWithoutAClub)
{
    host::GameObject* block = host::RectTransform::CreateObject("Snapshot Finance", screens->gameObject())->gameObject();
    std::vector<std::string> names;
    // The block is built by hand from the panel's own row definitions: the last child of each row
    // names the object that carries its value. The order of the rows matters, because the texts
    // are assigned by index further down.
    for (const ui::Part& row : FinancialSnapshotPanel::Rows()) {
        host::GameObject* object = host::RectTransform::CreateObject(row.children.back().name, block)->gameObject();
        object->AddComponent<host::Text>();
        names.push_back(row.children.back().name);
    }
    auto* snapshot = block->AddComponent<FinancialSnapshotPanel>();
    std::vector<host::Text*> texts;
    for (const std::string& name : names) texts.push_back(host::GameObject::Find(name)->GetComponent<host::Text>());
    // Puts the colouring component on the same object as the text and points it at that text, as
    // the four money fields need. The fifth field, health, is a plain text.
    auto colour = [&](size_t i) {
        auto* amount = texts[i]->gameObject()->AddComponent<ProfitLossTextColour>();
        amount->amountText = texts[i];
        return amount;
    };
    snapshot->_netTextCol = colour(0);
    snapshot->_balanceTextCol = colour(1);
    snapshot->_wageBudgetTextCol = colour(2);
    snapshot->_transferBudgetTextCol = colour(3);
    snapshot->_financialHealthText = texts[4];

    Books()._balance = 42000;
    snapshot->RefreshPanel();
    EXPECT_EQ(texts[1]->text(), Money(42000));
    EXPECT_EQ(texts[4]->text(), host::Localisation::Get("HealthOkay"));

    // Both the user's club id and the controller's club pointer are changed, so the model agrees
    // that there is no club before the refresh.
    user()._club = TRVUser::Unemployed;
    GameController::Instance->_myClub = nullptr;
    snapshot->RefreshPanel();
    for (host::Text* text : texts) EXPECT_EQ(text->text(), host::Localisation::Get("NotApplicable")) << text->gameObject()->name();
}

TEST_F(FinanceScreensTest, TheBillionaireStaysAwayFromAClubWithMoreThanHalfABillion)
{
    DateManager::SetDate({2020, 10, 3});
    // The wage cap multiplier also affects the big investors, so it is pinned below 2 here to
    // leave the balance as the one thing that varies.
    ASSERT_LT(Books().GetWageCapMultiplier(), 2.0f);
    auto* panel = Open(InvestmentPanel::Create(screens->gameObject(), true));
    // The limit is inclusive: 500,000,000 still opens the button and one more closes it. The final
    // 0 shows that the same panel opens it again after a refusal.
    for (const auto& [balance, open] : std::vector<std::pair<int32_t, bool>>{{500000000, true}, {500000001, false}, {0, true}}) {
        SCOPED_TRACE(balance);
        Books()._balance = balance;
        panel->BringIn(true);
        EXPECT_EQ(panel->BillionaireInvestmentBtn->interactable(), open);
        EXPECT_TRUE(panel->raiseFinance->localInvestmentBtn->interactable());
    }
}

TEST_F(FinanceScreensTest, InvestorsOpenOnTheNinthOfJune)
{
    DateManager::SetDate({2021, 6, 8});
    auto* panel = Open(InvestmentPanel::Create(screens->gameObject(), true));
    RaiseFinanceScreenUtil& util = *panel->raiseFinance;
    // The first three buttons are the small investors and the last three the big ones, and the
    // locks follow the same order. The loops below split both lists at index 3, so a reordering
    // here would break them.
    const std::vector<host::Button*> all{util.localInvestmentBtn,       util.supportersInvestmentBtn, util.celebrityInvestmentBtn,
                                         util.billionaireInvestmentBtn, util.millionaireInvestmentBtn, util.globalInvestmentBtn};
    const std::vector<host::GameObject*> locks{util.localInvestmentLock,       util.supportersInvestmentLock, util.celebrityInvestmentLock,
                                               util.billionaireInvestmentLock, util.millionaireInvestmentLock, util.globalInvestmentLock};
    EXPECT_TRUE(util.lockedObject->activeSelf());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_FALSE(all[i]->interactable()) << i;
        // In the closed period one shared lock covers the screen, so the separate locks stay
        // hidden even though no button can be pressed.
        EXPECT_FALSE(locks[i]->activeSelf()) << i;
    }

    DateManager::SetDate({2021, 6, 9});
    panel->BringIn(true);
    EXPECT_FALSE(util.lockedObject->activeSelf());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(all[i]->interactable()) << i;
        EXPECT_FALSE(locks[i]->activeSelf()) << i;
    }
    // The wage cap of a club of this health is below 2: the big investors come too.
    for (size_t i = 3; i < all.size(); ++i) EXPECT_TRUE(all[i]->interactable()) << i;

    // Unemployed, only the small investors.
    GameController::Instance->_myClub = nullptr;
    // Without a club the big investors are refused one by one: each button is disabled and its own
    // lock appears, unlike in the closed period.
    panel->BringIn(true);
    for (size_t i = 3; i < all.size(); ++i) {
        EXPECT_FALSE(all[i]->interactable()) << i;
        EXPECT_TRUE(locks[i]->activeSelf()) << i;
    }
}


// The budgets screen over a club with 10,000 a week for wages set by the board.
class BudgetsScreenTest : public FinanceScreensTest {
protected:
    void SetUp() override
    {
        FinanceScreensTest::SetUp();
        Books()._wageBudget = 520000;
        Books()._netWageChanges = 0;
        Books()._transferBudget = 1000000;
        // 520,000 over 52 weeks is 10,000, the base for every figure in these tests. A fatal
        // failure in SetUp makes the framework skip the test body, so no test runs on a wrong
        // base.
        ASSERT_EQ(Books().GetInitialWeeklyWageBudget(), 10000);
        // About 8,000 a week in wages.
        AddSquad(4, 2000);
        // One panel is built for landscape and one for portrait over the same books. Most tests
        // use the landscape one; the raise button behaves differently in the two.
        panel = BudgetsPanel::Create(screens->gameObject(), true);
        tall = BudgetsPanel::Create(screens->gameObject(), false);
        OpenInOwnGroups(panel, tall);
    }

    // True when every arrow is active. An empty list counts as not shown, so a panel with no
    // arrows wired up cannot pass a check that they are visible.
    bool Shown(const std::vector<host::GameObject*>& arrows) const
    {
        for (host::GameObject* arrow : arrows)
            if (!arrow->activeSelf()) return false;
        return !arrows.empty();
    }

    BudgetsPanel* panel = nullptr;
    BudgetsPanel* tall = nullptr;
};

TEST_F(BudgetsScreenTest, EachPressMovesFivePercentOfTheWeeklyWageBudgetForTheSeason)
{
    // The presses below take the weekly budget from 10,000 to 10,500 and then down to 9,500. The
    // wage bill has to be under that lowest point, or the last move would be refused.
    ASSERT_LT(Books().GetTotalWageBill(true), 9500);
    const int32_t weekly = Books().GetWeeklyWageBudget();
    panel->OnMoveToWageBudget();
    // 5% of the 10,000 set by the board is 500 a week, and 52 weeks of it make 26,000. The step
    // stays at 500 when the budget is 10,500, so it follows the board's figure and not the current
    // one.
    EXPECT_EQ(Books()._transferBudget, 1000000 - 26000);
    EXPECT_EQ(Books().GetWeeklyWageBudget(), weekly + 500);
    EXPECT_EQ(TextOf(panel->weeklyWageBudget), Money(weekly + 500));
    EXPECT_TRUE(Shown(panel->showOnWageIncrease));
    EXPECT_FALSE(Shown(panel->showOnFundsIncrease));
    EXPECT_FLOAT_EQ(panel->TimeToRemoveArrows(), 2.0f);

    panel->OnMoveToAvailableFunds();
    panel->OnMoveToAvailableFunds();
    // Two presses return 52,000 after the 26,000 taken earlier, which leaves the funds 26,000
    // above the start.
    EXPECT_EQ(Books()._transferBudget, 1000000 + 26000);
    EXPECT_EQ(Books().GetWeeklyWageBudget(), weekly - 500);
    EXPECT_TRUE(Shown(panel->showOnFundsIncrease));
    EXPECT_FALSE(Shown(panel->showOnWageIncrease));

    // The arrows go after two seconds.
    host::App::SetFixedDeltaTime(0.25f);
    // Seven frames of 0.25 s make 1.75 s, just short of the limit; two more reach 2.25 s and pass
    // it.
    host::App::RunFrames(7);
    EXPECT_TRUE(Shown(panel->showOnFundsIncrease));
    host::App::RunFrames(2);
    EXPECT_FALSE(Shown(panel->showOnFundsIncrease));
    EXPECT_EQ(panel->TimeToRemoveArrows(), 0.0f);
    // The frame time is a static setting of the app, so it is put back to 0 for the tests that
    // follow.
    host::App::SetFixedDeltaTime(0);
}

TEST_F(BudgetsScreenTest, ARefusedMoveChangesNothingAndShowsNoArrows)
{
    struct Case {
        const char* why;
        bool toWages;
        void (*set)(FinanceController&);
    };
    // Each setter places the books just where a press must fail. The cap case allows 1.25 x
    // 520,000 = 650,000 a year, so a net change of 130,000 already uses it up. The funds case
    // holds 25,999, one short of a step. The wage bill case leaves 400 a week above the bill, less
    // than the 500 a press would take.
    const std::vector<Case> cases{
        {"the wage cap", true,
         [](FinanceController& b) { b._netWageChanges = static_cast<int64_t>(b.GetWageCapMultiplier() * 10000 * 52) - 520000; }},
        {"the funds left", true, [](FinanceController& b) { b._transferBudget = 25999; }},
        // The screen lets 26,000 of 26,000 through, the books refuse it: no move either.
        {"the funds left, exactly", true, [](FinanceController& b) { b._transferBudget = 26000; }},
        {"the wage bill", false, [](FinanceController& b) { b._netWageChanges = (static_cast<int64_t>(b.GetTotalWageBill(true)) + 400) * 52 - 520000; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Both fields go back to their starting values before each setter runs, so one case cannot
        // cause the refusal expected in the next.
        Books()._transferBudget = 1000000;
        Books()._netWageChanges = 0;
        c.set(Books());
        panel->BringIn(true);
        const int32_t funds = Books()._transferBudget;
        const int32_t weekly = Books().GetWeeklyWageBudget();
        c.toWages ? panel->OnMoveToWageBudget() : panel->OnMoveToAvailableFunds();
        EXPECT_EQ(Books()._transferBudget, funds);
        EXPECT_EQ(Books().GetWeeklyWageBudget(), weekly);
        EXPECT_FALSE(Shown(panel->showOnWageIncrease));
        EXPECT_FALSE(Shown(panel->showOnFundsIncrease));
        EXPECT_EQ(panel->TimeToRemoveArrows(), 0.0f);
    }
}

TEST_F(BudgetsScreenTest, ARefusedMoveStillCountsTheDaysOverBudget)
{
    // Over the wage budget and with no funds to move: the press is refused, and the count of days
    // over it starts all the same.
    Books()._netWageChanges = -520000 + 52 * 5000;
    // The changes above leave 260,000 a year, or 5,000 a week, against a bill of about 8,000. With
    // no funds, nothing can be moved to close the gap.
    Books()._transferBudget = 0;
    user().userMessageData.DaysOverBudget = 0;
    panel->OnMoveToWageBudget();
    EXPECT_EQ(Books()._netWageChanges, -520000 + 52 * 5000);
    EXPECT_EQ(user().userMessageData.DaysOverBudget, 1);

    // Back within it, and a move the other way refused: the count ends.
    Books()._netWageChanges = (static_cast<int64_t>(Books().GetTotalWageBill(true)) + 400) * 52 - 520000;
    // The budget is now 400 a week above the bill, so giving up 500 is refused, yet the press
    // still resets the count to 0.
    panel->OnMoveToAvailableFunds();
    EXPECT_EQ(Books()._transferBudget, 0);
    EXPECT_EQ(user().userMessageData.DaysOverBudget, 0);
}

TEST_F(BudgetsScreenTest, AProjectedDeficitIsRed)
{
    const host::Color red = host::Color::FromBytes(0xCD, 0x04, 0x00);
    Books()._transferBudget = 0;
    Books()._netWageChanges = -520000 + 52 * 5000;
    panel->UpdateFinanceData();
    // Confirms that the setup really is a deficit before the colour is checked. The cast makes the
    // sum 64-bit, so adding budget and funds cannot overflow 32 bits.
    ASSERT_LT(static_cast<int64_t>(Books().GetTotalWageBudget()) + Books()._transferBudget - Books().GetProjectedAnnualSpend(), 0);
    EXPECT_EQ(panel->projectedSurplusDeficit->color(), red);
    Books()._transferBudget = 100000000;
    panel->UpdateFinanceData();
    EXPECT_EQ(panel->projectedSurplusDeficit->color(), host::Color::Black());
}

TEST_F(BudgetsScreenTest, TheRaiseButtonIsHiddenInLandscapeAndLockedInPortraitUntilTheNinthOfJune)
{
    // The two dates are the last closed day and the first open one. In landscape the date decides
    // whether the button is visible; in portrait it stays visible and the date decides whether it
    // can be pressed.
    for (const auto& [date, open] : std::vector<std::pair<host::Date, bool>>{{{2021, 6, 8}, false}, {{2021, 6, 9}, true}}) {
        SCOPED_TRACE(date.ToString("d"));
        DateManager::SetDate(date);
        // The layout flag is static and shared, so it is set to match each panel just before that
        // panel is brought in.
        DataManager::Landscape = true;
        panel->BringIn(true);
        EXPECT_EQ(panel->raiseFinancesBtn->gameObject()->activeSelf(), open);
        DataManager::Landscape = false;
        tall->BringIn(true);
        EXPECT_TRUE(tall->raiseFinancesBtn->gameObject()->activeSelf());
        EXPECT_EQ(tall->raiseFinancesBtn->interactable(), open);
    }
    // Leaves the shared flag at landscape, since the loop ends with it set to portrait.
    DataManager::Landscape = true;
}
