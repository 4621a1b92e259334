/*
 * Lets the player step through stadium tiers and see what each would cost and bring. Opening picks
 * a starting tier, the rank buttons move previewTier, and each of these steps ends in
 * UpdateDisplay, which redraws the texts, the buttons and the grounds from that one field and the
 * club. Purchasing hands the tier to the parent panel, which opens the upgrade pop-up.
 */
#include "ui/stadium/StadiumUpgrade_Popup.h"

#include "host/core/Localisation.h"
#include "host/core/Mathf.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/NumberFormat.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/ConstructionController.h"
#include "ui/stadium/FacilitiesUpgradePopUp.h"
#include "ui/stadium/StadiumController.h"
#include "ui/stadium/Stadium_Panel.h"

#include <algorithm>
#include <string>

namespace {

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

void EnableButton(host::Button* button, bool enabled)
{
    if (button) button->SetInteractable(enabled);
}

std::string Grouped(int64_t value) { return NumberFormat::Format(value, "#,#"); }

} // namespace

int32_t StadiumUpgrade_Popup::FanbaseGainPercent(Club& club, int toTier)
{
    // Also keeps the division below from running on zero.
    if (club._fanbase <= 0) return 0;
    const double ratio = static_cast<double>(club.GetFanbaseAfterNewStadium(toTier)) / club._fanbase;
    // 10,000 fans growing to 12,500 give a ratio of 1.25, shown as 25.
    return host::Mathf::RoundToInt((ratio - 1.0) * 100.0);
}

void StadiumUpgrade_Popup::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    Club* club = World::MyClub();
    if (!calledByManager || !club) return;
    // At the highest tier the preview stays on the club's own tier, which UpdateDisplay shows as
    // not buildable.
    previewTier = std::min(club->GetStadiumTier() + 1, Club::GetMaxStadiumTier());
    UpdateDisplay();
}

void StadiumUpgrade_Popup::Dismiss(bool calledByManager)
{
    BasePanel::Dismiss(calledByManager);
    // The parent puts the club's real stadium back on the grounds, undoing the previewed one.
    if (calledByManager && _parent) _parent->StadiumPanelDismissed();
}

int StadiumUpgrade_Popup::TierCap(Club& club) const
{
    // A club at tier 5 can look ahead to 6 at most; from 6 on the full range opens.
    return club.GetStadiumTier() < 6 ? 6 : Club::GetMaxStadiumTier();
}

void StadiumUpgrade_Popup::NextRankPressed()
{
    Club* club = World::MyClub();
    if (!club) return;
    previewTier = std::min(previewTier + 1, TierCap(*club));
    UpdateDisplay();
}

void StadiumUpgrade_Popup::PrevRankPressed()
{
    previewTier = std::max(previewTier - 1, 1);
    UpdateDisplay();
}

void StadiumUpgrade_Popup::PurchasePressed()
{
    Dismiss();
    if (_parent) _parent->OnUpgradeStadium(previewTier);
}

void StadiumUpgrade_Popup::UpdateDisplay()
{
    Club* club = World::MyClub();
    if (!club) return;
    const int current = club->GetStadiumTier();
    const int p = previewTier;
    // The grounds count levels from 0, so tier 4 is passed as 3, with the lowest seating.
    if (_stadDisplay) _stadDisplay->SetStadiumLevel(p - 1, 0);
    SetText(_headerText, Utils::StringFormat(host::Localisation::Get("DevelopNewLevelStadium"), p));
    SetText(_upgradeStadToLevelTxt, Utils::StringFormat(host::Localisation::Get("UpgradeStadiumToLevel"), p));
    // Seating tiers 1 and 5 give the two ends of the capacity range.
    SetText(_startingCapacity, Grouped(Club::GetCapacity(p, 1)));
    SetText(_maxCapacity, Grouped(Club::GetCapacity(p, 5)));
    SetText(_ticketDemand, Grouped(club->GetTicketDemand()));
    // Only tiers above the present one can be built.
    const bool buildable = p > current;
    EnableButton(_upgradeBtn, buildable);
    if (buildable) {
        const int days = ConstructionController::GetDefaultJobDuration(ConstructionType::stadium, p, false, current, 1);
        SetText(_timeText, Utils::StringFormat(host::Localisation::Get("NumDays"), days));
        SetText(_price, Grouped(FacilitiesUpgradePopUp::GetStadiumCoinPrice(p, current)));
        SetText(_fanbaseIncrease, std::to_string(FanbaseGainPercent(*club, p)) + "%");
    } else {
        SetText(_timeText, host::Localisation::Get("NotApplicable"));
        SetText(_price, host::Localisation::Get("NotApplicable"));
        SetText(_fanbaseIncrease, "0%");
    }
    EnableButton(_nextRankBtn, p < TierCap(*club));
    // A club at tier 3 can step back from 4 to 3, but no lower.
    EnableButton(_prevRankBtn, current < p);
}
