/*
 * Tests the stadium windows that offer a building's next upgrade, show running works, or plan new
 * seating. The fixture builds the widgets by hand and wires them into the windows, which share one
 * stadium panel and one upgrade pop-up. Tests set levels on the club or add construction jobs,
 * call UpdateStatus or SetupPanel, and read texts, buttons and level bars. A window does not
 * follow the club by itself in these tests, so each change of level needs another call before the
 * widgets are read. The training picture and the grounds' summary are tested at the end with the
 * same club.
 */
#include "simulation/SimulationWorld.h"

#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "model/FinanceController.h"
#include "model/NumberFormat.h"
#include "model/Utils.h"
#include "simulation/ConstructionController.h"
#include "ui/framework/SegmentedProgressBar.h"
#include "ui/stadium/AcademyWindow.h"
#include "ui/stadium/FacilitiesSnapshot.h"
#include "ui/stadium/FacilitiesUpgradePopUp.h"
#include "ui/stadium/FacilitiesWindow.h"
#include "ui/stadium/FitnessWindow.h"
#include "ui/stadium/MedicalWindow.h"
#include "ui/stadium/SeatingWindow.h"
#include "ui/stadium/Stadium_Panel.h"
#include "ui/stadium/TrainingGroundDisplay.h"
#include "ui/stadium/TrainingWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using T = ConstructionType;

// The user's club at a tier-3 ground with one million fans, the stadium screen and windows whose
// widgets are real objects.
class FacilityWindowsTest : public SimulationWorld {
protected:
    // The panel and the pop-up point at each other, so both have to exist before either link is
    // set. The club also has to be known to the fixture and to World before a window asks for it.
    void SetUp() override
    {
        SimulationWorld::SetUp();
        ScreenRequests::SetServer(nullptr);
        club = &AddClub();
        // One number holds both tiers, five seating tiers to a stadium tier: 11 = 2 x 5 + 1 is
        // stadium 3, seating 1. In the same way 12 is 3 and 2, 15 is 3 and 5, and 33 = 6 x 5 + 3
        // is 7 and 3.
        club->_stadiumLevel = 11; // stadium tier 3, seating tier 1
        club->_fanbase = 1000000;
        club->GetFinanceController().Initialise(club);
        // Far above the dearest upgrade checked here, 6,000,000, so a closed button cannot be put
        // down to a lack of money.
        club->GetFinanceController()._transferBudget = 100000000;
        SetMyClub(*club);
        World::SetMyClub(club);
        panel = Object("Stadium Panel")->AddComponent<Stadium_Panel>();
        popUp = Object("Upgrade PopUp")->AddComponent<FacilitiesUpgradePopUp>();
        popUp->_stadiumPanel = panel;
        panel->facilitiesUpgradePopUp = popUp;
    }
    void TearDown() override
    {
        // World was handed a bare pointer to the club, so it is cleared before the base class
        // takes its world down; otherwise the pointer could outlive the club.
        World::SetMyClub(nullptr);
        SimulationWorld::TearDown();
    }

    static host::GameObject* Object(const std::string& name) { return host::GameObject::Create(name); }
    static host::Text* NewText(const std::string& name) { return Object(name)->AddComponent<host::Text>(); }
    static host::Button* NewButton(const std::string& name) { return Object(name)->AddComponent<host::Button>(); }

    // Builds the widgets that the building windows have in common, for whichever window type is
    // asked for. Fields of one window alone, such as the revenue texts or the preview label, are
    // left for the test that needs them. `segments` is the number of levels the bar can show: 6
    // for buildings, 5 for seating.
    template <typename Window>
    Window* MakeWindow(int segments)
    {
        auto* window = Object("Window")->AddComponent<Window>();
        window->_costText = NewText("Cost");
        window->_durationText = NewText("Duration");
        window->_upgradeButton = NewButton("Upgrade");
        window->_previewButton = NewButton("Preview");
        window->_progressBar = Object("Levels")->AddComponent<SegmentedProgressBar>();
        for (int i = 0; i < segments; ++i) window->_progressBar->_segments.push_back(Object("Segment")->AddComponent<host::Image>());
        window->_regularDisplay = Object("Regular");
        window->_constructionDisplay.viewRoot = Object("Works");
        window->_constructionDisplay.progressBar = Object("Progress")->AddComponent<host::Slider>();
        window->_constructionDisplay.remainingDuration = NewText("Remaining");
        window->_constructionDisplay.percentComplete = NewText("Done");
        window->_constructionDisplay.expediteButton = NewButton("Speed Up");
        // The window reaches the shared panel through this link; the preview test reads the
        // panel's state after a press on the window.
        window->_parentPanel = panel;
        return window;
    }

    // Adds the plan's own widgets to the common ones. The window is also entered as the panel's
    // stadium display, so the panel and the window know each other before SetupPanel is called on
    // either.
    SeatingWindow* MakeSeating()
    {
        auto* seating = MakeWindow<SeatingWindow>(5);
        seating->_currentCapacityText = NewText("Current Capacity");
        seating->_newCapacityText = NewText("New Capacity");
        seating->_ticketDemandTxt = NewText("Ticket Demand");
        seating->_increaseButton = NewButton("Plus");
        seating->_decreaseButton = NewButton("Minus");
        seating->_devStadiumBtn = NewButton("Develop Stadium");
        panel->_stadiumDisplay = seating;
        return seating;
    }

    // Length and days passed are in days. A test that puts the job among the user's jobs sets
    // _clubID to its own club afterwards; one that hands the job straight to UpdateStatus has no
    // need to.
    static ConstructionJob Job(T type, int length, int passed)
    {
        ConstructionJob job(1, type, static_cast<int16_t>(length), 3, false);
        job._daysPassed = static_cast<int16_t>(passed);
        return job;
    }

    Club* club = nullptr;
    Stadium_Panel* panel = nullptr;
    FacilitiesUpgradePopUp* popUp = nullptr;
};

TEST_F(FacilityWindowsTest, EachWindowShowsItsNextUpgradeOrWhyNot)
{
    auto* facilities = MakeWindow<FacilitiesWindow>(6);
    auto* training = MakeWindow<TrainingWindow>(6);
    auto* academy = MakeWindow<AcademyWindow>(6);
    auto* fitness = MakeWindow<FitnessWindow>(6);
    // Facilities stay within the stadium's tier, so level 3 at tier 3 has to wait for stadium
    // level 4. Training and academy climb in turn, training first: at 3-3 training is open and the
    // academy waits, at 4-3 it is the other way round. Level 6 is the end for each building
    // tested. `open` stands for both the upgrade and the preview button.
    const struct {
        BuildingWindow* window;
        int facilities, training, youth, fitness;
        std::string cost, duration;
        bool open;
    } cases[] = {
        {facilities, 3, 1, 1, 1, "Requires stadium level 4", "Build time (weeks): N/A", false},
        {facilities, 6, 1, 1, 1, "Fully upgraded", "Build time (weeks): N/A", false},
        {facilities, 2, 1, 1, 1, "Cost: " + Utils::GetFormattedCurrency(1600000), "Build time (weeks): 25", true},
        {training, 1, 3, 3, 1, "Cost: " + Utils::GetFormattedCurrency(2400000), "Build time (weeks): 34", true},
        {academy, 1, 3, 3, 1, "Upgrade the training ground first", "Build time (weeks): ", false},
        {academy, 1, 4, 3, 1, "Cost: " + Utils::GetFormattedCurrency(2700000), "Build time (weeks): 34", true},
        {training, 1, 4, 3, 1, "Upgrade the youth academy first", "Build time (weeks): ", false},
        {training, 1, 6, 6, 1, "Fully upgraded", "Build time (weeks): ", false},
        {fitness, 1, 1, 1, 2, "Cost: " + Utils::GetFormattedCurrency(1800000), "Build time (weeks): 17", true},
        {fitness, 1, 1, 1, 6, "Fully upgraded", "Build time (weeks): N/A", false},
    };
    for (const auto& c : cases) {
        // Each row sets the four levels anew, so nothing is carried over from the row before,
        // although the windows are reused.
        club->_facilitiesLevel = static_cast<int8_t>(c.facilities);
        club->_trainingLevel = static_cast<int8_t>(c.training);
        club->_youthLevel = static_cast<int8_t>(c.youth);
        club->_fitnessLevel = static_cast<int8_t>(c.fitness);
        // No job is passed, so the window shows its upgrade view and not the works.
        c.window->UpdateStatus(*club, std::nullopt);
        const std::string where = c.cost + " / " + std::to_string(c.training) + "-" + std::to_string(c.youth);
        EXPECT_EQ(c.window->_costText->text(), c.cost) << where;
        EXPECT_EQ(c.window->_durationText->text(), c.duration) << where;
        EXPECT_EQ(c.window->_upgradeButton->interactable(), c.open) << where;
        EXPECT_EQ(c.window->_previewButton->interactable(), c.open) << where;
        const int level = c.window->Level(*club);
        EXPECT_EQ(c.window->_progressBar->_activeCount, level) << where;
        // The bar marks one level beyond the current one while an upgrade is open: facilities at 2
        // show 2 active and 3 potential. With no upgrade open the potential count is 0.
        EXPECT_EQ(c.window->_progressBar->_potentialCount, c.open ? level + 1 : 0) << where;
    }
}

// An academy found above its training ground (a damaged save) says so rather than keeping the
// cost of the view before.
TEST_F(FacilityWindowsTest, AnAcademyAboveItsTrainingGroundWaitsForIt)
{
    auto* academy = MakeWindow<AcademyWindow>(6);
    club->_trainingLevel = 4;
    club->_youthLevel = 3;
    academy->UpdateStatus(*club, std::nullopt);
    // rfind with position 0 tests how the text starts. A cost has to be on show at this point, or
    // the next update would have no old text to replace.
    ASSERT_EQ(academy->_costText->text().rfind("Cost: ", 0), 0u);
    club->_youthLevel = 5;
    academy->UpdateStatus(*club, std::nullopt);
    EXPECT_EQ(academy->_costText->text(), "Upgrade the training ground first");
    EXPECT_FALSE(academy->_upgradeButton->interactable());
}

TEST_F(FacilityWindowsTest, TheFacilitiesWindowShowsTheRevenuePerHead)
{
    AddStaff(*club, StaffType::CommercialManager, 80);
    auto* facilities = MakeWindow<FacilitiesWindow>(6);
    // MakeWindow does not create these two texts, so they are added before the first update.
    facilities->_currentRphText = NewText("Current Rph");
    facilities->_newRphText = NewText("New Rph");
    club->_facilitiesLevel = 2;
    facilities->UpdateStatus(*club, std::nullopt);
    // Level 2 earns 4 a head and level 3 earns 6, with a commercial manager rated 80 at the club.
    EXPECT_EQ(facilities->_currentRphText->text(), "Revenue per head: " + Utils::GetFormattedPriceCurrency(4.0f));
    EXPECT_EQ(facilities->_newRphText->text(), "Revenue per head after the upgrade: " + Utils::GetFormattedPriceCurrency(6.0f));
    // Level 3 is the most a tier-3 stadium allows, so there is no next level whose revenue could
    // be shown.
    club->_facilitiesLevel = 3;
    facilities->UpdateStatus(*club, std::nullopt);
    EXPECT_EQ(facilities->_newRphText->text(), "Revenue per head after the upgrade: N/A");
}

TEST_F(FacilityWindowsTest, ARunningJobShowsItsTimeLeftAndShareDone)
{
    auto* medical = MakeWindow<MedicalWindow>(6);
    // Up to 28 days the text counts days. Above that it counts whole weeks plus one: 60 - 31 = 29
    // days give 29 / 7 + 1 = 5, and 59 give 8 + 1 = 9. The share is rounded and padded to two
    // digits: 31 / 60 is 51.7, shown as 52%, and 1 / 60 is 1.7, shown as 02%. A length of 0 must
    // not be divided by.
    const struct {
        int length, passed;
        std::string remaining, done;
    } cases[] = {
        {60, 31, "5 weeks left", "52%"},
        {60, 32, "28 days left", "53%"},
        {60, 1, "9 weeks left", "02%"},
        {0, 0, "0 days left", "100%"}, // a job of no length is done
    };
    for (const auto& c : cases) {
        medical->UpdateStatus(*club, Job(T::medical, c.length, c.passed));
        EXPECT_EQ(medical->_constructionDisplay.remainingDuration->text(), c.remaining) << c.length << " " << c.passed;
        EXPECT_EQ(medical->_constructionDisplay.percentComplete->text(), c.done) << c.length << " " << c.passed;
        EXPECT_FALSE(medical->_regularDisplay->activeSelf());
        EXPECT_TRUE(medical->_constructionDisplay.viewRoot->activeSelf());
    }
    // Once the job is gone the two views swap back, so one window can go through works and return
    // to its upgrade view.
    medical->UpdateStatus(*club, std::nullopt);
    EXPECT_TRUE(medical->_regularDisplay->activeSelf());
    EXPECT_FALSE(medical->_constructionDisplay.viewRoot->activeSelf());
}

TEST_F(FacilityWindowsTest, ThePreviewButtonTogglesItsLabel)
{
    auto* fitness = MakeWindow<FitnessWindow>(6);
    fitness->_previewText = NewText("Preview Label");
    // The label is filled by this call the first time; after that PreviewPressed keeps it up to
    // date.
    fitness->UpdatePreviewButtonText();
    EXPECT_EQ(fitness->_previewText->text(), "Preview");
    // The preview state is read from the shared panel, while the label belongs to the window; both
    // have to change with one press.
    fitness->PreviewPressed();
    EXPECT_TRUE(panel->IsPreviewActive());
    EXPECT_EQ(fitness->_previewText->text(), "Hide preview");
    fitness->PreviewPressed();
    EXPECT_EQ(fitness->_previewText->text(), "Preview");
}

TEST_F(FacilityWindowsTest, SeatingPlansUpToTheFifthRingWithCostTimeAndSeats)
{
    club->_stadiumLevel = 12; // tier 3, seating 2
    SeatingWindow* seating = MakeSeating();
    // The plan starts at the current seating tier, 2, and a plan equal to that tier is no upgrade:
    // it has no cost and nothing to confirm.
    seating->SetupPanel();
    EXPECT_EQ(seating->_costText->text(), "Cost: N/A");
    EXPECT_FALSE(seating->_upgradeButton->interactable());
    EXPECT_FALSE(seating->_decreaseButton->interactable());
    seating->DecreasePressed(); // never below the current tier
    EXPECT_EQ(seating->GetPotentialTier(), 2);

    seating->IncreasePressed();
    seating->IncreasePressed();
    EXPECT_EQ(seating->GetPotentialTier(), 4);
    EXPECT_EQ(seating->_costText->text(), "Cost: " + Utils::GetFormattedCurrency(6000000));
    EXPECT_EQ(seating->_durationText->text(), "Build time (weeks): 27"); // 2 x 77 + 35 = 189 days
    // The capacity is that of the planned seating, tier 4, in the same stadium tier, 3.
    EXPECT_EQ(seating->_newCapacityText->text(), "New capacity: " + NumberFormat::Format(static_cast<int64_t>(Club::GetCapacity(3, 4)), "#,#"));
    EXPECT_EQ(seating->_progressBar->_potentialCount, 4);
    EXPECT_TRUE(seating->_upgradeButton->interactable());
    EXPECT_TRUE(seating->_decreaseButton->interactable());

    // The pop-up receives the planned tier and the cost of both rings together, not those of the
    // next ring alone.
    seating->UpgradePressed();
    EXPECT_EQ(popUp->upgradeToLevel, 4);
    EXPECT_EQ(popUp->cost, 6000000);

    seating->IncreasePressed();
    EXPECT_FALSE(seating->_increaseButton->interactable());
    // The handler is called although its button is closed, so it has to refuse a sixth tier by
    // itself.
    seating->IncreasePressed();
    EXPECT_EQ(seating->GetPotentialTier(), 5);
    seating->DecreasePressed();
    seating->DecreasePressed();
    // The third step down from 5 is back at the current tier, which ends the plan: cost and
    // capacity no longer apply and the upgrade button closes.
    seating->DecreasePressed();
    EXPECT_EQ(seating->GetPotentialTier(), 2);
    EXPECT_FALSE(seating->_upgradeButton->interactable());
    EXPECT_EQ(seating->_newCapacityText->text(), "New capacity: N/A");
}

TEST_F(FacilityWindowsTest, NoSeatingPlanPastTheTopRingOrInTheTopStadium)
{
    SeatingWindow* seating = MakeSeating();
    // The two levels are blocked for different reasons. At 15 the seating has reached its fifth
    // tier; at 33 it is just the third, but the top stadium takes no further seating.
    for (int level : {15, 33}) { // seating tier 5 of tier 3; seating tier 3 of the top stadium
        club->_stadiumLevel = static_cast<int8_t>(level);
        seating->SetupPanel();
        EXPECT_FALSE(seating->_increaseButton->interactable()) << level;
        seating->IncreasePressed();
        EXPECT_EQ(seating->GetPotentialTier(), club->GetSeatingTier()) << level;
        EXPECT_EQ(seating->_costText->text(), "Cost: N/A") << level;
        EXPECT_EQ(seating->_durationText->text(), "Build time (weeks): N/A") << level;
        EXPECT_FALSE(seating->_upgradeButton->interactable()) << level;
        seating->UpgradePressed();
        // The pop-up's level stays 0, so a press without a plan never reaches it.
        EXPECT_EQ(popUp->upgradeToLevel, 0) << level;
    }
    // The club is still at 33 from the last round of the loop, where there is no higher stadium to
    // develop.
    EXPECT_FALSE(seating->_devStadiumBtn->interactable());
}

TEST_F(FacilityWindowsTest, TheSeatingWindowShowsAStadiumJobOverASeatingJob)
{
    club->_stadiumLevel = 12;
    SeatingWindow* seating = MakeSeating();
    // The seating job is first in the list and has just 10 days to run, so neither its place nor
    // its time left can explain why the stadium job is shown.
    user().constructionJobs.push_back(Job(T::seating, 100, 90));
    user().constructionJobs.back()._clubID = club->_clubID;
    user().constructionJobs.push_back(Job(T::stadium, 300, 20));
    user().constructionJobs.back()._clubID = club->_clubID;
    panel->SetupPanel();
    seating->SetupPanel();
    ASSERT_TRUE(seating->_activeJob.has_value());
    EXPECT_EQ(seating->_activeJob->_jobType, T::stadium);
    // 300 - 20 = 280 days are left, and whole weeks plus one make 280 / 7 + 1 = 41, even though
    // 280 divides evenly.
    EXPECT_EQ(seating->_constructionDisplay.remainingDuration->text(), "41 weeks left");
    seating->IncreasePressed(); // no plan while works run
    EXPECT_EQ(seating->GetPotentialTier(), 2);
}

TEST_F(FacilityWindowsTest, TheTrainingPictureFollowsBothLevels)
{
    auto* controller = Object("Training Picture")->AddComponent<TrainingGroundDisplayController>();
    // The expected pictures fit 2 x (training - 1), less one while the academy is exactly one
    // level behind: 3 and 3 give 4, 4 and 3 give 6 - 1 = 5. Levels further out of step follow the
    // training ground alone, so 2 and 3 give 2, and 5 and 3 give 8.
    const struct {
        int training, academy, picture;
    } cases[] = {{1, 1, 0}, {3, 3, 4}, {4, 3, 5}, {6, 6, 10}, {2, 3, 2}, {5, 3, 8}}; // the last two out of step
    for (const auto& c : cases) {
        controller->UpdateDisplay(c.training, c.academy);
        ASSERT_NE(controller->_current, nullptr);
        EXPECT_EQ(controller->_current->GetLevel(), c.picture) << c.training << "/" << c.academy;
    }
    // The loop ended on 5 and 3, picture 8. Levels 5 and 5 give 2 x 4 = 8 as well, so the display
    // on show has to be kept and not replaced.
    TrainingGroundDisplay* shown = controller->_current;
    controller->UpdateDisplay(5, 5);
    EXPECT_EQ(controller->_current, shown); // the same sum keeps its picture
    // Picture 10 belongs to level 6 in both, the highest pair tested, and 11 gives null, so a
    // caller has to allow for that. Asking twice for one number gives the same pointer.
    EXPECT_EQ(TrainingGroundDisplayController::Picture(11), nullptr);
    EXPECT_EQ(TrainingGroundDisplayController::Picture(3), TrainingGroundDisplayController::Picture(3));
}

// The grounds' summary counts the seats open: works on the seating close a fifth of them.
TEST_F(FacilityWindowsTest, TheGroundsSummaryShowsTheSeatsOpen)
{
    auto* summary = Object("Facilities Snapshot")->AddComponent<FacilitiesSnapshot>();
    summary->clubName = NewText("Club");
    summary->stadiumLevel = NewText("Level");
    summary->capacity = NewText("Capacity");
    summary->reputationStar = Object("Star");
    summary->RefeshPanel();
    // Called with one argument, GetCapacity takes the combined level, here 11, where the seating
    // test passed the two tiers separately.
    const int64_t seats = Club::GetCapacity(11);
    EXPECT_EQ(summary->stadiumLevel->text(), "Stadium level 3");
    EXPECT_EQ(summary->capacity->text(), "Capacity: " + NumberFormat::Format(seats, "#,#"));
    user().constructionJobs.push_back(Job(T::seating, 100, 10));
    user().constructionJobs.back()._clubID = club->_clubID;
    // Adding a job changes nothing on the summary by itself. The date event refreshes it here
    // without a call to RefeshPanel, so the summary has to be listening.
    DateManager::DateChanged.Invoke();
    // The division comes first and drops any remainder, so the order matters: 1,003 seats would
    // give 200 x 4 = 800, whereas multiplying first would give 802.
    EXPECT_EQ(summary->capacity->text(), "Capacity: " + NumberFormat::Format(seats / 5 * 4, "#,#"));
    // With no club the summary has to overwrite the old name and capacity, not just leave them
    // standing.
    World::SetMyClub(nullptr);
    summary->RefeshPanel();
    EXPECT_EQ(summary->clubName->text(), "");
    EXPECT_EQ(summary->capacity->text(), "Capacity: N/A");
    EXPECT_FALSE(summary->reputationStar->activeSelf());
}

} // namespace
