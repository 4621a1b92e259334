#pragma once

#include "ui/stadium/BuildingWindow.h"

// The stadium facilities' window: they never outgrow the stadium, and earn the match-day revenue
// per head.
class FacilitiesWindow : public BuildingWindow {
public:
    host::Text* _currentRphText = nullptr;
    host::Text* _newRphText = nullptr;

    void UpgradePressed() override;
    int Level(Club& club) const override;
    bool CanUpgrade(Club& club) const override { return Upgradable(club); }
    int32_t UpgradeCost(Club& club) const override;
    std::string BlockedText(Club& club) const override;
    ConstructionType BuildKind() const override { return ConstructionType::facilities; }
    // The facilities never outgrow the stadium; the summary screen's button keeps the same rule.
    static bool Upgradable(Club& club);

protected:
    void ShowUpgradeView(Club& club) override;
};
