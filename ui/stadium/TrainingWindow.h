#pragma once

#include "model/Club.h"
#include "ui/stadium/BuildingWindow.h"
#include "ui/stadium/Stadium_Panel.h"

// The training ground's window: it leads the academy by one level at most.
class TrainingWindow : public BuildingWindow {
public:
    void OnUpgrade() override
    {
        if (_parentPanel) _parentPanel->OnUpgradeTrainingGround();
    }
    int Level(Club& club) const override { return club._trainingLevel; }
    bool CanUpgrade(Club& club) const override { return club._trainingLevel <= 5 && club._trainingLevel == club._youthLevel; }
    ConstructionType BuildKind() const override { return ConstructionType::trainingGround; }
};
