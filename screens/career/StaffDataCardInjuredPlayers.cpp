/*
 * Builds a button for each injured player of the user's club and sizes the scroll grid to fit
 * them. Enabling rebuilds the list from the squad, and disabling destroys it, so the row pointers
 * last no longer than one showing.
 */
#include "screens/career/StaffDataCardInjuredPlayers.h"

#include "screens/career/InjuredPlayerBtn.h"

#include "host/core/GameObject.h"
#include "host/core/Object.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/World.h"

#include <algorithm>
#include <string>

void StaffDataCardInjuredPlayers::OnEnable()
{
    UpdateCardData();
    SetupInjuredPlayers();
}

float StaffDataCardInjuredPlayers::GridHeight(int count, int columns, float cellHeight, float spacingY)
{
    // At least one column avoids a division by zero. Adding perRow - 1 rounds up: 7 buttons in 3
    // columns give (7 + 2) / 3 = 3 lines, and with cells of 100 and gaps of 10 a height of 300 +
    // 20 = 320.
    const int perRow = std::max(columns, 1);
    const int lines = (count + perRow - 1) / perRow;
    // An empty list is no negative height.
    return std::max(0.0f, cellHeight * static_cast<float>(lines) + spacingY * static_cast<float>(lines - 1));
}

void StaffDataCardInjuredPlayers::ClearInjuredPlayers()
{
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) host::Object::Destroy((*it)->gameObject());
    rows.clear();
}

void StaffDataCardInjuredPlayers::SetupInjuredPlayers()
{
    ClearInjuredPlayers();
    const Club* club = World::MyClub();
    if (!club || !scrollGrid) return;
    for (Player* player : club->_squad._allPlayers) {
        if (!player || !player->IsInjured()) continue;
        InjuredPlayerBtn* row = InjuredPlayerBtn::Create(scrollGrid->gameObject());
        // Named before it is added, so the numbering starts at 0.
        row->gameObject()->SetName("Injured Player " + std::to_string(rows.size()));
        row->SetTargetPanel(physioPanel);
        row->SetPlayer(player);
        rows.push_back(row);
    }
    auto* rect = host::RectTransform::Of(scrollGrid->gameObject());
    rect->SetSizeDelta({rect->sizeDelta().x, GridHeight(static_cast<int>(rows.size()), scrollGrid->constraintCount,
                                                         scrollGrid->cellSize.y, scrollGrid->spacing.y)});
}
