#pragma once

#include "model/Club.h"
#include "ui/stadium/BuildingWindow.h"
#include "ui/stadium/Stadium_Panel.h"

// The stadium facilities' window: they never outgrow the stadium.
class FacilitiesWindow : public BuildingWindow {
public:
    void OnUpgrade() override
    {
        if (_parentPanel) _parentPanel->OnUpgradeFacilities();
    }
    int Level(Club& club) const override { return club._facilitiesLevel; }
    bool CanUpgrade(Club& club) const override { return Upgradable(club); }
    // The facilities never outgrow the stadium; the summary screen's button keeps the same rule.
    static bool Upgradable(Club& club)
    {
        return club._facilitiesLevel < club.GetStadiumTier() && club._facilitiesLevel < Club::GetMaxFacilityTier();
    }
    ConstructionType BuildKind() const override { return ConstructionType::facilities; }
};
