/*
 * Switches a building's window between the upgrade offer and a running job's progress, depending
 * on whether the parent panel reports a job of the window's kind. Subclasses supply the level,
 * cost and blocked reason; the code here turns them into texts, bar segments and button states.
 * The job is copied into _activeJob, so a change of state shows only after another UpdateStatus.
 */
#include "ui/stadium/BuildingWindow.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/ConstructionController.h"
#include "ui/framework/SegmentedProgressBar.h"
#include "ui/stadium/StadiumConstructionView.h"
#include "ui/stadium/Stadium_Panel.h"

#include <algorithm>

void BuildingWindow::SetTerm(host::Text* text, const char* term, const std::string& value)
{
    if (text) text->SetText(Utils::StringFormat(host::Localisation::Get(term), value));
}

void BuildingWindow::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    Club* club = World::MyClub();
    // With no club or no parent panel the displays stay as they were; only the preview button's
    // text is still set.
    if (club && _parentPanel) UpdateStatus(*club, _parentPanel->ActiveJob(BuildKind()));
    UpdatePreviewButtonText();
}

void BuildingWindow::UpdateStatus(Club& club, const std::optional<ConstructionJob>& activeJob)
{
    _activeJob = activeJob;
    if (_activeJob) DisplayConstructionView(*_activeJob);
    else ShowUpgradeView(club);
}

void BuildingWindow::ShowRegularDisplay()
{
    if (_regularDisplay && !_regularDisplay->activeSelf()) _regularDisplay->SetActive(true);
    if (_constructionDisplay.viewRoot && _constructionDisplay.viewRoot->activeSelf())
        _constructionDisplay.viewRoot->SetActive(false);
}

void BuildingWindow::DisplayConstructionView(const ConstructionJob& job)
{
    if (_regularDisplay) _regularDisplay->SetActive(false);
    StadiumConstructionView::Show(_constructionDisplay, job);
}

void BuildingWindow::ShowUpgradeView(Club& club)
{
    ShowRegularDisplay();
    const int level = Level(club);
    const bool upgradable = CanUpgrade(club);
    if (_progressBar) {
        // A damaged level fills the bar as far as it goes, never past it.
        const int segments = static_cast<int>(_progressBar->_segments.size());
        const int shown = std::clamp(level, 0, segments);
        // With five segments, an upgradable level 2 passes 2 and 3, and an upgradable level 5
        // passes 5 twice. When blocked, the second figure is 0.
        _progressBar->SetProgress(shown, upgradable ? std::min(shown + 1, segments) : 0);
    }
    if (upgradable) {
        SetTerm(_costText, "UpgradeCostAmount", Utils::GetFormattedCurrency(UpgradeCost(club)));
        SetTerm(_durationText, "ConstructionDurationAmountWeeks", std::to_string(UpgradeWeeks(club)));
    } else {
        if (_costText) _costText->SetText(BlockedText(club));
        SetTerm(_durationText, "ConstructionDurationAmountWeeks",
                BlockedDurationNotApplicable() ? host::Localisation::Get("NotApplicable") : std::string());
    }
    if (_upgradeButton) _upgradeButton->SetInteractable(upgradable);
    if (_previewButton) _previewButton->SetInteractable(upgradable);
}

std::string BuildingWindow::BlockedText(Club& /*club*/) const { return host::Localisation::Get("FullyUpgraded"); }

int BuildingWindow::UpgradeWeeks(Club& club) const
{
    // Asks for the level after the present one. The whole-number division drops the remainder: 20
    // gives 2 weeks, and less than 7 gives 0.
    return ConstructionController::GetDefaultJobDuration(BuildKind(), Level(club) + 1, false, 1, 1) / 7;
}

void BuildingWindow::OnExpedite()
{
    if (_parentPanel) _parentPanel->OnExpedite(BuildKind());
}

void BuildingWindow::PreviewPressed()
{
    if (_parentPanel) _parentPanel->PreviewNextRank();
    // Must follow the panel's switch, because the text is chosen from the panel's preview state as
    // it is then.
    UpdatePreviewButtonText();
}

void BuildingWindow::UpdatePreviewButtonText()
{
    if (!_previewText) return;
    const bool previewing = _parentPanel && _parentPanel->IsPreviewActive();
    _previewText->SetText(host::Localisation::Get(previewing ? "HIDEPREVIEW" : "PREVIEW_UPGRADE"));
}
