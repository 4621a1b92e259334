/*
 * Builds the staff market screen and fills its list with staff found either through the shared
 * filter or by a typed name. Layout and Register declare the two orientations; Create builds one
 * of them, binds its buttons and hands the found parts to the panel. BringIn refills only when
 * _validTargets is empty, so the methods that change the search empty that vector to ask for a new
 * list. RefineSearch and FilterWithSearchString both clear the old list, collect, sort and end in
 * ShowTargets, which wraps the results in records for the scroll list.
 */
#include "screens/career/StaffTransferMarket_Panel.h"

#include "screens/career/StaffTransferFilter_Panel.h"
#include "screens/career/StaffTransferMarket_ListItem.h"
#include "screens/career/Staff_Panel.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/ManagedScrollList.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/HomeScreen_Panel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"

#include <algorithm>

namespace {

using ui::Between;
using ui::MakePart;
using ui::PartKind;

// Only a to z change; other bytes pass through, so accented letters must match exactly.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Case is ignored by folding both sides on each comparison: "SON" is found in "Jackson" without
// copying either string.
bool NameContains(std::string_view name, std::string_view search)
{
    const auto found = std::search(name.begin(), name.end(), search.begin(), search.end(),
                                   [](char a, char b) { return Upper(a) == Upper(b); });
    // An empty search must be tested apart: on an empty name std::search returns begin, which
    // equals end and would read as no match.
    return search.empty() || found != name.end();
}

// Highest first unless `lowFirst`; equal ratings keep the data store's order.
void SortByRating(std::vector<Staff*>& staff, bool lowFirst)
{
    // Both comparisons are strict, as std::stable_sort requires: equal ratings must compare false
    // both ways.
    std::stable_sort(staff.begin(), staff.end(), [lowFirst](const Staff* a, const Staff* b) {
        return lowFirst ? a->_rating < b->_rating : a->_rating > b->_rating;
    });
}

// Landscape puts the list left of the filter pane, with a gap from x 0.71 to 0.72. Portrait puts
// the pane above the list, the list ending at bar - 0.5 and the pane starting at bar - 0.49. Both
// hang from the bar's bottom edge, so a change in bar height moves them together.
ui::ScreenLayout MakeLayout(bool landscape)
{
    const float bar = ClubScreenParts::BarBottom(landscape);
    const ui::Placement list = landscape ? Between({0.01f, 0.02f}, {0.71f, bar - 0.08f}) : Between({0.02f, 0.01f}, {0.98f, bar - 0.5f});
    const ui::Placement pane = landscape ? Between({0.72f, 0.02f}, {0.99f, bar - 0.08f}) : Between({0.02f, bar - 0.49f}, {0.98f, bar - 0.05f});
    ui::ScreenLayout layout;
    layout.name = landscape ? "StaffTransferMarket_Panel" : "StaffTransferMarket_PanelPort";
    layout.root = MakePart(PartKind::Image, "Staff Market", ui::Fill()).Style("Backdrop").Children({
        ClubScreenParts::TopBar("Staff Market", "SearchStaff", landscape),
        MakePart(PartKind::Text, "Staff Market Wage Budget", Between({0.02f, bar - 0.045f}, {0.7f, bar - 0.005f})).Style("Caption"),
        MakePart(PartKind::Rect, "Staff Market List", list).Children({StaffTransferMarket_ListItem::MakeTemplate("Staff", landscape)}),
        MakePart(PartKind::Text, "Staff Empty Notice", landscape ? Between({0.05f, 0.4f}, {0.67f, 0.6f}) : Between({0.05f, 0.2f}, {0.95f, 0.3f}))
            .Term("NoStaffFound")
            .Style("Caption"),
        StaffTransferFilter_Panel::MakePane(pane),
        MakePart(PartKind::Image, "Staff Market Out Of Season", Between({0.01f, 0.02f}, {0.99f, bar - 0.06f})).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "Staff Market Out Of Season Text", Between({0.05f, 0.4f}, {0.95f, 0.6f})).Term("NoTransactions").Style("Caption"),
        }),
    });
    layout.handlers = {"Staff Market Back", "Staff Filter Apply", "Staff Row"};
    return layout;
}

} // namespace

const ui::ScreenLayout& StaffTransferMarket_Panel::Layout(bool landscape)
{
    // Each layout is built once, on the first call, and lives until the program ends, so the
    // returned reference stays valid for Register and Create alike.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void StaffTransferMarket_Panel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

// The root stays inactive until the fields and bindings are set. Awake skips a null filterPanel,
// so if it ran before Bind the pane would never get its FilterAwake.
StaffTransferMarket_Panel* StaffTransferMarket_Panel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    root->SetActive(false);
    auto* panel = root->AddComponent<StaffTransferMarket_Panel>();
    panel->_wageRemaining = built.Get<host::Text>("Staff Market Wage Budget");
    panel->emptyNotice = built.Find("Staff Empty Notice");
    panel->emptyNotice->SetActive(false);
    panel->outOfSeasonBlock = built.Find("Staff Market Out Of Season");
    panel->m_badge = built.Find("Staff Market Badge")->AddComponent<ClubBadge>();
    panel->filterPanel = StaffTransferFilter_Panel::Bind(built);
    panel->_targetDisplayList =
        ManagedScrollList::MakeVertical(built.Find("Staff Market List"), StaffTransferMarket_ListItem::Bind(built, "Staff"), 6);
    built.Bind("Staff Market Back", [panel] { panel->GoToLastPanel(); });
    built.Bind("Staff Filter Apply", [panel] { panel->filterPanel->UpdateSearch_Pressed(); });
    // Moved last, because the lookups and bindings above still need the built layout.
    panel->m_layout = std::move(built);
    root->SetActive(true);
    return panel;
}

void StaffTransferMarket_Panel::Awake()
{
    BasePanel::Awake();
    // The filter is static and outlives a screen object, so it goes back to its defaults here,
    // before FilterAwake runs.
    filter = StaffFilter{};
    // Slot 0 holds the home token and slot 1 the staff home token; OnDestroy unsubscribes by these
    // positions. The handlers capture this, so they must not outlast the panel.
    m_tokens = {HomeScreen_Panel::OnReturnHome.Subscribe([this] { ClearOnReturnHome(); }),
                Staff_Panel::OnReturnToStaffHome.Subscribe([this] { ClearSearchString(); })};
    if (filterPanel) filterPanel->FilterAwake();
}

void StaffTransferMarket_Panel::OnDestroy()
{
    HomeScreen_Panel::OnReturnHome.Unsubscribe(m_tokens[0]);
    Staff_Panel::OnReturnToStaffHome.Unsubscribe(m_tokens[1]);
    if (filterPanel) filterPanel->FilterDestroy();
    BasePanel::OnDestroy();
}

// A call that does not come from the manager refreshes only the base panel and the filter pane;
// the season block, budget and list are left as they were.
void StaffTransferMarket_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (calledByManager) {
        ClubScreenParts::SetShown(outOfSeasonBlock, DateManager::IsOutOfSeason());
        if (Club* club = World::MyClub()) {
            m_badge->SetBadge(club);
            ClubScreenParts::SetText(_wageRemaining,
                                     Utils::StringFormat(host::Localisation::Get("WageBudgetRemainingAmount"),
                                                         Utils::GetFormattedCurrency(club->GetFinanceController().GetRemainingWageBudget(true))));
        }
        // A list that still has targets is kept, so returning to the screen does not search again.
        // An empty one is filled by name if a search string is set, otherwise by the filter; a
        // search that found no one is therefore repeated on the next visit.
        if (_validTargets.empty()) {
            if (searchString.empty()) RefineSearch();
            else FilterWithSearchString();
        }
        NameRows();
    }
    if (filterPanel) filterPanel->FilterBringIn();
}

// Runs at the start of both searches, so the list is told to clear before ShowTargets empties the
// records its rows were given.
void StaffTransferMarket_Panel::ClearTargets()
{
    _validTargets.clear();
    if (_targetDisplayList) _targetDisplayList->ClearList(true);
}

void StaffTransferMarket_Panel::RefineSearch()
{
    ClearTargets();
    _validTargets = StaffTransferMarket::GetAvailableStaff(&filter);
    // A sortOrder of 0 puts the highest rating first; any other value puts the lowest first.
    SortByRating(_validTargets, filter.sortOrder != 0);
    host::Log::Info("Valid targets found: " + std::to_string(_validTargets.size()));
    ShowTargets();
}

// Every club's staff and the free ones, the user's own too, whatever the filter; a retired record
// (no club id) waits for reuse and is no one to hire.
void StaffTransferMarket_Panel::FilterWithSearchString()
{
    ClearTargets();
    for (const auto& staff : World::StaffList())
        if (staff && staff->_clubID > 0 && NameContains(staff->_name, searchString)) _validTargets.push_back(staff.get());
    // The filter's sortOrder is ignored here too: name results run from the highest rating down.
    SortByRating(_validTargets, false);
    ShowTargets();
}

void StaffTransferMarket_Panel::ShowTargets()
{
    if (_targetDisplayList) {
        m_records.clear();
        // m_shown keeps the address of each record, so m_records must not reallocate while it
        // grows. Reserving the full count first guarantees that; without it, earlier pointers
        // would dangle.
        m_records.reserve(_validTargets.size());
        m_shown.clear();
        for (Staff* staff : _validTargets) m_shown.push_back(&m_records.emplace_back(staff));
        _targetDisplayList->SetListData(m_shown);
    }
    NameRows();
    ClubScreenParts::SetShown(emptyNotice, _validTargets.empty());
}

// Scripts press the rows by their place in the pool; a list filled while the screen was away
// makes its rows only when it shows.
void StaffTransferMarket_Panel::NameRows()
{
    if (!_targetDisplayList) return;
    for (int i = 0; i < _targetDisplayList->Count(); ++i)
        _targetDisplayList->Row(i)->gameObject()->SetName("Staff Row " + std::to_string(i));
}

// Takes effect at the next BringIn from the manager, which sees the empty _validTargets and
// searches again. Until then the old rows stay in the list. Setting the same text again keeps the
// present results.
void StaffTransferMarket_Panel::SetStaffSearchString(const std::string& search)
{
    if (search == searchString) return;
    _validTargets.clear();
    searchString = search;
}

// Runs when the staff home screen comes up. With no name search set it returns early, so results
// found by the filter survive that visit.
void StaffTransferMarket_Panel::ClearSearchString()
{
    if (searchString.empty()) return;
    _validTargets.clear();
    searchString.clear();
}

// Unlike ClearSearchString, this empties the visible list as well, whether or not a name was set.
// The filter keeps its values.
void StaffTransferMarket_Panel::ClearOnReturnHome()
{
    searchString.clear();
    ClearTargets();
}
