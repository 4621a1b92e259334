/*
 * Lets the user plan more seating tiers and shows what the plan costs, how long it takes and the
 * capacity it gives. The plan is the gap between _currentTier, read from the club, and
 * _potentialTier, moved by the plus and minus buttons. SetupPanel drops the plan and picks the job
 * to show, then UpdateStatus stores the club and tiers that the other methods read. Nothing is
 * built until UpgradePressed hands the planned tier to the parent panel.
 */
#include "ui/stadium/SeatingWindow.h"

#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/NumberFormat.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/ConstructionController.h"
#include "ui/framework/SegmentedProgressBar.h"
#include "ui/stadium/Stadium_Panel.h"

#include <algorithm>

namespace {

std::string Seats(int64_t seats) { return NumberFormat::Format(seats, "#,#"); }

void SetInteractable(host::Button* button, bool interactable)
{
    if (button) button->SetInteractable(interactable);
}

} // namespace

void SeatingWindow::OnEnable()
{
    BuildingWindow::OnEnable();
    SetupPanel();
}

void SeatingWindow::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (calledByManager) SetupPanel();
}

void SeatingWindow::SetupPanel()
{
    if (!_parentPanel) return;
    // The parent is set up first because its club and active jobs are read straight after.
    _parentPanel->SetupPanel();
    Club* club = _parentPanel->myClub ? _parentPanel->myClub : World::MyClub();
    if (!club) return;
    const std::optional<ConstructionJob>& stadiumJob = _parentPanel->ActiveJob(ConstructionType::stadium);
    // Drops an old plan: UpdateStatus raises 0 to the current tier. When UpdateStatus is called
    // without this reset, a plan of 4 over a current tier of 2 survives.
    _potentialTier = 0;
    UpdateStatus(*club, stadiumJob ? stadiumJob : _parentPanel->ActiveJob(ConstructionType::seating));
}

int32_t SeatingWindow::HighestPlannableTier(Club& club)
{
    return club.GetStadiumTier() >= Club::GetMaxStadiumTier() ? club.GetSeatingTier() : Club::GetMaxSeatingTier();
}

void SeatingWindow::UpdateStatus(Club& club, const std::optional<ConstructionJob>& activeJob)
{
    // Club and tiers are stored before the base call, since ShowUpgradeView and the text and
    // button updates work from these fields.
    _club = &club;
    _currentTier = club.GetSeatingTier();
    _potentialTier = std::max(_potentialTier, _currentTier);
    BuildingWindow::UpdateStatus(club, activeJob);
}

void SeatingWindow::ShowUpgradeView(Club& club)
{
    ShowRegularDisplay();
    if (_progressBar) _progressBar->SetProgress(_currentTier, _potentialTier);
    SetTerm(_currentCapacityText, "CurrentCapacityAmount", Seats(club.GetCapacity(false)));
    SetTerm(_ticketDemandTxt, "MATCHDAY_TICKET_DEMAND_0", Seats(club.GetTicketDemand()));
    UpdateText();
    UpdateButtons();
}

void SeatingWindow::UpdateButtons()
{
    if (!_club) return;
    const bool planned = _currentTier < _potentialTier;
    SetInteractable(_decreaseButton, planned);
    SetInteractable(_upgradeButton, planned);
    SetInteractable(_increaseButton, _potentialTier < HighestPlannableTier(*_club));
    SetInteractable(_devStadiumBtn, _club->GetStadiumTier() != Club::GetMaxStadiumTier());
}

void SeatingWindow::UpdateText()
{
    if (!_club) return;
    const int c = _currentTier;
    const int p = _potentialTier;
    if (c >= p) {
        const std::string na = host::Localisation::Get("NotApplicable");
        SetTerm(_costText, "UpgradeCostAmount", na);
        SetTerm(_durationText, "ConstructionDurationAmountWeeks", na);
        SetTerm(_newCapacityText, "NewCapacityAmount", na);
        return;
    }
    const int s = _club->GetStadiumTier();
    SetTerm(_costText, "UpgradeCostAmount", Utils::GetFormattedCurrency(_club->GetSeatingUpgradeCost(p)));
    // The duration depends on the target tier and on the number of tiers added: from 1 to 3 it is
    // asked for tier 3 with 2 added. Whole weeks are shown, so 45 days read as 6.
    const int days = ConstructionController::GetDefaultJobDuration(ConstructionType::seating, p, false, s, p - c);
    SetTerm(_durationText, "ConstructionDurationAmountWeeks", std::to_string(days / 7));
    SetTerm(_newCapacityText, "NewCapacityAmount", Seats(Club::GetCapacity(s, p)));
}

// The plan is frozen while a job runs. The parent is told of each new tier, and the buttons are
// refreshed even when the limit stopped the step.
void SeatingWindow::IncreasePressed()
{
    if (!_club || _activeJob) return;
    if (_potentialTier < HighestPlannableTier(*_club)) {
        ++_potentialTier;
        if (_progressBar) _progressBar->SetProgress(_currentTier, _potentialTier);
        if (_parentPanel) _parentPanel->OnSeatingChange(_potentialTier);
        UpdateText();
    }
    UpdateButtons();
}

void SeatingWindow::DecreasePressed()
{
    if (!_club || _activeJob) return;
    if (_currentTier < _potentialTier) {
        --_potentialTier;
        if (_progressBar) _progressBar->SetProgress(_currentTier, _potentialTier);
        UpdateText();
        if (_parentPanel) _parentPanel->OnSeatingChange(_potentialTier);
    }
    UpdateButtons();
}

void SeatingWindow::UpgradePressed()
{
    if (_parentPanel && _currentTier < _potentialTier) _parentPanel->OnUpgradeSeating(_potentialTier);
}

void SeatingWindow::OnExpedite()
{
    if (_parentPanel) _parentPanel->OnExpediteSeatingOrStadium();
}

int SeatingWindow::Level(Club& club) const { return club.GetSeatingTier(); }

// Goes by the club alone and ignores the plan. In the top stadium the limit equals the current
// tier, so this is false.
bool SeatingWindow::CanUpgrade(Club& club) const { return club.GetSeatingTier() < HighestPlannableTier(club); }

// Prices the next single tier, whereas UpdateText prices the planned one.
int32_t SeatingWindow::UpgradeCost(Club& club) const { return club.GetSeatingUpgradeCost(club.GetSeatingTier() + 1); }
