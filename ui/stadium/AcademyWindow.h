#pragma once

#include "model/Club.h"
#include "ui/stadium/BuildingWindow.h"
#include "ui/stadium/Stadium_Panel.h"

// The youth academy's window: it follows the training ground.
class AcademyWindow : public BuildingWindow {
public:
    void OnUpgrade() override
    {
        if (_parentPanel) _parentPanel->OnUpgradeAcademy();
    }
    int Level(Club& club) const override { return club._youthLevel; }
    bool CanUpgrade(Club& club) const override { return club._youthLevel <= 5 && club._youthLevel < club._trainingLevel; }
    ConstructionType BuildKind() const override { return ConstructionType::academy; }
};
