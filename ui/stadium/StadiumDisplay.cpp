/*
 * Writes the ground's capacity now, then the capacity and cost of its next works: a further
 * seating step if the club can take one, else the next stadium tier. The texts are refreshed only
 * when the manager brings the panel in.
 */
#include "ui/stadium/StadiumDisplay.h"

#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/NumberFormat.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/StoreManager.h"

#include <string>

namespace {

std::string Line(const char* term, const std::string& value) { return host::Localisation::Get(term) + ": " + value; }

std::string Grouped(int64_t value) { return NumberFormat::Format(value, "#,#"); }

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

} // namespace

void StadiumDisplay::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (calledByManager) Fill();
}

void StadiumDisplay::Fill()
{
    Club* club = World::MyClub();
    if (!club) return;
    SetText(_currentCapacityText, Line("CurrentCapacityAmount", Grouped(club->GetCapacity(true))));
    int32_t extraSeats = 0;
    int32_t cost = 0;
    if (club->CanUpgradeSeating(extraSeats, cost)) {
        // The capacity the next seating step leaves the ground with, not the seats it adds.
        SetText(_newCapacityText, Line("NewCapacityAmount", Grouped(club->GetCapacity(false) + extraSeats)));
        SetText(_costText, Line("UpgradeCostAmount", Utils::GetFormattedPriceCurrency(static_cast<float>(cost))));
        return;
    }
    const int tier = club->GetStadiumTier();
    // At the top tier with no seating step open there are no next works, so neither line is
    // written.
    if (tier >= Club::GetMaxStadiumTier()) return;
    SetText(_newCapacityText, Line("NewCapacityAmount", Grouped(Club::GetCapacity(tier + 1, 1))));
    // Written as a bare grouped number, without the label and currency form that a seating cost
    // gets.
    SetText(_costText, Grouped(StoreManager::GetBasePrice(StoreManager::PurchaseID::StadiumUpgrade)));
}
