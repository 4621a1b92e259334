#pragma once

#include "screens/career/StaffDataCardExtraBase.h"

#include <vector>

class InjuredPlayerBtn;
class PhysioPopUp;
namespace host {
class GridLayoutGroup;
}

// The physio's list of the user's injured players, a button each that opens the physio's window.
class StaffDataCardInjuredPlayers : public StaffDataCardExtraBase {
public:
    host::GridLayoutGroup* scrollGrid = nullptr;
    PhysioPopUp* physioPanel = nullptr;
    std::vector<InjuredPlayerBtn*> rows;

    void SetupInjuredPlayers();
    void ClearInjuredPlayers();

    // The grid's height for `count` buttons in rows of `columns`; none for no button.
    static float GridHeight(int count, int columns, float cellHeight, float spacingY);

protected:
    void OnEnable() override;
    void OnDisable() override { ClearInjuredPlayers(); }
};
