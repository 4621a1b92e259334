/*
 * Gives the shared building window the stadium facilities' level, cost and upgrade rule, and adds
 * the present and next revenue per head to its upgrade view.
 */
#include "ui/stadium/FacilitiesWindow.h"

#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Utils.h"
#include "ui/stadium/Stadium_Panel.h"

void FacilitiesWindow::UpgradePressed()
{
    if (_parentPanel) _parentPanel->OnUpgradeFacilities();
}

int FacilitiesWindow::Level(Club& club) const { return club._facilitiesLevel; }

int32_t FacilitiesWindow::UpgradeCost(Club& club) const { return club.GetFacilitiesUpgradeCost(); }

// Both limits must hold: facilities at level 3 are blocked by a stadium at tier 3 and open up at
// tier 4, unless 3 is already the top level.
bool FacilitiesWindow::Upgradable(Club& club)
{
    return club._facilitiesLevel < club.GetStadiumTier() && club._facilitiesLevel < Club::GetMaxFacilityTier();
}

std::string FacilitiesWindow::BlockedText(Club& club) const
{
    // The top level is tested first, so a finished building never asks for a bigger stadium.
    if (club._facilitiesLevel >= Club::GetMaxFacilityTier()) return host::Localisation::Get("FullyUpgraded");
    return Utils::StringFormat(host::Localisation::Get("RequiresStadiumLevel"), club.GetStadiumTier() + 1);
}

void FacilitiesWindow::ShowUpgradeView(Club& club)
{
    BuildingWindow::ShowUpgradeView(club);
    if (_currentRphText)
        _currentRphText->SetText(Utils::StringFormat(host::Localisation::Get("CurrentAverageRevPerHeadAmount"),
                                                     Utils::GetFormattedPriceCurrency(club.GetMatchdayRevenuePerHead())));
    if (!_newRphText) return;
    // The revenue for the next level is asked for only when that level can be built.
    const std::string next = Upgradable(club)
                                 ? Utils::GetFormattedPriceCurrency(club.GetMatchdayRevenuePerHead(club._facilitiesLevel + 1))
                                 : host::Localisation::Get("NotApplicable");
    _newRphText->SetText(Utils::StringFormat(host::Localisation::Get("EstimatedNewRevPerHeadAmount"), next));
}
