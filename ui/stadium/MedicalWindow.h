/*
 * Ties the common building window to medical construction jobs, with level, upgrade check and cost
 * worked out per club.
 */
#pragma once

#include "ui/stadium/BuildingWindow.h"

// The medical centre's window.
class MedicalWindow : public BuildingWindow {
public:
    void UpgradePressed() override;
    int Level(Club& club) const override;
    bool CanUpgrade(Club& club) const override;
    int32_t UpgradeCost(Club& club) const override;
    ConstructionType BuildKind() const override { return ConstructionType::medical; }
};
