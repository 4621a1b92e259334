/*
 * Runs the stadium screen: it follows the club's building jobs, shows them in the windows and on
 * the grounds, and moves the focus between buildings. UpdateActiveBuilds refills _activeJobs, one
 * slot per construction type, and UpdateConstructionDisplays passes those slots on to the windows
 * and the stadium controller. The upgrade and speed-up methods gather the details and open one
 * shared pop-up, while JobStarted and JobExpedited bring the screen up to date after a change.
 * SetupPanel has to set myClub first, as most of this does nothing without a club.
 */
#include "ui/stadium/Stadium_Panel.h"

#include "host/core/Input.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/NumberFormat.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/ConstructionController.h"
#include "model/SceneID.h"
#include "ui/framework/ChangeScene.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/UIManager.h"
#include "ui/stadium/AcademyWindow.h"
#include "ui/stadium/FacilitiesUpgradePopUp.h"
#include "ui/stadium/FacilitiesWindow.h"
#include "ui/stadium/FitnessWindow.h"
#include "ui/stadium/MedicalWindow.h"
#include "ui/stadium/SeatingWindow.h"
#include "ui/stadium/CameraController.h"
#include "ui/stadium/StadiumController.h"
#include "ui/stadium/TrainingWindow.h"

namespace {

// Count serves as the number of targets, so it has to stay the last entry of the enum.
constexpr int kTargets = static_cast<int>(FocusTarget::Count);

// The enum value is the index into _activeJobs. A negative value turns into a very large size_t,
// so one check against the array size catches both ends.
size_t Slot(ConstructionType type) { return static_cast<size_t>(type); }

int32_t Rounded(int32_t cost) { return static_cast<int32_t>(Utils::RoundToSignificantFigure(cost)); }

} // namespace

void Stadium_Panel::Start() { SetupPanel(); }

void Stadium_Panel::SetupPanel()
{
    // The setup runs once; later calls leave the screen as it is.
    if (initialised) return;
    // Must come before the two updates below, which read myClub.
    myClub = World::MyClub();
    UpdateConstructionDisplays();
    UpdateDisplayData();
    if (myClub && location) location->SetText(myClub->GetGroundName());
    if (myClub && capacitySmall)
        capacitySmall->SetText(Utils::StringFormat(host::Localisation::Get("CapacityWithAmount"),
                                                   NumberFormat::Format(static_cast<int64_t>(myClub->GetCapacity(true)), "#,#")));
    initialised = true;
}

void Stadium_Panel::UpdateActiveBuilds()
{
    // Emptied first, so that a job which has ended leaves no trace in its slot, even when there is
    // no club.
    for (std::optional<ConstructionJob>& job : _activeJobs) job.reset();
    if (!myClub) return;
    for (const ConstructionJob& job : ConstructionController::GetActiveJobsForClub(myClub->_clubID)) {
        const size_t slot = Slot(job._jobType);
        // A damaged save can hold a kind past the list; such a job is not shown.
        if (slot >= _activeJobs.size()) {
            host::Log::Warning("Building job of unknown kind " + std::to_string(slot) + " left out");
            continue;
        }
        // A second job of the same type is logged and then takes the place of the first.
        if (_activeJobs[slot]) host::Log::Error(host::Localisation::Get("MultipleBuildingJobsOfSameTypeActive"));
        _activeJobs[slot] = job;
    }
    // The upgrade buttons work while no stadium job is running and the club is below the highest
    // tier.
    const bool canUpgrade = !_activeJobs[Slot(ConstructionType::stadium)] &&
                            myClub->GetStadiumTier() < Club::GetMaxStadiumTier();
    for (host::Button* button : _upgradeStadiumBtns)
        if (button) button->SetInteractable(canUpgrade);
}

void Stadium_Panel::UpdateConstructionDisplays()
{
    UpdateActiveBuilds();
    if (!myClub) return;
    const struct {
        BuildingWindow* window;
        ConstructionType type;
    } windows[] = {
        {Window(ActiveDisplay::Facilities), ConstructionType::facilities},
        {Window(ActiveDisplay::TrainingGround), ConstructionType::trainingGround},
        {Window(ActiveDisplay::Youth), ConstructionType::academy},
        {Window(ActiveDisplay::Fitness), ConstructionType::fitness},
        {Window(ActiveDisplay::Medical), ConstructionType::medical},
    };
    for (const auto& w : windows)
        if (w.window) w.window->UpdateStatus(*myClub, ActiveJob(w.type));
    const std::optional<ConstructionJob>& stadiumJob = ActiveJob(ConstructionType::stadium);
    // The seating window stands for both seating and stadium jobs. When both slots are filled it
    // shows the stadium job.
    if (BuildingWindow* seating = Window(ActiveDisplay::Stadium))
        seating->UpdateStatus(*myClub, stadiumJob ? stadiumJob : ActiveJob(ConstructionType::seating));
    // The windows are already updated at this point, so they stay right even without a controller
    // for the grounds.
    if (!_stadController) return;
    if (stadiumJob) _stadController->EnableConstruction(ConstructionType::stadium);
    else _stadController->DisableConstruction(ConstructionType::stadium);
    for (ConstructionType type : {ConstructionType::seating, ConstructionType::facilities, ConstructionType::academy,
                                  ConstructionType::trainingGround, ConstructionType::fitness, ConstructionType::medical}) {
        // Types without a job are switched off explicitly, which clears the site of a job that has
        // ended.
        if (ActiveJob(type)) _stadController->EnableConstruction(type);
        else _stadController->DisableConstruction(type);
    }
}

void Stadium_Panel::UpdateDisplayData()
{
    if (!myClub || !developmentBudgetRemaining) return;
    const int32_t funds = myClub->GetFinanceController().GetRemainingTransferBudget(true);
    developmentBudgetRemaining->SetText(
        Utils::StringFormat(host::Localisation::Get("AvailableFundsAmount"), Utils::GetFormattedCurrency(funds)));
}

void Stadium_Panel::JobStarted(const ConstructionJob& job)
{
    // Cleared together with the reset of the grounds below, so the next press of preview starts a
    // new preview rather than ending an old one.
    _previewActive = false;
    UpdateActiveBuilds();
    if (_stadController) {
        // Takes a previewed building off the grounds before the construction site is turned on.
        _stadController->ResetActiveDisplay(true);
        _stadController->EnableConstruction(job._jobType);
    }
    UpdateConstructionDisplays();
    UpdateDisplayData();
}

void Stadium_Panel::JobExpedited()
{
    // Reads the jobs again before the grounds are reset, so windows and sites no longer rely on
    // the old slots.
    UpdateConstructionDisplays();
    if (_stadController) _stadController->ResetDisplays();
    UpdateDisplayData();
}

const std::optional<ConstructionJob>& Stadium_Panel::ActiveJob(ConstructionType type) const
{
    // Static, so the reference returned for a type outside the array stays valid. A reference to a
    // real slot changes its content at the next UpdateActiveBuilds.
    static const std::optional<ConstructionJob> none;
    const size_t slot = Slot(type);
    return slot < _activeJobs.size() ? _activeJobs[slot] : none;
}

void Stadium_Panel::StepTarget(int step)
{
    // Undoes a preview on the building being left, before the focus moves on.
    if (_stadController) _stadController->ResetActiveDisplay(true);
    // In C++ the remainder of a negative number is negative, so kTargets is added first. If there
    // were 6 targets, stepping back from 0 would give (0 - 1 + 6) % 6 = 5.
    _activeTarget = static_cast<FocusTarget>((static_cast<int>(_activeTarget) + step + kTargets) % kTargets);
    if (_camCont) _camCont->SetFocus(_activeTarget);
    SetActiveDisplay(DisplayFor(_activeTarget));
}

void Stadium_Panel::NextTarget() { StepTarget(1); }

void Stadium_Panel::PreviousTarget() { StepTarget(-1); }

Stadium_Panel::ActiveDisplay Stadium_Panel::DisplayFor(FocusTarget target)
{
    switch (target) {
    case FocusTarget::Facilities: return ActiveDisplay::Facilities;
    case FocusTarget::YouthGround: return ActiveDisplay::Youth;
    case FocusTarget::TrainingGround: return ActiveDisplay::TrainingGround;
    case FocusTarget::FitnessCenter: return ActiveDisplay::Fitness;
    case FocusTarget::MedicalCenter: return ActiveDisplay::Medical;
    // A target without a window of its own falls back to the stadium window.
    default: return ActiveDisplay::Stadium;
    }
}

// Can return null when a window has not been set, so callers test the result.
BuildingWindow* Stadium_Panel::Window(ActiveDisplay display) const
{
    switch (display) {
    case ActiveDisplay::Facilities: return _facilitiesDisplay;
    case ActiveDisplay::TrainingGround: return _trainingDisplay;
    case ActiveDisplay::Youth: return _youthDisplay;
    case ActiveDisplay::Fitness: return _fitnessDisplay;
    case ActiveDisplay::Medical: return _medicalDisplay;
    default: return _stadiumDisplay;
    }
}

void Stadium_Panel::SetActiveDisplay(ActiveDisplay newDisplay)
{
    _previewActive = false;
    BuildingWindow* window = Window(newDisplay);
    // A window without a parent group is not brought in.
    if (window && window->HasParentGroup()) window->BringIn();
}

// Works as a toggle: the first press shows the next rank, the second puts the present building
// back.
void Stadium_Panel::PreviewNextRank()
{
    if (_previewActive) {
        if (_stadController) _stadController->ResetActiveDisplay(true);
        _previewActive = false;
        return;
    }
    if (_stadController) _stadController->PreviewNextRank();
    _previewActive = true;
}

void Stadium_Panel::HomePressed() { ChangeScene::GoToScene(SceneID::Hub); }

void Stadium_Panel::SwitchDisplay()
{
    // A second call during a switch would lock the interface again, while Update unlocks it just
    // once.
    if (_switching) return;
    _switching = true;
    _tweenDuration = 0.0f;
    // Released in Update when _switchLength has passed, so the panel must keep updating for the
    // lock to end.
    UIManager::Lock();
}

void Stadium_Panel::Update()
{
    BasePanel::Update();
    if (_switching) {
        // Adds up frame times; a single long frame can finish the switch at once.
        _tweenDuration += host::Time::deltaTime;
        if (_tweenDuration >= _switchLength) {
            _switching = false;
            UIManager::Unlock();
        }
    }
    // Reacts to the key's release, so holding it down does not go back repeatedly.
    if (!host::Input::GetKeyUp(host::KeyCode::Escape)) return;
    // Taken first: a pop-up this press dismisses still keeps the screen.
    const bool popUpInFront = PanelManager::PopUpInFront();
    if (popUpInFront || IsTransitioning()) return;
    host::Log::Info("Go Back");
    HomePressed();
}

void Stadium_Panel::OpenUpgrade(ConstructionType type, int newLevel, int32_t moneyCost)
{
    if (!facilitiesUpgradePopUp) return;
    // The details go in before the pop-up opens, so it opens with the chosen type, level and cost.
    facilitiesUpgradePopUp->SetUpgradeDetails(type, newLevel, moneyCost, false);
    facilitiesUpgradePopUp->Open();
}

void Stadium_Panel::OnUpgradeStadium(int toTier)
{
    // The stadium cost is passed on as it comes, while the other buildings' costs go through
    // Rounded.
    OpenUpgrade(ConstructionType::stadium, toTier, Club::GetNewStadiumCost(toTier));
}

void Stadium_Panel::OnSeatingChange(int potentialTier)
{
    // Tiers count from 1 here and from 0 in the controller, so potential tier 3 is shown as level
    // 2.
    if (_stadController) _stadController->SetSeatingLevel(potentialTier - 1);
}

void Stadium_Panel::StadiumPanelDismissed()
{
    // The seating window plans no other tier yet: the planned tier is the club's.
    if (_stadController && myClub) _stadController->SetStadiumLevel(myClub->GetStadiumTier() - 1, myClub->GetSeatingTier() - 1);
}

void Stadium_Panel::OnUpgradeSeating(int targetLevel)
{
    if (!myClub) return;
    int32_t extraSeats = 0;
    int32_t cost = 0;
    // The call fills both values, but just the cost is passed to the pop-up.
    myClub->GetSeatingUpgradeDetails(targetLevel, extraSeats, cost);
    OpenUpgrade(ConstructionType::seating, targetLevel, Rounded(cost));
}

void Stadium_Panel::OnUpgradeTrainingGround()
{
    // Offers the level directly above the present one: a club at training level 2 is offered 3.
    // The academy, facilities, fitness and medical versions work the same way.
    if (myClub)
        OpenUpgrade(ConstructionType::trainingGround, myClub->_trainingLevel + 1,
                    Rounded(myClub->GetTrainingGroundUpgradeCost()));
}

void Stadium_Panel::OnUpgradeAcademy()
{
    if (myClub) OpenUpgrade(ConstructionType::academy, myClub->_youthLevel + 1, Rounded(myClub->GetAcademyUpgradeCost()));
}

void Stadium_Panel::OnUpgradeFacilities()
{
    if (myClub)
        OpenUpgrade(ConstructionType::facilities, myClub->_facilitiesLevel + 1,
                    Rounded(myClub->GetFacilitiesUpgradeCost()));
}

void Stadium_Panel::OnUpgradeFitness()
{
    if (myClub) OpenUpgrade(ConstructionType::fitness, myClub->_fitnessLevel + 1, Rounded(myClub->GetFitnessUpgradeCost()));
}

void Stadium_Panel::OnUpgradeMedical()
{
    if (myClub) OpenUpgrade(ConstructionType::medical, myClub->_medicalLevel + 1, Rounded(myClub->GetMedicalUpgradeCost()));
}

// Opens the same pop-up as an upgrade, but with the details for speeding up a job of this type.
void Stadium_Panel::OnExpedite(ConstructionType type)
{
    if (!facilitiesUpgradePopUp) return;
    facilitiesUpgradePopUp->SetExpediteDetails(type);
    facilitiesUpgradePopUp->Open();
}

void Stadium_Panel::OnExpediteSeatingOrStadium()
{
    // Uses the same priority as UpdateConstructionDisplays, so the button speeds up the job that
    // the seating window is showing.
    OnExpedite(ActiveJob(ConstructionType::stadium) ? ConstructionType::stadium : ConstructionType::seating);
}

