#include "ui/stadium/BuildingWindow.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Utils.h"
#include "ui/framework/SegmentedProgressBar.h"

#include <algorithm>
#include "ui/stadium/StadiumConstructionView.h"
#include "ui/stadium/Stadium_Panel.h"

void BuildingWindow::UpdateStatus(Club& club, const std::optional<ConstructionJob>& activeJob)
{
    if (_regularDisplay) _regularDisplay->SetActive(!activeJob);
    if (_constructionDisplay.root) _constructionDisplay.root->SetActive(activeJob.has_value());
    if (activeJob) StadiumConstructionView::Show(_constructionDisplay, *activeJob);
    if (_levelText)
        _levelText->SetText(activeJob ? StadiumConstructionView::RemainingText(*activeJob)
                                      : Utils::StringFormat(host::Localisation::Get("LevelAmount"), Level(club)));
    const bool upgradable = !activeJob && CanUpgrade(club);
    if (_upgradeButton) _upgradeButton->SetInteractable(upgradable);
    if (!_levelBar) return;
    // A damaged level fills the bar as far as it goes, never past it.
    const int segments = static_cast<int>(_levelBar->_segments.size());
    const int level = std::clamp(Level(club), 0, segments);
    _levelBar->SetProgress(level, upgradable ? std::min(level + 1, segments) : 0);
}

void BuildingWindow::OnExpedite()
{
    if (_parentPanel) _parentPanel->OnExpedite(BuildKind());
}
