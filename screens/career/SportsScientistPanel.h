#pragma once

#include "screens/career/StaffDataCardExtraBase.h"
#include "screens/messages/PlayerAdvice_Display.h"

class BasePanel;
class Player;
class ScrollList;

// The sports scientist's two lists of the user's players: the tired (fitness below 70) and the
// rusty (match sharpness 64 or less). Rebuilt when enabled, emptied when disabled.
class SportsScientistPanel : public StaffDataCardExtraBase, public PlayerAdvice_Display::Parent {
public:
    static constexpr float LowFitness = 70.0f;
    static constexpr int LowSharpness = 64;

    ScrollList* _lowFitnessScrollList = nullptr;
    ScrollList* _lowSharpnessScrollList = nullptr;
    BasePanel* playerPanel = nullptr;

    void SetupInjuredPlayers();
    void ClearInjuredPlayers();
    void PopulatePlayersList();
    void PlayerPressed(Player* player) override;

protected:
    void OnEnable() override { SetupInjuredPlayers(); }
    void OnDisable() override { ClearInjuredPlayers(); }

private:
    void AddRow(ScrollList* list, Player* player);
};
