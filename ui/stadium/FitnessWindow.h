#pragma once

#include "model/Club.h"
#include "ui/stadium/BuildingWindow.h"
#include "ui/stadium/Stadium_Panel.h"

// The fitness centre's window.
class FitnessWindow : public BuildingWindow {
public:
    void OnUpgrade() override
    {
        if (_parentPanel) _parentPanel->OnUpgradeFitness();
    }
    int Level(Club& club) const override { return club._fitnessLevel; }
    bool CanUpgrade(Club& club) const override { return club._fitnessLevel < Club::GetMaxFacilityTier(); }
    ConstructionType BuildKind() const override { return ConstructionType::fitness; }
};
