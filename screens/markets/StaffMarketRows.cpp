/*
 * Adds a grid of approach buttons to the placeholder staff market screen, one for each available
 * staff member up to ApproachRows. MakeMarketScreen builds the grid inside the placeholder's card,
 * binds each button to its row number and calls Fill. Fill stores the staff IDs in row order and
 * labels the buttons, and Approach uses the same row number to find the ID again and open the
 * compensation pop-up. Row numbers and stored IDs must therefore stay in step.
 */
#include "screens/markets/StaffMarketRows.h"

#include "screens/markets/StaffAgreeCompensationPopUp.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/PlaceholderPanel.h"

#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "markets/staff/StaffTransferMarket.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/World.h"

#include <string>

namespace {

std::string RowName(const char* prefix, int n) { return std::string(prefix) + " " + std::to_string(n); }

// `count` buttons named "prefix N" in a grid of `columns` filling the card between two anchor points.
void AddGrid(std::vector<ui::Part>& parts, const char* prefix, int count, int columns, host::Vector2 from,
             host::Vector2 to)
{
    // Rounds up so a part-filled last row still gets its height: 7 buttons in 2 columns need 4
    // rows.
    const int rows = (count + columns - 1) / columns;
    const float w = (to.x - from.x) / columns;
    const float h = (to.y - from.y) / rows;
    for (int i = 0; i < count; ++i) {
        const float x = from.x + (i % columns) * w;
        // Anchors count upwards, so rows are measured down from the top edge. With 2 columns,
        // button 3 is in column 1 of the second row, and its lower edge is two row heights below
        // the top.
        const float y = to.y - (i / columns + 1) * h;
        parts.push_back(ui::MakePart(ui::PartKind::Button, RowName(prefix, i), ui::Between({x, y}, {x + w, y + h}, 3))
                            .Fixed(" ")
                            .Sprite("RoundedPanel")
                            .Style("ButtonSmall"));
    }
}

ui::ScreenLayout RowsLayout(const char* name, std::vector<ui::Part> rows)
{
    ui::ScreenLayout layout;
    layout.name = name;
    // The names are collected first, because the next statement moves the rows away.
    for (const ui::Part& row : rows) layout.handlers.push_back(row.name);
    layout.root = ui::MakePart(ui::PartKind::Rect, name, ui::Fill()).Children(std::move(rows));
    return layout;
}

// Clear of the placeholder's title above and its back button below.
const ui::ScreenLayout& StaffLayout()
{
    static const ui::ScreenLayout layout = [] {
        std::vector<ui::Part> rows;
        AddGrid(rows, "Approach Staff", StaffMarketRows::ApproachRows, 2, {0.03f, 0.17f}, {0.97f, 0.78f});
        return RowsLayout("Staff Market Rows", std::move(rows));
    }();
    return layout;
}

void ShowRow(const ui::BuiltLayout& built, const std::string& row, const std::string& label)
{
    host::GameObject* button = built.Find(row);
    if (!button) return;
    // An empty label hides the button, which is how unused rows disappear.
    button->SetActive(!label.empty());
    // Inactive children are included, as the button may just have been switched off.
    if (auto* caption = button->GetComponentInChildren<host::Text>(true)) {
        caption->SetText(label);
        caption->SetResizeTextForBestFit(true);
    }
}

template <typename Popup>
Popup* FindPopUp()
{
    // Finds the pop-up even when it is inactive, but only below the panel manager's object.
    // Without a manager the result is null.
    PanelManager* manager = PanelManager::Instance.Get();
    return manager ? manager->gameObject()->GetComponentInChildren<Popup>(true) : nullptr;
}

std::string Describe(const Staff& staff)
{
    const Club* club = staff.GetClub();
    // Gives "name, club (rating)", or "name (rating)" for someone without a club.
    return staff._name + (club ? ", " + club->_clubName : std::string()) + " (" + std::to_string(staff._rating) + ")";
}

} // namespace

BasePanel* StaffMarketRows::MakeMarketScreen(host::GameObject* parent, bool landscape)
{
    PlaceholderPanel* panel = PlaceholderPanel::Create(parent, landscape, "Staff Market", "SearchStaff");
    // The placeholder's card is the first child of its screen.
    host::GameObject* card = panel->gameObject()->GetChild(0);
    // Attached to the panel's own object, so the handlers' self pointer belongs to the same screen
    // as the buttons.
    auto* self = panel->gameObject()->AddComponent<StaffMarketRows>();
    self->m_layout = ui::LayoutBuilder::Build(StaffLayout(), card, landscape);
    for (int i = 0; i < ApproachRows; ++i)
        self->m_layout.Bind(RowName("Approach Staff", i), [self, i] { self->Approach(i); });
    self->Fill();
    return panel;
}

void StaffMarketRows::Fill()
{
    // Without a built layout there are no rows to label.
    if (!m_layout.root()) return;

    const Club* club = World::MyClub();
    // IDs are kept instead of pointers, and each use looks the person up again.
    m_approachable.clear();
    if (club) {
        const StaffFilter anyone;
        for (const Staff* staff : StaffTransferMarket::GetAvailableStaff(&anyone)) {
            // Stops at the number of buttons, so later entries in the market's list are not shown.
            if (static_cast<int>(m_approachable.size()) == ApproachRows) break;
            m_approachable.push_back(staff->_staffID);
        }
    }
    for (int i = 0; i < ApproachRows; ++i) {
        // Rows past the end of the list, or whose ID no longer finds anyone, get an empty label
        // and are hidden.
        const Staff* staff = i < static_cast<int>(m_approachable.size()) ? World::StaffByID(m_approachable[i]) : nullptr;
        ShowRow(m_layout, RowName("Approach Staff", i), staff ? Describe(*staff) : "");
    }
}

void StaffMarketRows::Approach(int index) const
{
    auto* popUp = FindPopUp<StaffAgreeCompensationPopUp>();
    // Looked up again at the press, so a row whose person can no longer be found does nothing.
    Staff* staff = index < static_cast<int>(m_approachable.size()) ? World::StaffByID(m_approachable[index]) : nullptr;
    if (!popUp || !staff) return;
    // Must come before BringIn, which fills the pop-up from the staff member set here.
    popUp->SetStaffMember(staff);
    popUp->BringIn();
}
