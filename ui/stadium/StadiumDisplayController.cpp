/*
 * Keeps the flat picture in step with a tier and a seating level, rebuilding it only when the tier
 * shown changes. UpdateStadium makes the first picture; until then SetStadium and
 * OverrideSeatingLevel do nothing.
 */
#include "ui/stadium/StadiumDisplayController.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "ui/stadium/StadiumView.h"

#include <algorithm>

void StadiumDisplayController::ShowTier(int tier)
{
    const int shown = std::clamp(tier, 1, Club::GetMaxStadiumTier());
    if (shown != tier) host::Log::Warning("Stadium tier " + std::to_string(tier) + " pictured as " + std::to_string(shown));
    // Compared after clamping, so a tier out of range does not rebuild the picture already shown
    // for it.
    if (_activeStadium && _activeStadium->GetTier() == shown) return;
    if (_activeStadium) host::GameObject::Destroy(_activeStadium->gameObject());
    _activeStadium = StadiumView::Create(_stadiumParent ? _stadiumParent : gameObject(), shown);
}

void StadiumDisplayController::UpdateStadium(Club* club)
{
    if (!club) return;
    // Capped here so that a club above the last tier causes no warning in ShowTier.
    ShowTier(std::min(club->GetStadiumTier(), Club::GetMaxStadiumTier()));
    _activeStadium->SetSeatingLevel(club->GetSeatingTier());
}

void StadiumDisplayController::SetStadium(int tier, int seating)
{
    if (!_activeStadium) return;
    ShowTier(tier);
    _activeStadium->SetSeatingLevel(seating);
}

void StadiumDisplayController::OverrideSeatingLevel(int tier)
{
    if (_activeStadium) _activeStadium->SetSeatingLevel(tier);
}
