#pragma once

#include "model/Club.h"
#include "ui/stadium/BuildingWindow.h"
#include "ui/stadium/Stadium_Panel.h"

// The medical centre's window.
class MedicalWindow : public BuildingWindow {
public:
    void OnUpgrade() override
    {
        if (_parentPanel) _parentPanel->OnUpgradeMedical();
    }
    int Level(Club& club) const override { return club._medicalLevel; }
    bool CanUpgrade(Club& club) const override { return club._medicalLevel < Club::GetMaxFacilityTier(); }
    ConstructionType BuildKind() const override { return ConstructionType::medical; }
};
