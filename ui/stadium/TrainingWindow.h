#pragma once

#include "ui/stadium/BuildingWindow.h"

class TrainingGroundDisplayController;

// The training ground's window: it leads the academy by one level at most.
class TrainingWindow : public BuildingWindow {
public:
    // The picture of the training ground and academy; may be absent.
    TrainingGroundDisplayController* _tgDisplay = nullptr;

    void UpdateStatus(Club& club, const std::optional<ConstructionJob>& activeJob) override;
    void UpgradePressed() override;
    int Level(Club& club) const override;
    bool CanUpgrade(Club& club) const override;
    int32_t UpgradeCost(Club& club) const override;
    std::string BlockedText(Club& club) const override;
    bool BlockedDurationNotApplicable() const override { return false; }
    ConstructionType BuildKind() const override { return ConstructionType::trainingGround; }
};
