/*
 * Shows the user's club spells as a scrolling list whose rows open the records screen. A screen
 * puts MakeList's part in its layout, calls Bind with the same name once the layout is built, then
 * PopulateHistory to fill the list. Bind wires one hidden template row; the scroll list works from
 * copies of it, which get their own pointers through RemapReferences and their spell through
 * UpdateData. The panel owns the records, and the list is handed bare pointers to them.
 */
#include "screens/career/CareerStatsPanel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "model/NumberFormat.h"
#include "screens/career/RecordsPanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ManagedScrollList.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/ClubBadge.h"

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// The list's name leads each part name, so "History" and "Club" give "History Row Club", and two
// lists in one layout do not clash.
std::string RowPart(const std::string& list, const char* part) { return list + " Row " + part; }

std::string Term(const char* key) { return host::Localisation::Get(key); }

} // namespace

void CareerHistoryListItem::UpdateData(IListData* data)
{
    if (auto* spell = dynamic_cast<CareerHistoryRecord*>(data)) SetHistory(&spell->record);
}

void CareerHistoryListItem::Awake()
{
    // Each copy of the row answers its own press (a copy's button starts with no handler).
    if (auto* button = GetComponent<host::Button>()) button->onClick.Subscribe([this] { OnSelectEntry(); });
}

void CareerHistoryListItem::Destroy() { host::Object::Destroy(gameObject()); }

void CareerHistoryListItem::SetHistory(const TRVUserClubRecord* history)
{
    if (!history) return;
    // Copied, so a later press does not depend on the pointer still being valid.
    clubHistory = *history;
    const Club* club = World::ClubByID(history->_clubID);
    if (clubName) clubName->SetText(club ? club->_clubName : "");
    if (badge && club) badge->SetBadge(club);
    // An empty end date marks a spell still running, which is shown as lasting until DateManager's
    // current date.
    const std::string until = history->_endDate.empty() ? DateManager::GetDate().ToString("M/d/yyyy") : history->_endDate;
    if (fromToDate) fromToDate->SetText(Term("From") + " " + history->_startDate + " > " + until);
    // 45 points from 20 league games give 2.25. The cast keeps the division from being done in
    // whole numbers, and a spell with no league game shows 0.00 instead of dividing by zero.
    const double average = history->_leaguePlayed > 0 ? static_cast<double>(history->_points) / history->_leaguePlayed : 0.0;
    if (historyText)
        historyText->SetText(Term("P") + " " + std::to_string(history->_played) + "   " + Term("W") + " " +
                             std::to_string(history->_won) + "   " + Term("D") + " " + std::to_string(history->_drawn) +
                             "   " + Term("L") + " " + std::to_string(history->_lost) + "     " +
                             Utils::StringFormat(Term("AveragePtsPerGame"), NumberFormat::Format(average, "F2")));
}

void CareerHistoryListItem::OnSelectEntry()
{
    auto* records = PanelManager::Instance ? dynamic_cast<RecordsPanel*>(PanelManager::Instance->GetRecordsPanel()) : nullptr;
    if (!records) return;
    records->clubHistory = clubHistory;
    records->BringIn();
}

void CareerHistoryListItem::RemapReferences(const host::ReferenceMap& map)
{
    // A clone starts with the template's pointers, so each is swapped for its counterpart in the
    // copy. A pointer field added to the row has to be mapped here too, or the copies would write
    // into the template.
    clubName = map.Map(clubName);
    fromToDate = map.Map(fromToDate);
    historyText = map.Map(historyText);
    badge = map.Map(badge);
    _rect = map.Map(_rect);
}

void CareerStatsPanel::PopulateHistory()
{
    m_records.clear();
    const TRVUser* user = DataManager::Instance ? DataManager::Instance->CurrentUser.get() : nullptr;
    // The running spell goes first, then the stored ones from the back: A, B, C stored with D
    // running gives D, C, B, A. A negative club id is left out.
    if (user && user->_currentClubRecords && user->_currentClubRecords->_clubID >= 0)
        m_records.push_back(std::make_unique<CareerHistoryRecord>(*user->_currentClubRecords));
    if (user && user->_playerClubRecords)
        for (auto spell = user->_playerClubRecords->rbegin(); spell != user->_playerClubRecords->rend(); ++spell)
            if (spell->_clubID >= 0) m_records.push_back(std::make_unique<CareerHistoryRecord>(*spell));
    if (!careerHistory) return;
    std::vector<CareerHistoryRecord*> rows;
    // Only borrowed: m_records keeps the objects alive after this local vector is gone.
    for (const auto& record : m_records) rows.push_back(record.get());
    careerHistory->SetListData(rows);
}

Part CareerStatsPanel::MakeList(const std::string& name, ui::Placement place, bool landscape)
{
    ui::Placement rowPlace;
    // Both anchors sit on the parent's top edge and the pivot on the row's own, so the row hangs
    // from the top at full width; a size of 0 across adds nothing to that width.
    rowPlace.anchorMin = {0, 1};
    rowPlace.anchorMax = {1, 1};
    rowPlace.pivot = {0.5f, 1};
    rowPlace.size = {0, landscape ? 80.0f : 96.0f};
    Part row = MakePart(PartKind::Button, RowPart(name, "Template"), rowPlace).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Image, RowPart(name, "Badge"), Between({0.01f, 0.15f}, {0.08f, 0.85f})),
        MakePart(PartKind::Text, RowPart(name, "Club"), Between({0.1f, 0.66f}, {0.98f, 1})).Style("Body"),
        MakePart(PartKind::Text, RowPart(name, "Dates"), Between({0.1f, 0.33f}, {0.98f, 0.66f})).Style("Body"),
        MakePart(PartKind::Text, RowPart(name, "Record"), Between({0.1f, 0}, {0.98f, 0.33f})).Style("Body"),
    });
    return MakePart(PartKind::Rect, name, place).Children({std::move(row)});
}

std::string CareerStatsPanel::RowButton(const std::string& name) { return RowPart(name, "Template"); }

CareerStatsPanel* CareerStatsPanel::Bind(const ui::BuiltLayout& built, const std::string& name)
{
    host::GameObject* templ = built.Find(RowPart(name, "Template"));
    auto* row = templ->AddComponent<CareerHistoryListItem>();
    row->_rect = host::RectTransform::Of(templ);
    row->clubName = built.Get<host::Text>(RowPart(name, "Club"));
    row->fromToDate = built.Get<host::Text>(RowPart(name, "Dates"));
    row->historyText = built.Get<host::Text>(RowPart(name, "Record"));
    row->badge = built.Find(RowPart(name, "Badge"))->AddComponent<ClubBadge>();
    // The template itself is never pressed: each copy binds its own press as it wakes.
    built.Bind(RowButton(name), [row] { row->OnSelectEntry(); });
    templ->SetActive(false);

    host::GameObject* listObject = built.Find(name);
    auto* panel = listObject->AddComponent<CareerStatsPanel>();
    panel->careerHistory = ManagedScrollList::MakeVertical(listObject, row, 6);
    return panel;
}
