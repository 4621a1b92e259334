/*
 * Runs the stadium screen's panel, pop-ups and windows against a real club and checks prices,
 * payments, started jobs and button states. The fixture links one panel and its two pop-ups to a
 * tier 3 club, so a press travels from window or panel to the pay pop-up, then to
 * ConstructionController and the user's job list. Most tests set coins, budget or levels first,
 * open the screen next and read the widgets last, because displayed values are worked out on
 * opening or on a panel update. Tests that need a second start of the same kind clear the jobs
 * with HardReset in between.
 */
#include "simulation/SimulationWorld.h"

#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/Utils.h"
#include "services/StoreManager.h"
#include "simulation/ConstructionController.h"
#include "support/WorldBuilder.h"
#include "ui/stadium/AcademyWindow.h"
#include "ui/stadium/FacilitiesUpgradePopUp.h"
#include "ui/stadium/FacilitiesWindow.h"
#include "ui/stadium/MedicalWindow.h"
#include "ui/stadium/StadiumFacilities_Panel.h"
#include "ui/stadium/StadiumConstructionView.h"
#include "ui/stadium/TrainingWindow.h"
#include "ui/stadium/StadiumUpgrade_Popup.h"
#include "ui/stadium/Stadium_Panel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using T = ConstructionType;

// The user's club with money, the stadium screen and its upgrade pop-ups, each widget a real object.
class StadiumUpgradesTest : public SimulationWorld {
protected:
    // The base world must exist before AddClub. The panel and the pay pop-up point at each other,
    // and both links are made before SetupPanel runs, so the panel is never set up without its
    // pop-up.
    void SetUp() override
    {
        SimulationWorld::SetUp();
        ScreenRequests::SetServer(nullptr);
        club = &AddClub();
        // A stadium level packs two tiers, with five levels to each stadium tier: 11 is (3 - 1) x
        // 5 + 1. In the same way 21, 26 and 31 in the tests below are the first levels of tiers 5,
        // 6 and 7.
        club->_stadiumLevel = 11; // stadium tier 3, seating tier 1
        club->_fanbase = 1000000;
        club->_medicalLevel = 2;
        club->_trainingLevel = 3;
        club->GetFinanceController().Initialise(club);
        // Written after Initialise, so that this budget is the one the tests start with. It is
        // large enough that money falls short only where a test lowers it.
        club->GetFinanceController()._transferBudget = 10000000;
        SetMyClub(*club);
        World::SetMyClub(club);

        panel = Object("Stadium Panel")->AddComponent<Stadium_Panel>();
        popUp = Object("Upgrade PopUp")->AddComponent<FacilitiesUpgradePopUp>();
        popUp->upgradeButton = Object("Upgrade Pay Money")->AddComponent<host::Button>();
        popUp->coinDevCostText = Object("Coin Cost")->AddComponent<host::Text>();
        popUp->developmentText = Object("Development")->AddComponent<host::Text>();
        popUp->expediteCostText = Object("Expedite Cost")->AddComponent<host::Text>();
        popUp->refusalText = Object("Refusal")->AddComponent<host::Text>();
        popUp->_notEnoughFundsDisplay = Object("Not Enough Funds");
        popUp->_stadiumPanel = panel;
        panel->facilitiesUpgradePopUp = popUp;
        panel->SetupPanel();

        stadiumPopUp = Object("Stadium Upgrade PopUp")->AddComponent<StadiumUpgrade_Popup>();
        stadiumPopUp->_parent = panel;
        stadiumPopUp->_price = Object("Price")->AddComponent<host::Text>();
        stadiumPopUp->_timeText = Object("Time")->AddComponent<host::Text>();
        stadiumPopUp->_fanbaseIncrease = Object("Fans")->AddComponent<host::Text>();
        stadiumPopUp->_nextRankBtn = Object("Next")->AddComponent<host::Button>();
        stadiumPopUp->_prevRankBtn = Object("Prev")->AddComponent<host::Button>();
        stadiumPopUp->_upgradeBtn = Object("Upgrade")->AddComponent<host::Button>();
    }
    void TearDown() override
    {
        // World keeps a plain pointer to the club, so it is cleared before the base class takes
        // the simulation down; otherwise it could outlive the club it points to.
        World::SetMyClub(nullptr);
        SimulationWorld::TearDown();
    }

    static host::GameObject* Object(const std::string& name) { return host::GameObject::Create(name); }

    // Spends the whole balance before adding, so the user ends with exactly this number whatever
    // he had before. Exact balances matter because the coin price itself depends on the balance.
    void SetCoins(int32_t coins)
    {
        user().SpendCoins(user().GetCoinBalance());
        user().AddCoins(coins, false);
    }

    // Type, target level and money cost are set before the pop-up is shown, so what it displays
    // belongs to this upgrade. Tests that check the panel's own choice of level and cost go
    // through the panel instead.
    void OpenUpgrade(T type, int level, int32_t money)
    {
        popUp->SetUpgradeDetails(type, level, money, false);
        popUp->BringIn(true);
    }

    // A running job of that kind with `left` days to go.
    ConstructionJob& RunningJob(T type, int left)
    {
        // Starts the job directly through the controller, past the pop-up, so neither budget nor
        // coins are involved. No job of the same kind may be running, since the start would be
        // refused.
        EXPECT_TRUE(ConstructionController::BeginNewConstructionJob(*club, type, 3, 1000, false, 1));
        // The job just started is taken to be the last in the user's list, so nothing else may be
        // started between these two lines.
        ConstructionJob& job = user().constructionJobs.back();
        // Counted back from the job's own length, so callers need not know it: with a length of
        // 120 and 20 days left, 100 days have passed. `left` should not exceed the length, or the
        // count turns negative.
        job._daysPassed = static_cast<int16_t>(job._jobLength - left);
        return job;
    }

    // The development costs booked so far. Tests compare it with the price, or with 0, to tell
    // whether a money purchase really went through.
    int32_t DevCosts() const { return club->GetFinanceController()._twDevCosts; }

    Club* club = nullptr;
    Stadium_Panel* panel = nullptr;
    FacilitiesUpgradePopUp* popUp = nullptr;
    StadiumUpgrade_Popup* stadiumPopUp = nullptr;
};

TEST_F(StadiumUpgradesTest, CoinPricesFollowTheBalanceAndTheTier)
{
    // The rows with 100 coins show the base prices: 25,000 for an ordinary stadium tier and
    // 100,000 for the step into tier 7, so tier 5 to 7 costs 25,000 + 100,000. A richer user pays
    // a multiple: with 700,000 coins two tiers cost 2 x 25,000 x 4 = 200,000.
    const struct {
        int32_t coins;
        T type;
        int stadiumLevel, newLevel;
        int32_t price;
    } cases[] = {
        {400000, T::trainingGround, 11, 3, 40000}, // 5,000 x 4 x 2
        {100, T::medical, 11, 3, 20000},
        {100, T::stadium, 21, 7, 125000}, // tier 5 to the top: one tier and the surcharge
        {100, T::stadium, 21, 6, 25000},
        {100, T::stadium, 26, 7, 100000},
        {700000, T::stadium, 11, 5, 200000}, // two tiers at multiplier 4
    };
    for (const auto& c : cases) {
        // Balance and stadium level must be in place before SetUpgradeDetails, which works out the
        // coin price from them. The money cost is the same 1000 in every row, so it cannot explain
        // a difference.
        SetCoins(c.coins);
        club->_stadiumLevel = static_cast<int8_t>(c.stadiumLevel);
        popUp->SetUpgradeDetails(c.type, c.newLevel, 1000, false);
        EXPECT_EQ(popUp->_coinCost, c.price) << c.coins << " " << static_cast<int>(c.type) << " " << c.newLevel;
    }
}

TEST_F(StadiumUpgradesTest, SpeedUpsArePricedByTheDaysLeft)
{
    // The price depends on the kind of work as well as on the days: 30 days cost 1250 for medical
    // but 1000 for the academy. A job with 0 days left still costs 250.
    const struct {
        T type;
        int days;
        int32_t price;
    } cases[] = {
        {T::medical, 2, 250}, {T::medical, 20, 750}, {T::medical, 30, 1250},
        {T::stadium, 9, 500}, {T::academy, 30, 1000}, {T::fitness, 0, 250},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FacilitiesUpgradePopUp::GetExpediteCoinPrice(c.type, c.days), c.price)
            << static_cast<int>(c.type) << " " << c.days;
}

TEST_F(StadiumUpgradesTest, MoneyPaysTheWorksAndBooksThemAsDevelopment)
{
    // Opened through the panel, which picks the target itself: the club's medical level 2 plus one
    // gives 3, at the club's own upgrade cost.
    panel->OnUpgradeMedical();
    const int32_t cost = club->GetMedicalUpgradeCost();
    EXPECT_EQ(popUp->upgradeToLevel, 3);
    EXPECT_EQ(popUp->cost, cost);
    EXPECT_TRUE(popUp->upgradeButton->interactable());
    EXPECT_FALSE(popUp->_notEnoughFundsDisplay->activeSelf());
    popUp->FinancePurchasePress();
    EXPECT_EQ(DevCosts(), cost);
    // An ASSERT, because the next lines dereference the job and a null one must end the test here.
    // The panel already knows the job without an update call from the test, so the purchase itself
    // refreshes it.
    ASSERT_TRUE(panel->ActiveJob(T::medical));
    EXPECT_EQ(panel->ActiveJob(T::medical)->_newLevel, 3);
    EXPECT_EQ(panel->ActiveJob(T::medical)->_jobLength, 120);
}

TEST_F(StadiumUpgradesTest, TooLittleMoneyOrAFreeStadiumLeavesOnlyTheCoins)
{
    club->GetFinanceController()._transferBudget = 1000;
    OpenUpgrade(T::medical, 3, 5000);
    EXPECT_FALSE(popUp->upgradeButton->interactable());
    EXPECT_TRUE(popUp->_notEnoughFundsDisplay->activeSelf());
    // The handler is called directly, past the disabled button, so it has to refuse by its own
    // check: 5000 is over the budget of 1000.
    popUp->FinancePurchasePress();
    EXPECT_FALSE(ConstructionController::JobExists(club->_clubID, T::medical));
    EXPECT_EQ(DevCosts(), 0);

    club->_stadiumLevel = 26; // tier 6: the top tier's money cost is 0
    OpenUpgrade(T::stadium, 7, Club::GetNewStadiumCost(7));
    // With a money cost of 0 the button is hidden rather than disabled, and no shortage is shown,
    // since a price of 0 is not a lack of funds. This step can be paid for in coins only.
    EXPECT_FALSE(popUp->upgradeButton->gameObject()->activeSelf());
    EXPECT_FALSE(popUp->_notEnoughFundsDisplay->activeSelf());
    EXPECT_EQ(popUp->developmentText->text(), "");
    popUp->FinancePurchasePress();
    EXPECT_FALSE(ConstructionController::JobExists(club->_clubID, T::stadium)) << "a hidden button builds nothing";
    // Exactly the price of the step into tier 7, so the purchase must accept a balance equal to
    // the price and leave 0.
    SetCoins(100000);
    popUp->CoinPurchasePressed();
    EXPECT_TRUE(ConstructionController::JobExists(club->_clubID, T::stadium));
    EXPECT_EQ(user().GetCoinBalance(), 0);
}

// A refused job must cost nothing, whether money or coins would have paid.
TEST_F(StadiumUpgradesTest, ARefusedJobIsNeverPaidFor)
{
    // The running medical job is the ground for refusal here, not the means to pay: the budget is
    // 10,000,000 against a cost of 5000, and the user holds 100,000 coins. Both pay buttons are
    // tried, and the job count at the end shows that no second job slipped in.
    RunningJob(T::medical, 10);
    SetCoins(100000);
    OpenUpgrade(T::medical, 3, 5000);
    popUp->FinancePurchasePress();
    EXPECT_EQ(DevCosts(), 0);
    popUp->CoinPurchasePressed();
    EXPECT_EQ(user().GetCoinBalance(), 100000);
    EXPECT_FALSE(popUp->refusalText->text().empty());
    EXPECT_EQ(ConstructionController::GetActiveJobsForClub(club->_clubID).size(), 1u);
}

TEST_F(StadiumUpgradesTest, ANewStadiumExtendsTheContractUnlessTheClubIsHisOwn)
{
    SetCoins(1000000);
    const int32_t expiry = user().contractExpiry;
    OpenUpgrade(T::stadium, 4, Club::GetNewStadiumCost(4));
    popUp->CoinPurchasePressed();
    EXPECT_TRUE(ConstructionController::JobExists(club->_clubID, T::stadium));
    EXPECT_EQ(user().contractExpiry, expiry + 1);
    bool mailed = false;
    // Other mail may have been posted as well, so one message of this type anywhere in the list is
    // enough.
    for (const PostedMail& mail : PostedMails())
        mailed = mailed || mail.mailType == static_cast<int32_t>(MailType::StadiumUpgradeNewContract);
    EXPECT_TRUE(mailed);

    // Drops the first stadium job. Without this the second purchase would be refused, and
    // JobExists would still be true because of the first one. The expected expiry stays at one
    // year over the start, which is the extension from the first purchase.
    ConstructionController::HardReset();
    user().playingAnyClubMode = true;
    OpenUpgrade(T::stadium, 4, Club::GetNewStadiumCost(4));
    popUp->CoinPurchasePressed();
    EXPECT_TRUE(ConstructionController::JobExists(club->_clubID, T::stadium));
    EXPECT_EQ(user().contractExpiry, expiry + 1) << "no extension in any-club mode";
}

TEST_F(StadiumUpgradesTest, ASpeedUpIsPaidInCoinsOnce)
{
    RunningJob(T::medical, 20);
    SetCoins(700);
    panel->OnExpedite(T::medical);
    // For a speed-up the pop-up's `cost` holds coins, not money: 20 days of medical work cost 750.
    // FinancePurchasePress therefore draws on the coin balance here, and 700 coins are too few.
    EXPECT_EQ(popUp->cost, 750);
    EXPECT_EQ(popUp->expediteCostText->text(), "750");
    popUp->FinancePurchasePress();
    EXPECT_FALSE(user().constructionJobs.back()._expedited) << "coins short";
    EXPECT_EQ(user().GetCoinBalance(), 700);

    SetCoins(1000);
    panel->OnExpedite(T::medical);
    popUp->FinancePurchasePress();
    EXPECT_TRUE(user().constructionJobs.back()._expedited);
    // 1000 - 750 = 250. The panel's view of the job is checked next to the user's list, so both
    // must show the speed-up.
    EXPECT_EQ(user().GetCoinBalance(), 250);
    EXPECT_TRUE(panel->ActiveJob(T::medical)->_expedited);

    panel->OnExpedite(T::medical);
    popUp->FinancePurchasePress();
    EXPECT_EQ(user().GetCoinBalance(), 250) << "a job is sped up once";
}

// The speed-up shows both pay buttons; the one marked with coins pays it too.
TEST_F(StadiumUpgradesTest, TheCoinButtonPaysASpeedUp)
{
    RunningJob(T::medical, 20);
    SetCoins(1000);
    panel->OnExpedite(T::medical);
    popUp->CoinPurchasePressed();
    EXPECT_TRUE(user().constructionJobs.back()._expedited);
    EXPECT_EQ(user().GetCoinBalance(), 250);
}

TEST_F(StadiumUpgradesTest, TheSeatingWindowsSpeedUpFollowsAStadiumJob)
{
    RunningJob(T::seating, 30);
    RunningJob(T::stadium, 9);
    // The jobs were started behind the panel's back, so it has to look them up before it can
    // choose between them.
    panel->UpdateActiveBuilds();
    SetCoins(10000);
    panel->OnExpediteSeatingOrStadium();
    EXPECT_EQ(popUp->upgrade, T::stadium);
    // This is the price of the stadium job with 9 days left. The seating job has 30 days to go,
    // but the stadium job takes precedence while both run.
    EXPECT_EQ(popUp->cost, 500);
}

TEST_F(StadiumUpgradesTest, StadiumButtonsWaitForARunningStadiumJobOrTheTopTier)
{
    host::Button* button = Object("Stadium Upgrade")->AddComponent<host::Button>();
    panel->_upgradeStadiumBtns = {button};
    panel->UpdateActiveBuilds();
    EXPECT_TRUE(button->interactable());
    RunningJob(T::stadium, 9);
    panel->UpdateActiveBuilds();
    EXPECT_FALSE(button->interactable());
    // The job is removed before the level is raised, so that the top tier alone must keep the
    // button disabled in the last check.
    ConstructionController::HardReset();
    club->_stadiumLevel = 31;
    panel->UpdateActiveBuilds();
    EXPECT_FALSE(button->interactable());
}

TEST_F(StadiumUpgradesTest, TargetsWrapAround)
{
    // One step back from the starting target, the stadium, lands on the medical center, the last
    // in the ring; one step forward returns to the start.
    panel->PreviousTarget();
    EXPECT_EQ(panel->_activeTarget, FocusTarget::MedicalCenter);
    panel->NextTarget();
    EXPECT_EQ(panel->_activeTarget, FocusTarget::Stadium);
    panel->NextTarget();
    panel->NextTarget();
    EXPECT_EQ(panel->_activeTarget, FocusTarget::YouthGround);
}

TEST_F(StadiumUpgradesTest, ThePreviewStepsToTheCapAndStops)
{
    SetCoins(100);
    stadiumPopUp->BringIn(true);
    // The preview opens one tier above the club's own, here 3 + 1. From tier 3 it goes no higher
    // than 6; tier 7 can be previewed only from tier 6 on. The third press shows that the handler
    // keeps to the cap itself, whatever the button's state.
    EXPECT_EQ(stadiumPopUp->previewTier, 4);
    EXPECT_TRUE(stadiumPopUp->_prevRankBtn->interactable());
    stadiumPopUp->NextRankPressed();
    stadiumPopUp->NextRankPressed();
    EXPECT_EQ(stadiumPopUp->previewTier, 6);
    EXPECT_FALSE(stadiumPopUp->_nextRankBtn->interactable()) << "no dead button at the cap";
    stadiumPopUp->NextRankPressed();
    EXPECT_EQ(stadiumPopUp->previewTier, 6);

    club->_stadiumLevel = 26; // tier 6
    stadiumPopUp->BringIn(true);
    EXPECT_EQ(stadiumPopUp->previewTier, 7);
    EXPECT_EQ(stadiumPopUp->_price->text(), "100,000") << "the price the pop-up will charge";
    EXPECT_FALSE(stadiumPopUp->_nextRankBtn->interactable());

    club->_stadiumLevel = 31; // tier 7
    stadiumPopUp->BringIn(true);
    // There is no tier 8, so the preview stays at 7 and shows placeholders in place of a price and
    // a duration.
    EXPECT_EQ(stadiumPopUp->previewTier, 7);
    EXPECT_FALSE(stadiumPopUp->_upgradeBtn->interactable());
    EXPECT_EQ(stadiumPopUp->_price->text(), "N/A");
    EXPECT_EQ(stadiumPopUp->_timeText->text(), "N/A");
    EXPECT_EQ(stadiumPopUp->_fanbaseIncrease->text(), "0%");
}

// The promised gain is what the finished stadium gives: one growth, up to the fan ceiling.
TEST_F(StadiumUpgradesTest, ThePreviewPromisesTheFansTheWorksBring)
{
    SetCoins(100);
    // Two tiers ahead double the price but still bring a single growth of 5%. Near the ceiling of
    // 5,000,000 fans only the remainder counts: from 4,900,000 that is 100,000, or about 2%, and
    // at the ceiling nothing.
    const struct {
        int32_t fans;
        int ahead;
        std::string price, gain;
    } cases[] = {
        {1000000, 1, "25,000", "5%"},
        {1000000, 2, "50,000", "5%"},
        {4900000, 1, "25,000", "2%"},
        {5000000, 1, "25,000", "0%"},
    };
    for (const auto& c : cases) {
        club->_fanbase = c.fans;
        stadiumPopUp->BringIn(true);
        // Counts from 1 because BringIn already shows the first tier ahead.
        for (int i = 1; i < c.ahead; ++i) stadiumPopUp->NextRankPressed();
        EXPECT_EQ(stadiumPopUp->_price->text(), c.price) << c.fans << " " << c.ahead;
        EXPECT_EQ(stadiumPopUp->_fanbaseIncrease->text(), c.gain) << c.fans << " " << c.ahead;
        // The duration follows the previewed tier: tier 4 takes 56 x 4 + 168 = 392 days and tier 5
        // takes 448.
        EXPECT_EQ(stadiumPopUp->_timeText->text(), std::to_string(56 * (4 + c.ahead - 1) + 168) + " days");

        // Read before SetStadiumTier, which changes the fanbase the forecast starts from.
        const int32_t promised = club->GetFanbaseAfterNewStadium(3 + c.ahead);
        club->SetStadiumTier(3 + c.ahead, 1);
        EXPECT_EQ(club->_fanbase, promised) << "the finished works give what was shown";
        // Back to tier 3, so the next row's preview starts at tier 4 again. The fanbase needs no
        // reset, as each row sets its own.
        club->_stadiumLevel = 11;
    }
}

TEST_F(StadiumUpgradesTest, PurchaseOpensTheUpgradeAtThePreviewedTier)
{
    stadiumPopUp->BringIn(true);
    stadiumPopUp->NextRankPressed();
    // The preview moved from 4 to 5 before this press, so the pay pop-up must receive the tier on
    // show, with its money cost, and not merely the club's next one.
    stadiumPopUp->PurchasePressed();
    EXPECT_EQ(popUp->upgrade, T::stadium);
    EXPECT_EQ(popUp->upgradeToLevel, 5);
    EXPECT_EQ(popUp->cost, Club::GetNewStadiumCost(5));
}

TEST(StadiumConstructionViewTest, TimeLeftAndShareDone)
{
    using T = ConstructionType;
    // Up to 28 days are given in days, more in weeks rounded up: 80 - 52 = 28 days, but 80 - 51 =
    // 29 days makes 5 weeks. The share is rounded and padded to two digits: 51 of 80 is 63.75%,
    // shown as 64%, and 1 of 60 is shown as 02%. An expedited job's days are divided before the
    // choice of unit, so 60 academy days become 20.
    const struct {
        T type;
        int length, passed;
        bool expedited;
        const char* left;
        const char* done;
    } cases[] = {
        {T::medical, 80, 52, false, "28 days left", "65%"},
        {T::medical, 80, 51, false, "5 weeks left", "64%"},
        {T::stadium, 400, 0, true, "15 weeks left", "00%"}, // 100 days of quadruple work
        {T::academy, 60, 0, true, "20 days left", "00%"},   // a third of the days
        {T::academy, 60, 1, false, "9 weeks left", "02%"},
        {T::fitness, 0, 0, false, "0 days left", "100%"},   // a job of no length is done
        {T::fitness, 40, -5, false, "7 weeks left", "00%"}, // a damaged count is none
    };
    for (const auto& c : cases) {
        ConstructionJob job(1, c.type, static_cast<int16_t>(c.length), 2, c.expedited);
        job._daysPassed = static_cast<int16_t>(c.passed);
        EXPECT_EQ(StadiumConstructionView::RemainingText(job), c.left) << c.length << " " << c.passed;
        EXPECT_EQ(StadiumConstructionView::PercentText(job), c.done) << c.length << " " << c.passed;
    }
}

// Each window opens its works only while one may start: the facilities never past the stadium,
// the training ground and the academy in step, everything up to level 6.
TEST_F(StadiumUpgradesTest, WindowsFollowTheirBuildingsRules)
{
    // The windows get no widgets, because CanUpgrade is asked with the club alone and decides from
    // its levels.
    auto* facilities = Object("Facilities Window")->AddComponent<FacilitiesWindow>();
    auto* training = Object("Training Window")->AddComponent<TrainingWindow>();
    auto* academy = Object("Academy Window")->AddComponent<AcademyWindow>();
    auto* medical = Object("Medical Window")->AddComponent<MedicalWindow>();
    // The stadium is tier 3 throughout, so facilities at 2 may grow and at 3 may not. Training
    // takes the lead from 3/3; at 4/3 it waits and the academy may catch up. Medical may go from 5
    // to 6, and no further.
    const struct {
        int facilities, training, youth, medical;
        bool facilitiesOpen, trainingOpen, academyOpen, medicalOpen;
    } cases[] = {
        {2, 3, 3, 5, true, true, false, true},
        {3, 4, 3, 6, false, false, true, false},
        {6, 6, 6, 7, false, false, false, false}, // 7: a damaged level
    };
    for (const auto& c : cases) {
        club->_facilitiesLevel = static_cast<int8_t>(c.facilities);
        club->_trainingLevel = static_cast<int8_t>(c.training);
        club->_youthLevel = static_cast<int8_t>(c.youth);
        club->_medicalLevel = static_cast<int8_t>(c.medical);
        EXPECT_EQ(facilities->CanUpgrade(*club), c.facilitiesOpen) << c.facilities;
        EXPECT_EQ(training->CanUpgrade(*club), c.trainingOpen) << c.training << "/" << c.youth;
        EXPECT_EQ(academy->CanUpgrade(*club), c.academyOpen) << c.training << "/" << c.youth;
        EXPECT_EQ(medical->CanUpgrade(*club), c.medicalOpen) << c.medical;
    }
}

TEST_F(StadiumUpgradesTest, AWindowsButtonWaitsForItsRunningJob)
{
    auto* medical = Object("Medical Window")->AddComponent<MedicalWindow>();
    medical->_upgradeButton = Object("Medical Upgrade")->AddComponent<host::Button>();
    medical->_costText = Object("Medical Cost")->AddComponent<host::Text>();
    medical->_regularDisplay = Object("Medical Regular");
    medical->_constructionDisplay.remainingDuration = Object("Medical Remaining")->AddComponent<host::Text>();
    medical->_parentPanel = panel;
    // Window and panel need each other: the panel refreshes the window through this pointer, and
    // the window opens the upgrade through its parent.
    panel->_medicalDisplay = medical;
    panel->UpdateConstructionDisplays();
    EXPECT_TRUE(medical->_upgradeButton->interactable());
    EXPECT_EQ(medical->_costText->text(), "Cost: " + Utils::GetFormattedCurrency(club->GetMedicalUpgradeCost()));
    // The test wires the button itself, so that Press runs the window's handler and opens the pay
    // pop-up.
    medical->_upgradeButton->onClick.Subscribe([medical] { medical->UpgradePressed(); });
    medical->_upgradeButton->Press();
    popUp->FinancePurchasePress();
    EXPECT_FALSE(medical->_regularDisplay->activeSelf());
    // The test asks for no second update, so the purchase must have refreshed the window. The
    // 120-day job is 17.1 weeks, rounded up to 18.
    EXPECT_EQ(medical->_constructionDisplay.remainingDuration->text(), "18 weeks left");
}

// The summary screen's button opens the facilities' upgrade only where their own window would.
TEST_F(StadiumUpgradesTest, TheFacilitiesSummaryOpensOnlyAnUpgradeThatMayStart)
{
    auto* summary = Object("Stadium Facilities")->AddComponent<StadiumFacilities_Panel>();
    summary->facilitiesUpgradePopUp = popUp;
    summary->upgradeButton = Object("Facilities Summary Upgrade")->AddComponent<host::Button>();
    const struct {
        int level;
        bool running, opens;
    } cases[] = {{2, false, true}, {3, false, false}, {6, false, false}, {7, false, false}, {2, true, false}};
    for (const auto& c : cases) {
        // Each row starts without jobs, so a running one counts only in the row that asks for it.
        ConstructionController::HardReset();
        if (c.running) RunningJob(T::facilities, 10);
        club->_facilitiesLevel = static_cast<int8_t>(c.level);
        // 0 marks a pop-up that was not opened. It is set again in each row, or the level from an
        // earlier row would pass for a new opening.
        popUp->upgradeToLevel = 0;
        summary->BringIn(true);
        EXPECT_EQ(summary->upgradeButton->interactable(), c.opens) << c.level << " " << c.running;
        // Called even when the button is disabled, so the handler must apply the same rule itself.
        // At level 2 with no job it opens level 3; in the other rows the mark stays 0.
        summary->OnUpgradeFacilities();
        EXPECT_EQ(popUp->upgradeToLevel, c.opens ? c.level + 1 : 0) << c.level << " " << c.running;
    }
}

} // namespace
