#pragma once

#include "ui/framework/BasePanel.h"

class Player;
class ScrollList;
namespace host {
class GridLayoutGroup;
}

// The under-23 manager's list of the players outside the first-team squad, in a grid of two rows.
class U23ManagerPanel : public BasePanel {
public:
    ScrollList* _scrollList = nullptr;
    host::GridLayoutGroup* _ScrollGrid = nullptr;
    BasePanel* playerPanel = nullptr;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override { BasePanel::BringIn(calledByManager); }
    void DismissCompleteEvent() override;

    void Setup();
    void PlayerPressed(Player* player);

    // The grid's width for `players` in two rows: never negative, however few.
    static float GridWidth(int players, float cellWidth, float spacingX);
};
