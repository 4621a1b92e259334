/*
 * Lays out and runs a league table in four variants, wide or tall and plain or editor. Create
 * builds the chosen layout, wires its one row into a hidden template and puts the display on the
 * rows' group. The setters and the club-info event just raise _updateDue. A coroutine checks that
 * flag at the end of the frame and calls UpdateTableDisplay, which reads the league, matches the
 * number of row copies to the clubs, then fills and tints them. Row parts are found by name, so
 * the names used in MakeLayout and Create must stay the same.
 */
#include "screens/matchday/LeagueTable_Display.h"

#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "host/core/GameObject.h"
#include "host/core/ObjectCloner.h"
#include "host/ui/RectTransform.h"
#include "model/Club.h"
#include "model/EnteredText.h"
#include "screens/matchday/LeagueEntry.h"

#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Text.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// The row's figures across its width, as fractions.
struct Column {
    // Name of the part without its prefix; RowPart adds "League Row ", so "Won" becomes "League
    // Row Won" both when the cell is made and when Create looks it up.
    const char* part;
    float from, to;
};
// Rank stands at the far left although it is listed last: the fractions place a cell, not its
// order here. The stretch from 0.06 to 0.5 is left for the arrow, badge and name.
const std::array<Column, 9> kFigures = {{{"Played", 0.5f, 0.56f},
                                         {"Won", 0.56f, 0.62f},
                                         {"Drawn", 0.62f, 0.68f},
                                         {"Lost", 0.68f, 0.74f},
                                         {"For", 0.74f, 0.8f},
                                         {"Against", 0.8f, 0.86f},
                                         {"Difference", 0.86f, 0.92f},
                                         {"Points", 0.92f, 0.99f},
                                         {"Rank", 0.01f, 0.06f}}};

// A row is too low for a control's usual margins: its words keep only a sliver of them.
void NarrowMargins(host::Text* text)
{
    if (!text) return;
    host::RectTransform* rect = host::RectTransform::Of(text->gameObject());
    // The words keep 6 units from the left and right edges and 1 from the top and bottom; the
    // upper corner's offsets are negative because they run inwards.
    rect->SetOffsetMin({6, 1});
    rect->SetOffsetMax({-6, -1});
}

std::string RowPart(const char* part) { return std::string("League Row ") + part; }

// The editor's row types the club's name in place of showing it, with the club's edit button after it.
std::vector<Part> NameCells(bool editor)
{
    if (!editor) return {MakePart(PartKind::Text, RowPart("Name"), Between({0.15f, 0}, {0.5f, 1})).Style("Body")};
    // The input ends at 0.4 and the button at 0.49, so together they fill the plain name's space
    // and stop short of "Played" at 0.5.
    return {MakePart(PartKind::InputField, RowPart("Name Input"), Between({0.15f, 0.08f}, {0.4f, 0.92f}, 2.0f)).Style("Field"),
            MakePart(PartKind::Button, RowPart("Edit"), Between({0.41f, 0.08f}, {0.49f, 0.92f}, 2.0f))
                .Term("EditClub")
                .Sprite("RoundedPanel")
                .Style("ButtonBlue")};
}

ui::ScreenLayout MakeLayout(bool landscape, bool editor)
{
    std::vector<Part> cells;
    for (const Column& c : kFigures)
        cells.push_back(MakePart(PartKind::Text, RowPart(c.part), Between({c.from, 0}, {c.to, 1})).Style("Body"));
    for (Part& cell : NameCells(editor)) cells.push_back(std::move(cell));
    cells.push_back(MakePart(PartKind::Image, RowPart("Arrow"), Between({0.065f, 0.2f}, {0.095f, 0.8f})).Sprite("IconPlay"));
    cells.push_back(MakePart(PartKind::Image, RowPart("Badge"), Between({0.1f, 0.1f}, {0.14f, 0.9f})));
    ui::ScreenLayout layout;
    // The four variants need names of their own to be registered side by side: the plain wide one
    // is "LeagueTable", the tall editor one "LeagueTableEditorPort".
    layout.name = std::string("LeagueTable") + (editor ? "Editor" : "") + (landscape ? "" : "Port");
    // Bottom edge of the title bar as a fraction of the height. The rows end 0.01 below it, so in
    // landscape the bar covers 0.9 to 1 and the rows 0.02 to 0.89.
    const float barBottom = landscape ? 0.9f : 0.93f;
    ui::Placement rowPlace;
    rowPlace.size = {0, landscape ? 36.0f : 44.0f};
    // The template row is a sibling of the rows' group, not its child, so the group gives it no
    // place among the real rows.
    layout.root = MakePart(PartKind::Image, "League Table", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "League Table Bar", Between({0, barBottom}, {1, 1})).Style("TitleBar").Children({
            MakePart(PartKind::Text, "League Table Title", Between({0.02f, 0}, {0.98f, 1})).Term("LeagueTable").Style("Title"),
        }),
        MakePart(PartKind::VerticalGroup, "League Table Rows", Between({0.02f, 0.02f}, {0.98f, barBottom - 0.01f})).Spacing(4),
        MakePart(PartKind::Image, RowPart("Template"), rowPlace).Style("Card").Children(std::move(cells)),
    });
    if (editor) layout.handlers = {RowPart("Edit")};
    return layout;
}

} // namespace

const ui::ScreenLayout& LeagueTable_Display::Layout(bool landscape, bool editor)
{
    // Each variant is made once, on the first call, and lives until the program ends, so the
    // returned reference stays valid.
    static const ui::ScreenLayout wide = MakeLayout(true, false);
    static const ui::ScreenLayout tall = MakeLayout(false, false);
    static const ui::ScreenLayout wideEditor = MakeLayout(true, true);
    static const ui::ScreenLayout tallEditor = MakeLayout(false, true);
    if (editor) return landscape ? wideEditor : tallEditor;
    return landscape ? wide : tall;
}

void LeagueTable_Display::Register()
{
    for (bool editor : {false, true}) {
        ui::DeclaredScreens::Register(Layout(true, editor));
        ui::DeclaredScreens::Register(Layout(false, editor));
    }
}

// Builds the screen under parent and returns the display, which sits on the rows' group rather
// than on the screen's root. A plain row gets _clubName; an editor row gets clubNameInput and
// editButton instead.
LeagueTable_Display* LeagueTable_Display::Create(host::GameObject* parent, bool landscape, bool editor)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape, editor), parent, landscape);
    host::GameObject* templ = built.Find(RowPart("Template"));
    // The row's name tells it it is the editor's (its press opens the editor's squad list).
    if (editor) templ->SetName("League Row Editor");
    auto* row = templ->AddComponent<LeagueEntry>();
    auto text = [&](const char* part) { return built.Get<host::Text>(RowPart(part)); };
    row->_background = built.Get<host::Image>(RowPart("Template"));
    row->_rank = text("Rank");
    if (editor) {
        row->clubNameInput = built.Get<host::InputField>(RowPart("Name Input"));
        row->clubNameInput->SetCharacterLimit(static_cast<int>(EnteredText::MaxBytes));
        row->editButton = built.Get<host::Button>(RowPart("Edit"));
        NarrowMargins(row->clubNameInput->textComponent());
        // Told apart from the white rows it lies on.
        row->clubNameInput->GetComponent<host::Image>()->SetColor(host::Color(0.88f, 0.91f, 0.95f, 1));
        NarrowMargins(row->editButton->GetComponentInChildren<host::Text>(true));
    } else {
        row->_clubName = text("Name");
    }
    row->_matchesPlayed = text("Played");
    row->_matchesWon = text("Won");
    row->_matchesDrawn = text("Drawn");
    row->_matchesLost = text("Lost");
    row->_goalsFor = text("For");
    row->_goalsAgainst = text("Against");
    row->_goalDifference = text("Difference");
    row->_points = text("Points");
    row->_changeIcon = built.Get<host::Image>(RowPart("Arrow"));
    row->clubBadge = built.Find(RowPart("Badge"))->AddComponent<ClubBadge>();
    // The template stays hidden; UpdateTableDisplay switches each copy on after making it.
    templ->SetActive(false);
    host::GameObject* rows = built.Find("League Table Rows");
    if (auto* group = rows->GetComponent<host::VerticalLayoutGroup>()) {
        group->childControlWidth = true;
        group->childControlHeight = true;
        group->childForceExpandHeight = false;
        group->childAlignment = host::TextAnchor::UpperCenter;
    }
    FitTexts(built.root());
    // The edit button's word is small beside the figures: it may shrink below the others.
    if (row->editButton) row->editButton->GetComponentInChildren<host::Text>(true)->SetResizeTextMinSize(8);
    // Each row keeps its height, however many clubs.
    templ->AddComponent<host::LayoutElement>()->SetPreferredHeight(host::RectTransform::Of(templ)->sizeDelta().y);
    // The group is off while the display is added, so OnEnable runs once _rowTemplate is set.
    // Without a template the first update would return before making any row.
    rows->SetActive(false);
    auto* display = rows->AddComponent<LeagueTable_Display>();
    display->_rowTemplate = row;
    rows->SetActive(true);
    return display;
}

void LeagueTable_Display::SetCountry(Country country)
{
    _country = country;
    ClampTier();
}

// Set the country before the tier: the tier is checked against the country held at that moment, so
// a tier 4 given while a two-league country is set falls back to 1.
void LeagueTable_Display::SetTier(int tier)
{
    _tier = tier;
    ClampTier();
}

void LeagueTable_Display::ClampTier()
{
    if (_tier > CompetitionManager::GetLeagueCountForCountry(_country)) _tier = 1;
    _updateDue = true;
}

void LeagueTable_Display::OnEnable()
{
    // Fills the table at once, so that the first frame doesn't wait for the coroutine.
    UpdateTableDisplay();
    // A token of 0 means not subscribed, which keeps a repeated enable from subscribing twice. The
    // handler just raises the flag, so many club updates in a frame cost one rebuild.
    if (!m_infoToken) m_infoToken = Club::LeagueInfoUpdated.Subscribe([this] { _updateDue = true; });
    StartCoroutine(RebuildAtEndOfFrame());
}

void LeagueTable_Display::OnDisable()
{
    // The handler holds this display's pointer, so it must be gone before the display is. Clearing
    // the token makes the second call, from OnDestroy, do nothing.
    if (m_infoToken) Club::LeagueInfoUpdated.Unsubscribe(m_infoToken);
    m_infoToken = 0;
}

void LeagueTable_Display::OnDestroy() { OnDisable(); }

host::Task LeagueTable_Display::RebuildAtEndOfFrame()
{
    for (;;) {
        co_await host::WaitForEndOfFrame();
        if (_updateDue) UpdateTableDisplay();
    }
}

// Picks the tint of row r, counted from 0, out of n. The tests run from the top down and the first
// match wins. With 20 rows, 2 promoted, four play-off places and 3 relegated, rows 0 and 1 are
// promoted, 2 to 5 play off, 6 to 16 are white and 17 to 19 go down.
host::Color LeagueTable_Display::RowColor(const League& league, int r, int n) const
{
    using Type = League::PlayoffType;
    const bool oneUpOneDown = league._playoffs == Type::OneDownOneUp || league._playoffs == Type::OneUpAndOneDown;
    const int R = league._automaticRelegation;
    int promoted = league._automaticPromotion;
    int playoffEnd = promoted + 4;
    if (league._tier <= 1) {
        // A top league has no promotion, so the two upper zones show its European places instead.
        promoted = CompetitionManager::GetGuaranteedCLQualifiers(league._country);
        playoffEnd = promoted + CompetitionManager::GetGuaranteedEuropaQualifiers(league._country);
    } else if (oneUpOneDown) {
        playoffEnd = promoted + 1;
    }
    if (r < promoted) return _promotionColor;
    if (r < playoffEnd) return _playoffColor;
    // The last row above the relegated ones: with 18 rows and 2 relegated it is row 15, and 16 and
    // 17 go down.
    if (oneUpOneDown && r == n - R - 1) return _relegationPlayoffColor;
    if (r < n - R) return host::Color::White();
    return _relegationColor;
}

void LeagueTable_Display::UpdateTableDisplay()
{
    // Cleared before the early returns, so a league that can't be found isn't tried again each
    // frame, but at the next change.
    _updateDue = false;
    if (CompetitionManager::GetLeagueCountForCountry(_country) <= 0) return;
    const League* league = CompetitionManager::GetLeague(_country, _tier);
    if (!league) return;
    _leagueTable.clear();
    for (Club* club : league->GetLeagueTable()) {
        // A club listed twice keeps its first place, and null entries are dropped, so the row
        // count below is the number of distinct clubs.
        const bool present = std::any_of(_leagueTable.begin(), _leagueTable.end(),
                                         [club](const auto& entry) { return entry.first == club; });
        if (club && !present) _leagueTable.emplace_back(club, club->GetLeagueInfo());
    }
    if (_leagueTable.empty() || !_rowTemplate) return;
    // Rows are reused from one update to the next; copies are made or destroyed just for the
    // difference in number.
    while (_leagueDisplay.size() < _leagueTable.size()) {
        host::GameObject* copy = host::ObjectCloner::Instantiate(*_rowTemplate->gameObject(), gameObject());
        copy->SetActive(true);
        if (auto* rect = host::RectTransform::Of(copy)) {
            rect->SetLocalScale({1, 1});
            rect->SetAnchoredPosition({0, 0});
        }
        auto* row = copy->GetComponent<LeagueEntry>();
        row->BindControls();
        _leagueDisplay.push_back(row);
    }
    while (_leagueDisplay.size() > _leagueTable.size()) {
        host::Object::Destroy(_leagueDisplay.back()->gameObject());
        _leagueDisplay.pop_back();
    }
    const int n = static_cast<int>(_leagueDisplay.size());
    for (int r = 0; r < n; ++r) {
        LeagueEntry* row = _leagueDisplay[static_cast<size_t>(r)];
        // The shown rank counts from 1, while RowColor counts rows from 0.
        row->SetEntryInfo(_leagueTable[static_cast<size_t>(r)].first, _leagueTable[static_cast<size_t>(r)].second, r + 1);
        row->SetTint(RowColor(*league, r, n));
    }
}
