/*
 * Shows the second-year scholars as a grid of rows that is rebuilt at each opening and emptied
 * after closing. Create builds the declared layout and adds the grid in code; BringIn then calls
 * SetUp, which makes one row per scholar and widens the grid to fit. The rows list holds plain
 * pointers to rows living under the grid, so ClearRows destroys the objects and empties the list
 * together.
 */
#include "ui/club/AcademyManager_Panel.h"

#include "host/core/GameObject.h"
#include "host/core/Object.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"
#include "model/Player.h"
#include "screens/career/PlayerInfo_Panel.h"
#include "screens/career/ProspectListEntry.h"
#include "simulation/YouthManager.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/hub/FitTexts.h"

#include <string>

namespace {

using ui::Between;
using ui::MakePart;
using ui::PartKind;

ui::ScreenLayout MakeLayout(bool landscape)
{
    // The prospects area ends a hundredth of the height below the top bar, so the two never touch.
    const float top = ClubScreenParts::BarBottom(landscape) - 0.01f;
    ui::ScreenLayout layout;
    layout.name = landscape ? "AcademyManager_Panel" : "AcademyManager_PanelPort";
    layout.root = MakePart(PartKind::Image, "Academy Manager", ui::Fill()).Style("Backdrop").Children({
        ClubScreenParts::TopBar("Academy", "AcademyManagerProspects", landscape),
        MakePart(PartKind::Rect, "Academy Prospects", Between({0.01f, 0.01f}, {0.99f, top})),
    });
    // The name has to match the one Create binds to GoToLastPanel.
    layout.handlers = {"Academy Back"};
    return layout;
}

} // namespace

AcademyManager_Panel::AcademyManager_Panel()
{
    m_hideInactive = true;
    m_allowBackOnEsc = true;
}

// Columns are rounded up, as an odd last row still needs one: 5 rows give 3 columns, and with 200
// wide cells and 16 spacing the width is 3 * 200 + 2 * 16 = 632. The halving relies on the grid's
// fixed count of two lines.
float AcademyManager_Panel::GridRight(int count, float cellWidth, float spacingX)
{
    const int columns = (count + 1) / 2;
    return static_cast<float>(columns) * cellWidth + static_cast<float>(columns - 1) * spacingX;
}

const ui::ScreenLayout& AcademyManager_Panel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void AcademyManager_Panel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
    ui::DeclaredScreens::Register(ProspectListEntry::Layout());
}

AcademyManager_Panel* AcademyManager_Panel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive until the grid is assigned and the back button bound; it is switched
    // on last.
    root->SetActive(false);
    auto* panel = root->AddComponent<AcademyManager_Panel>();
    ClubScreenParts::ShowUserClubBadge(built, "Academy");
    host::RectTransform* grid = host::RectTransform::CreateObject("Academy Grid", built.Find("Academy Prospects"));
    // Anchors and pivot share the top left corner, so a wider grid grows to the right while that
    // corner stays in place.
    grid->SetAnchors({0, 1}, {0, 1});
    grid->SetPivot({0, 1});
    grid->SetAnchoredPosition({20, -20});
    // The width is set by SetUp. The height holds both lines: 2 * 240 + 16 = 496.
    grid->SetSizeDelta({0, 500});
    panel->_ScrollGrid = grid->gameObject()->AddComponent<host::GridLayoutGroup>();
    panel->_ScrollGrid->cellSize = {200, 240};
    panel->_ScrollGrid->spacing = {16, 16};
    panel->_ScrollGrid->constraint = host::GridLayoutGroup::Constraint::FixedRowCount;
    panel->_ScrollGrid->constraintCount = 2;
    built.Bind("Academy Back", [panel] { panel->GoToLastPanel(); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

void AcademyManager_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Rows are made only when the manager brings the panel in; another caller gets the panel with
    // the rows it already has.
    if (calledByManager) SetUp();
}

void AcademyManager_Panel::DismissCompleteEvent()
{
    BasePanel::DismissCompleteEvent();
    ClearRows();
}

void AcademyManager_Panel::ClearRows()
{
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) host::Object::Destroy((*it)->gameObject());
    rows.clear();
}

void AcademyManager_Panel::SetUp()
{
    // Clearing first keeps a second call from listing the scholars twice.
    ClearRows();
    for (Player* scholar : YouthManager::secondYearScholars) {
        if (!scholar) continue;
        ProspectListEntry* row = ProspectListEntry::Create(_ScrollGrid->gameObject());
        // Numbered by rows made, not by place in the scholars list, so a skipped null leaves no
        // gap in the names.
        row->gameObject()->SetName("Prospect " + std::to_string(rows.size()));
        row->SetPlayer(scholar, this);
        host::RectTransform::Of(row->gameObject())->SetLocalScale({0.9f, 0.9f});
        rows.push_back(row);
    }
    // Done after the loop because the width depends on the final row count; the height is kept.
    auto* rect = host::RectTransform::Of(_ScrollGrid->gameObject());
    rect->SetSizeDelta({GridRight(static_cast<int>(rows.size()), _ScrollGrid->cellSize.x, _ScrollGrid->spacing.x), rect->sizeDelta().y});
}

void AcademyManager_Panel::PlayerPressed(Player* player) { PlayerInfo_Panel::Open(player); }
