#include "ui/stadium/StadiumFacilities_Panel.h"

#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/NumberFormat.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/ConstructionController.h"
#include "ui/stadium/FacilitiesUpgradePopUp.h"
#include "ui/stadium/FacilitiesWindow.h"

#include <cmath>

namespace {

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

} // namespace

void StadiumFacilities_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    myClub = World::MyClub();
    if (!calledByManager || !myClub) return;
    Club& club = *myClub;
    SetText(location, club.GetGroundName());
    SetText(capacitySmall, Utils::StringFormat(host::Localisation::Get("CapacityAmount"),
                                               NumberFormat::Format(static_cast<int64_t>(club.GetCapacity(true)), "#,#")));
    SetText(developmentBudgetRemaining,
            Utils::StringFormat(host::Localisation::Get("AvailableFundsAmount"),
                                Utils::GetFormattedCurrency(club.GetFinanceController().GetRemainingTransferBudget(true))));
    SetText(ratingText, club.GetStadiumFacilitiesRatingString(true));
    SetText(upgradeText, Utils::StringFormat(host::Localisation::Get("CostUpgradeFacilities"), club.GetFacilitiesUpgradeCost()));
    SetText(matchdayRevenuePerHead,
            Utils::GetFormattedCurrency(static_cast<int32_t>(std::trunc(club.GetMatchdayRevenuePerHead()))));
    for (size_t i = 0; i < upgardeImages.size(); ++i)
        if (upgardeImages[i]) upgardeImages[i]->SetColor(static_cast<int>(i) < club._facilitiesLevel ? ownedCol : unownedCol);
    if (upgradeButton) upgradeButton->SetInteractable(CanUpgradeFacilities());
}

bool StadiumFacilities_Panel::CanUpgradeFacilities() const
{
    return myClub && FacilitiesWindow::Upgradable(*myClub) &&
           !ConstructionController::JobExists(myClub->_clubID, ConstructionType::facilities);
}

void StadiumFacilities_Panel::OnUpgradeFacilities()
{
    if (!facilitiesUpgradePopUp || !CanUpgradeFacilities()) return;
    facilitiesUpgradePopUp->SetUpgradeDetails(ConstructionType::facilities, myClub->_facilitiesLevel + 1,
                                              myClub->GetFacilitiesUpgradeCost(), false);
    facilitiesUpgradePopUp->Open();
}
