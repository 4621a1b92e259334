/*
 * Lists the under-23 squad of the user's club, one row for each player. Setup removes the old
 * rows, builds new ones in the grid, or in the panel itself when there is no grid, and sizes the
 * grid to hold them. Dismissing the panel clears the list again.
 */
#include "screens/career/U23ManagerPanel.h"

#include "screens/career/PlayerInfo_Panel.h"
#include "screens/career/ProspectListEntry.h"
#include "ui/framework/ScrollList.h"

#include "host/core/GameObject.h"
#include "host/core/Object.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"
#include "model/Club.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <algorithm>
#include <vector>

float U23ManagerPanel::GridWidth(int players, float cellWidth, float spacingX)
{
    // Rounded up, so an odd last player gets a column of his own: 7 players give 4 columns, and
    // cells of 100 with gaps of 10 make 430. With no players the gap term alone would be -10,
    // which the max turns into 0.
    const int columns = (std::max(players, 0) + 1) / 2;
    return std::max(0.0f, cellWidth * static_cast<float>(columns) + spacingX * static_cast<float>(columns - 1));
}

void U23ManagerPanel::Setup()
{
    // The grid's own clearing destroys the rows it holds; the list only forgets them then.
    if (_scrollList) _scrollList->ClearList(_ScrollGrid == nullptr);
    if (_ScrollGrid) {
        host::GameObject* grid = _ScrollGrid->gameObject();
        // Goes from the last child down, so destroying one cannot shift those still to come.
        for (int i = grid->childCount() - 1; i >= 0; --i) host::Object::Destroy(grid->GetChild(i));
    }
    Club* club = World::MyClub();
    if (!club) return;
    const std::vector<Player*> squad = club->_squadController->GetU23Squad();
    for (Player* player : squad) {
        host::GameObject* parent = _ScrollGrid ? _ScrollGrid->gameObject() : gameObject();
        ProspectListEntry* row = ProspectListEntry::Create(parent);
        row->SetPlayer(player, this);
        auto* rect = host::RectTransform::Of(row->gameObject());
        if (_ScrollGrid) rect->SetAnchoredPosition({0, 0});
        rect->SetLocalScale({0.9f, 0.9f});
        if (_scrollList) _scrollList->AddItem(row->gameObject());
    }
    if (!_ScrollGrid) return;
    auto* gridRect = host::RectTransform::Of(_ScrollGrid->gameObject());
    const float width = GridWidth(static_cast<int>(squad.size()), _ScrollGrid->cellSize.x, _ScrollGrid->spacing.x);
    // Only the right edge moves; the y offset is read back and kept.
    gridRect->SetOffsetMax({width, gridRect->offsetMax().y});
}

void U23ManagerPanel::DismissCompleteEvent()
{
    BasePanel::DismissCompleteEvent();
    if (_scrollList) _scrollList->ClearList(true);
}

void U23ManagerPanel::PlayerPressed(Player* player) { PlayerInfo_Panel::Open(player); }
