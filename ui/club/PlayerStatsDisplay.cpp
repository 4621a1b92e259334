/*
 * Lays out, finds and fills the twelve figures of a player's season, both as a full screen and as
 * a block inside another screen. One table, kFigures, ties each figure's part name and label term
 * to the member that holds its text. Block builds the cells from it, Bind finds the built texts
 * through it, and the unscouted case walks it to write the placeholder. Bind must run before a
 * player is set, because filling skips texts that are still null and the block would stay blank.
 */
#include "ui/club/PlayerStatsDisplay.h"

#include "screens/career/PlayerInfo_Panel.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/club/PlayerStatsFigures.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/hub/FitTexts.h"

#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "model/Player.h"

#include <array>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// One entry of the table. A figure added here also needs its member in PlayerSeasonTexts and a
// line in Fill, which writes the members one by one and not through the table.
struct Figure {
    const char* part;
    const char* labelTerm;
    // A pointer to member, so one shared table serves every object that holds these texts; it is
    // applied with this->*.
    host::Text* PlayerSeasonTexts::*text;
};

// In the order the block shows them.
const std::array<Figure, 12> kFigures = {{
    {"Played", "Played", &PlayerSeasonTexts::_played},
    {"Subbed", "SubbedOn", &PlayerSeasonTexts::_subbed},
    {"Goals", "Goals", &PlayerSeasonTexts::_goals},
    {"League Goals", "LeagueGoals", &PlayerSeasonTexts::_lgegoals},
    {"Assists", "Assists", &PlayerSeasonTexts::_assists},
    {"Star", "StarPlayer", &PlayerSeasonTexts::_starP},
    {"Passes Made", "PassesMade", &PlayerSeasonTexts::_passesMade},
    {"Passes Completed", "PassesCompleted", &PlayerSeasonTexts::_passesCompleted},
    {"Pass Success", "PassSuccess", &PlayerSeasonTexts::_passSuccess},
    {"Fouls", "StatsFouls", &PlayerSeasonTexts::_fouls},
    {"Yellows", "YellowCards", &PlayerSeasonTexts::_yellows},
    {"Reds", "RedCards", &PlayerSeasonTexts::_reds},
}};

// Block and Bind both go through this, which keeps their names equal: block "Season Stats Block"
// and part "Goals" give "Season Stats Block Goals".
std::string FigurePart(const std::string& block, const Figure& figure) { return block + " " + figure.part; }

void Set(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "PlayerStatsDisplay" : "PlayerStatsDisplayPort";
    layout.root = MakePart(PartKind::Image, "Season Stats", ui::Fill()).Style("Backdrop").Children({
        ClubScreenParts::TopBar("Season Stats", "SeasonStats", landscape),
        PlayerSeasonTexts::Block("Season Stats Block", {0.1f, 0.1f}, {0.9f, 0.86f}, landscape ? 2 : 1),
    });
    // Names the button that Create binds; the two strings must match the part made by TopBar.
    layout.handlers = {"Season Stats Back"};
    return layout;
}

} // namespace

// Expects at least one column, since the count divides both the rows and the width.
ui::Part PlayerSeasonTexts::Block(const std::string& block, host::Vector2 min, host::Vector2 max, int columns)
{
    // Rounds up so that a part-filled column still has room: twelve figures make 6 rows in two
    // columns, 12 in one, and 3 in five.
    const int rows = (static_cast<int>(kFigures.size()) + columns - 1) / columns;
    const float width = 0.98f / static_cast<float>(columns);
    const float height = 0.96f / static_cast<float>(rows);
    std::vector<Part> cells;
    for (size_t i = 0; i < kFigures.size(); ++i) {
        // Fills downward first, then to the right. With 6 rows, figure 7 (Passes Completed) lands
        // in column 1, row 1, under Passes Made.
        const int column = static_cast<int>(i) / rows;
        const int row = static_cast<int>(i) % rows;
        const float left = 0.01f + width * static_cast<float>(column);
        const float top = 0.98f - height * static_cast<float>(row);
        // The bare name belongs to the figure's text, the one Bind looks up; the cell and the
        // label carry suffixes to stay distinct.
        const std::string name = FigurePart(block, kFigures[i]);
        cells.push_back(MakePart(PartKind::Rect, name + " Cell", Between({left, top - height}, {left + width, top})).Children({
            MakePart(PartKind::Text, name + " Label", Between({0.02f, 0}, {0.7f, 1})).Term(kFigures[i].labelTerm).Style("Line"),
            MakePart(PartKind::Text, name, Between({0.72f, 0}, {0.98f, 1})).Style("Line"),
        }));
    }
    return MakePart(PartKind::Image, block, Between(min, max)).Sprite("RoundedPanel").Style("Card").Children(std::move(cells));
}

// The block name must be the one passed to Block, as both the texts and the card are found by it.
void PlayerSeasonTexts::Bind(const ui::BuiltLayout& built, const std::string& block)
{
    for (const Figure& figure : kFigures) this->*figure.text = built.Get<host::Text>(FigurePart(block, figure));
    host::GameObject* card = built.Find(block);
    FitTexts(card);
    // A label or figure shrinks to one line of its cell.
    for (host::Text* text : card->GetComponentsInChildren<host::Text>(true))
        text->SetHorizontalOverflow(host::Text::HorizontalWrapMode::Overflow);
}

void PlayerSeasonTexts::Fill(const Player& player)
{
    const PlayerSeasonStats& season = player.GetSeasonStats();
    Set(_played, std::to_string(season._matchesPlayed));
    Set(_subbed, std::to_string(season._subbedOn));
    Set(_yellows, std::to_string(season._yellowCards));
    Set(_reds, std::to_string(season._redCards));
    Set(_fouls, std::to_string(season._fouls));
    // The cast makes the addition run in 64 bits. Passes made are the successful and failed ones
    // together: 30 and 10 show 40 made and 30 completed.
    Set(_passesMade, std::to_string(static_cast<int64_t>(season._successfulPasses) + season._failedPasses));
    Set(_passesCompleted, std::to_string(season._successfulPasses));
    Set(_passSuccess, PlayerStatsFigures::PassSuccessText(season));
    // The total adds _nlGoals to the league goals, which also have a figure of their own: 7 and 3
    // show 10 here and 7 below.
    Set(_goals, std::to_string(static_cast<int64_t>(season._leagueGoals) + season._nlGoals));
    Set(_lgegoals, std::to_string(season._leagueGoals));
    Set(_assists, std::to_string(season._assists));
    Set(_starP, std::to_string(season._starPlayer));
}

// A null player leaves the figures as they are.
void PlayerStatsDisplay::SetPlayer(Player* p)
{
    if (p) Fill(*p);
}

// Both layouts are built on the first call and kept, so the returned reference stays valid and
// Register and Create work from the same description.
const ui::ScreenLayout& PlayerStatsDisplay::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void PlayerStatsDisplay::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

PlayerStatsDisplay* PlayerStatsDisplay::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    auto* panel = built.root()->AddComponent<PlayerStatsDisplay>();
    // Done before the panel is handed out, so that the first SetPlayer already finds its texts.
    panel->Bind(built, "Season Stats Block");
    built.Bind("Season Stats Back", [panel] { panel->GoToLastPanel(); });
    return panel;
}

void PlayerStatsDisplayComponent::SetPlayer(Player* p, bool playerScouted)
{
    if (!p) return;
    if (playerScouted) {
        Fill(*p);
        return;
    }
    const std::string unknown = PlayerInfo_Panel::GetUnScoutedInforString(1);
    // Compares member pointers, not texts, to pick out the one figure that is left alone.
    for (const Figure& figure : kFigures)
        if (figure.text != &PlayerSeasonTexts::_lgegoals) Set(this->*figure.text, unknown);
}
