#pragma once

#include "model/Club.h"
#include "ui/stadium/BuildingWindow.h"
#include "ui/stadium/Stadium_Panel.h"

// The stadium's window: its seating tier, or a stadium or seating job's progress.
class SeatingWindow : public BuildingWindow {
public:
    void OnUpgrade() override
    {
        if (_parentPanel && _parentPanel->myClub) _parentPanel->OnUpgradeSeating(_parentPanel->myClub->GetSeatingTier() + 1);
    }
    int Level(Club& club) const override { return club.GetSeatingTier(); }
    bool CanUpgrade(Club& club) const override { return club.GetSeatingTier() < Club::GetMaxSeatingTier(); }
    ConstructionType BuildKind() const override { return ConstructionType::seating; }
    // Shows a stadium job over a seating one, so its speed-up follows the job shown.
    void OnExpedite() override
    {
        if (_parentPanel) _parentPanel->OnExpediteSeatingOrStadium();
    }
};
