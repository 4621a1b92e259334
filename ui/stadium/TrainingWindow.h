#pragma once

#include "ui/stadium/BuildingWindow.h"

// The training ground's window: it leads the academy by one level at most.
class TrainingWindow : public BuildingWindow {
public:
    void UpgradePressed() override;
    int Level(Club& club) const override;
    bool CanUpgrade(Club& club) const override;
    int32_t UpgradeCost(Club& club) const override;
    std::string BlockedText(Club& club) const override;
    bool BlockedDurationNotApplicable() const override { return false; }
    ConstructionType BuildKind() const override { return ConstructionType::trainingGround; }
};
