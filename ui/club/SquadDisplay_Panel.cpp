/*
 * Builds the squad screen as a scrolling column of player cards and refills it each time the panel
 * manager brings it in. Create builds the fixed parts: scroll area, container, four headings and
 * their grids. BringIn destroys the old cards and sets _awaitingUpdate; the next Update then runs
 * UpdateDisplay once. That sorts the club's players into sections, works out where each section
 * goes, and creates one card per player. _entries holds the live cards between two openings, so it
 * must be emptied before UpdateDisplay runs again.
 */
#include "ui/club/SquadDisplay_Panel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Object.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Mask.h"
#include "host/ui/Slider.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/PlayerRole.h"
#include "model/Utils.h"
#include "screens/career/PlayerInfo_Panel.h"
#include "screens/matchday/PlayerMatchMarks.h"
#include "services/Avatar.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using ui::At;
using ClubScreenParts::MyClub;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// Localisation keys in section order: Create gives heading i the text of key i, and Sections fills
// section i from role value i.
const char* const kSectionTerms[] = {"SquadGoalkeepers", "SquadDefenders", "SquadMidfielders", "SquadAttackers"};
constexpr float kHeadingHeight = 40.0f;
// Measured from the end of a grid's height to the next heading's offset. The heading itself takes
// 40 of the 50, so 10 remain free under each grid; a value below kHeadingHeight would make a grid
// overlap the next heading.
constexpr float kSectionGap = 50.0f;

// One card serves both orientations, so the argument is ignored.
ui::ScreenLayout MakeCardLayout(bool landscape)
{
    (void)landscape;
    ui::Placement place;
    place.anchorMin = place.anchorMax = {0, 1};
    place.pivot = {0, 1};
    // The same size as the grids' cellSize set in SquadDisplay_Panel::Create; change both
    // together, as Arrange computes columns and heights from the cell size alone.
    place.size = {220, 300};
    ui::ScreenLayout layout;
    layout.name = "SquadDisplayPanel_Entry";
    // The root is itself the button, so the press belongs to the whole card. Create looks up the
    // children by these exact names.
    layout.root = MakePart(PartKind::Button, "Squad Card", place).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Rect, "Squad Card Face", At({0.5f, 1}, {0, -34}, {84, 84})),
        MakePart(PartKind::Text, "Squad Card Position", Between({0.04f, 0.88f}, {0.5f, 0.99f})).Style("Line"),
        MakePart(PartKind::Text, "Squad Card Rating", Between({0.7f, 0.88f}, {0.96f, 0.99f})).Style("Line"),
        MakePart(PartKind::Text, "Squad Card Name", Between({0.04f, 0.36f}, {0.96f, 0.47f})).Style("Line"),
        MakePart(PartKind::Text, "Squad Card Wage", Between({0.04f, 0.25f}, {0.96f, 0.36f})).Style("Line"),
        MakePart(PartKind::Slider, "Squad Card Fitness", Between({0.08f, 0.17f}, {0.92f, 0.23f})).Style("Progress"),
        MakePart(PartKind::Text, "Squad Card Expiry", Between({0.04f, 0.03f}, {0.96f, 0.15f})).Style("Line"),
    });
    layout.handlers = {"Squad Card"};
    return layout;
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    // Leaves a strip of 0.01 between the top bar and the scroll area.
    const float top = ClubScreenParts::BarBottom(landscape) - 0.01f;
    ui::ScreenLayout layout;
    // The two orientations are registered side by side, so each needs its own name.
    layout.name = landscape ? "SquadDisplay_Panel" : "SquadDisplay_PanelPort";
    layout.root = MakePart(PartKind::Image, "Squad Display", ui::Fill()).Style("Backdrop").Children({
        ClubScreenParts::TopBar("Squad Display", "SquadCards", landscape),
        MakePart(PartKind::Rect, "Squad Display Scroll", Between({0.01f, 0.01f}, {0.99f, top})),
    });
    layout.handlers = {"Squad Display Back"};
    return layout;
}

// Used for both the card's text and the sort order, so a player with an empty position name is
// grouped under "None" instead of sorting ahead of everyone.
std::string PositionName(const Player& player)
{
    const std::string name = PlayerMatchMarks::PositionName(player);
    return name.empty() ? "None" : name;
}

// Anchors and pivot sit at the parent's top left corner, so a position counts from there and going
// down the column takes a negative y.
host::RectTransform* TopLeft(const std::string& name, host::GameObject* parent)
{
    host::RectTransform* rect = host::RectTransform::CreateObject(name, parent);
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    return rect;
}

} // namespace

// ---- A card.

const ui::ScreenLayout& SquadDisplayPanel_Entry::Layout(bool landscape)
{
    // Built once, at the first call; the orientation of later calls has no effect, which holds
    // only while MakeCardLayout ignores it.
    static const ui::ScreenLayout layout = MakeCardLayout(landscape);
    return layout;
}

SquadDisplayPanel_Entry* SquadDisplayPanel_Entry::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    auto* card = built.root()->AddComponent<SquadDisplayPanel_Entry>();
    card->_avatar = Avatar::Create(built.Find("Squad Card Face"), 84.0f);
    card->_position = built.Get<host::Text>("Squad Card Position");
    card->_rating = built.Get<host::Text>("Squad Card Rating");
    card->_name = built.Get<host::Text>("Squad Card Name");
    card->_wage = built.Get<host::Text>("Squad Card Wage");
    card->_fitness = built.Get<host::Slider>("Squad Card Fitness");
    card->_contractExpiry = built.Get<host::Text>("Squad Card Expiry");
    // These three may run past their box on one line instead of wrapping onto a second.
    for (host::Text* text : {card->_name, card->_wage, card->_contractExpiry})
        text->SetHorizontalOverflow(host::Text::HorizontalWrapMode::Overflow);
    built.Bind("Squad Card", [card] { card->Pressed(); });
    return card;
}

// A null player is stored too, which makes a press do nothing, but the texts and the face keep
// their last content.
void SquadDisplayPanel_Entry::SetPlayer(Player* player)
{
    _player = player;
    if (!player) return;
    _avatar->SetFromSeed(player->_avatarID);
    _avatar->SetPlayerClothes(1, player->GetKitColor(1), player->GetKitColor(2));
    _position->SetText(PositionName(*player));
    // Rounds down, so 79.9 is shown as 79.
    _rating->SetText(std::to_string(static_cast<int>(std::floor(player->_overall))));
    _name->SetText(player->_playerName);
    _wage->SetText(Utils::StringFormat(host::Localisation::Get("WageAmount"), Utils::GetFormattedCurrency(player->_wage())));
    PlayerMatchMarks::ShowFitness(_fitness, *player);
    _contractExpiry->SetText(Utils::StringFormat(host::Localisation::Get("ExpiryShort"), player->_contractEnd));
}

void SquadDisplayPanel_Entry::Pressed()
{
    if (_player) PlayerInfo_Panel::Open(_player);
}

// ---- The screen.

std::array<SquadDisplay_Panel::Section, 5> SquadDisplay_Panel::Arrange(float width, const host::GridLayoutGroup& grid,
                                                                      const std::array<int, 4>& counts)
{
    std::array<Section, 5> sections{};
    const float padding = static_cast<float>(grid.padding.left + grid.padding.right);
    // n columns need n cells, n - 1 spacings and the padding; adding one spacing to the width lets
    // a plain division give n. With width 1000, padding 20, spacing 16 and cells of 220: 996 / 236
    // gives 4, and 4 cards take 948 with the padding.
    int columns = static_cast<int>((width - padding + grid.spacing.x) / (grid.spacing.x + grid.cellSize.x));
    // A width too small for one card, or still zero, gives 0 columns, and the row count below
    // divides by this number.
    if (columns <= 0) columns = 1;
    float offset = 0;
    for (size_t i = 0; i < counts.size(); ++i) {
        const int n = counts[i];
        // Rounds up: 9 cards in 4 columns give 12 / 4 = 3 rows, and no cards give 3 / 4 = 0 rows.
        const int rows = (n + columns - 1) / columns;
        // For 9 cards in 4 columns this is 3 * 300 + 2 * 16 = 932. When the last row is full, one
        // spacing below it is counted as well: 8 cards give 2 * 300 + 2 * 16 = 632.
        sections[i] = {offset, columns, grid.cellSize.y * static_cast<float>(rows) + grid.spacing.y * static_cast<float>(n / columns)};
        // An empty section has height 0 but still moves the next one down by the gap, which keeps
        // room for its heading.
        offset += sections[i].gridHeight + kSectionGap;
    }
    sections[4].offset = offset;
    return sections;
}

std::array<std::vector<Player*>, 4> SquadDisplay_Panel::Sections(const std::vector<Player*>& players)
{
    std::array<std::vector<Player*>, 4> sections;
    for (Player* player : players) {
        if (!player) continue;
        const auto role = static_cast<size_t>(player->GetRole());
        // Any role value outside the first four lands in the last section, so no player is
        // dropped; a negative one becomes a huge number in the cast and goes there too.
        sections[role < 4 ? role : 3].push_back(player);
    }
    // Ratings are compared unrounded, so two cards showing the same whole number can still have a
    // fixed order.
    std::stable_sort(sections[0].begin(), sections[0].end(), [](const Player* a, const Player* b) { return a->_overall > b->_overall; });
    for (size_t i = 1; i < sections.size(); ++i)
        std::stable_sort(sections[i].begin(), sections[i].end(), [](const Player* a, const Player* b) {
            // Groups follow the alphabet, not the pitch: a "CB" would come before an "LB".
            const std::string pa = PositionName(*a);
            const std::string pb = PositionName(*b);
            return pa != pb ? pa < pb : a->_overall > b->_overall;
        });
    return sections;
}

const ui::ScreenLayout& SquadDisplay_Panel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void SquadDisplay_Panel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
    // Once is enough, as the card has a single layout.
    ui::DeclaredScreens::Register(SquadDisplayPanel_Entry::Layout(true));
}

SquadDisplay_Panel* SquadDisplay_Panel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Inactive until its fields and handlers are set, so the panel never becomes active with null
    // widgets.
    root->SetActive(false);
    auto* panel = root->AddComponent<SquadDisplay_Panel>();
    panel->m_landscape = landscape;
    host::GameObject* scroll = built.Find("Squad Display Scroll");
    scroll->AddComponent<host::Mask>();
    scroll->AddComponent<host::Image>()->SetColor(host::Color(1, 1, 1, 0.08f));
    auto* view = scroll->AddComponent<host::ScrollRect>();
    view->SetVertical(true);
    view->SetHorizontal(false);
    panel->_container = host::RectTransform::CreateObject("Squad Display Container", scroll);
    // Stretched across the scroll area and hung from its top: a width delta of 0 means the same
    // width as the area, and only the height is set later, by UpdateDisplay.
    panel->_container->SetAnchors({0, 1}, {1, 1});
    panel->_container->SetPivot({0.5f, 1});
    panel->_container->SetSizeDelta({0, 0});
    view->SetContent(panel->_container);
    for (size_t i = 0; i < panel->_headers.size(); ++i) {
        host::RectTransform* header = TopLeft("Squad Display Heading " + std::to_string(i), panel->_container->gameObject());
        header->SetSizeDelta({600, kHeadingHeight});
        auto* title = header->gameObject()->AddComponent<host::Text>();
        title->SetText(host::Localisation::Get(kSectionTerms[i]));
        title->SetColor(host::Color::White());
        title->SetFontSize(34);
        title->SetAlignment(host::TextAnchor::MiddleLeft);
        panel->_headers[i] = header;
        // The grid is a child of its heading, so moving the heading carries the cards along.
        host::RectTransform* gridRect = TopLeft("Squad Display Grid " + std::to_string(i), header->gameObject());
        auto* grid = gridRect->gameObject()->AddComponent<host::GridLayoutGroup>();
        // Arrange is given only the first grid, so all four must keep the same cell size, spacing
        // and padding.
        grid->cellSize = {220, 300};
        grid->spacing = {16, 16};
        grid->padding.left = grid->padding.right = 10;
        panel->_grids[i] = grid;
    }
    panel->m_badge = built.Find("Squad Display Badge")->AddComponent<ClubBadge>();
    built.Bind("Squad Display Back", [panel] { panel->GoToLastPanel(); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

void SquadDisplay_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    if (Club* club = MyClub()) {
        club->_squadController->UpdateSquadStatuses();
        m_badge->SetBadge(club);
    }
    // Destroyed from the last card to the first; the list is cleared right after, as its pointers
    // are of no further use.
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) host::Object::Destroy((*it)->gameObject());
    _entries.clear();
    // Only requests the rebuild; Update carries it out once and drops the flag.
    _awaitingUpdate = true;
}

void SquadDisplay_Panel::Update()
{
    BasePanel::Update();
    if (!_awaitingUpdate) return;
    UpdateDisplay();
    _awaitingUpdate = false;
}

// Adds cards without removing any, so it relies on BringIn having emptied _entries; a second call
// on its own would show each player twice.
void SquadDisplay_Panel::UpdateDisplay()
{
    Club* club = MyClub();
    if (!club) return;
    const std::array<std::vector<Player*>, 4> sections = Sections(club->_squad._allPlayers);
    std::array<int, 4> counts{};
    for (size_t i = 0; i < sections.size(); ++i) counts[i] = static_cast<int>(sections[i].size());
    const float width = _container->rect().width;
    const std::array<Section, 5> places = Arrange(width, *_grids[0], counts);
    for (size_t i = 0; i < sections.size(); ++i) {
        _headers[i]->SetAnchoredPosition({10, -places[i].offset});
        auto* gridRect = host::RectTransform::Of(_grids[i]->gameObject());
        gridRect->SetSizeDelta({width, places[i].gridHeight});
        // Relative to the heading, which puts the grid directly under it.
        gridRect->SetAnchoredPosition({0, -kHeadingHeight});
        for (Player* player : sections[i]) {
            SquadDisplayPanel_Entry* card = SquadDisplayPanel_Entry::Create(_grids[i]->gameObject(), m_landscape);
            // The number runs on across sections: after 3 goalkeepers the first defender is "Squad
            // Card 3".
            card->gameObject()->SetName("Squad Card " + std::to_string(_entries.size()));
            card->SetPlayer(player);
            _entries.push_back(card);
        }
    }
    // Keeps the width delta and sets the height, which gives the scroll view its range.
    _container->SetSizeDelta({_container->sizeDelta().x, places[4].offset});
}
