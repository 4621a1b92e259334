#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <vector>

class Player;
class ProspectListEntry;
namespace host {
class GameObject;
class GridLayoutGroup;
}

// The academy manager's list of second-year scholars, in two lines.
class AcademyManager_Panel : public BasePanel {
public:
    // Configured.
    host::GridLayoutGroup* _ScrollGrid = nullptr;

    std::vector<ProspectListEntry*> rows;

    AcademyManager_Panel();

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void DismissCompleteEvent() override;
    void SetUp();
    void PlayerPressed(Player* player);

    // The grid's right edge for `count` rows in two lines.
    static float GridRight(int count, float cellWidth, float spacingX);

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static AcademyManager_Panel* Create(host::GameObject* parent, bool landscape);

private:
    void ClearRows();
};
