/*
 * Answers the building window's questions for academy works. While no upgrade may start, the
 * duration term is filled with an empty value instead of the "NotApplicable" text.
 */
#pragma once

#include "ui/stadium/BuildingWindow.h"

// The youth academy's window: it follows the training ground.
class AcademyWindow : public BuildingWindow {
public:
    void UpgradePressed() override;
    int Level(Club& club) const override;
    bool CanUpgrade(Club& club) const override;
    int32_t UpgradeCost(Club& club) const override;
    std::string BlockedText(Club& club) const override;
    bool BlockedDurationNotApplicable() const override { return false; }
    ConstructionType BuildKind() const override { return ConstructionType::academy; }
};
