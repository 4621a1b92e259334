/*
 * Declares the layout of the players' records screen and builds a working panel from it.
 * MakeLayout describes the parts by name; Create has them built, then finds them again by the same
 * names and hands them to EndGameStats_Panel and to one HTPlayerDisplay per row. The names are the
 * only link between the two halves, so a part renamed in one must be renamed in the other.
 * Register announces both orientations, and Create builds the one asked for.
 */
#include "screens/matchday/PlayerRecordsScreen.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "screens/matchday/EndGameStats_Panel.h"
#include "screens/matchday/HTPlayerDisplay.h"
#include "ui/framework/CommonButtonFunctions.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"

#include <string>
#include <vector>

using ui::At;
using ui::Between;
using ui::MakePart;
using ui::PartKind;

namespace {

// Row and BindRow both loop to this count. The icons stand 22 apart from 336, so the third is at
// 380; a fourth would land at 402, on top of the star.
constexpr int kGoalIcons = 3;

// Builds the prefix for all part names of a row, such as "Records Home 3" and from it "Records
// Home 3 Goal 1". Side and row number keep the names distinct, which finding parts by name depends
// on.
std::string RowName(const std::string& side, int row) { return "Records " + side + " " + std::to_string(row); }

ui::Part Icon(const std::string& name, float x)
{
    return MakePart(PartKind::Image, name, At({0, 0.5f}, {x, 0}, {18, 24}));
}

// Lays out one player's line, 470 wide: position plate at the left edge, name, icons, and the
// rating plate held to the right edge. The icon offsets are set by hand, so widening the name
// means moving the icons after it.
ui::Part Row(const std::string& name)
{
    std::vector<ui::Part> cells = {
        MakePart(PartKind::Image, name + " Position BG", At({0, 0.5f}, {0, 0}, {56, 30})).Children({
            MakePart(PartKind::Text, name + " Position", ui::Fill()).Style("Caption"),
        }),
        MakePart(PartKind::Text, name + " Name", At({0, 0.5f}, {60, 0}, {190, 32})).Style("Caption"),
        Icon(name + " Booking", 256),
        Icon(name + " Red", 276),
        Icon(name + " Sub", 296),
        Icon(name + " Assist", 316),
        Icon(name + " Star", 402),
        MakePart(PartKind::Image, name + " Rating BG", At({1, 0.5f}, {0, 0}, {56, 30})).Children({
            MakePart(PartKind::Text, name + " Rating", ui::Fill()).Style("Caption"),
        }),
    };
    for (int k = 0; k < kGoalIcons; ++k) cells.push_back(Icon(name + " Goal " + std::to_string(k), 336.0f + 22.0f * static_cast<float>(k)));
    return MakePart(PartKind::Rect, name, At({0.5f, 0.5f}, {0, 0}, {470, 34})).Children(cells);
}

// Stacks the rows of one side. Fourteen rows of 34 with 13 gaps of 2 need 502 in height, which
// fits the 710 a landscape column gets from a card 1000 high.
ui::Part Column(const std::string& side, ui::Placement place)
{
    std::vector<ui::Part> rows;
    for (int r = 0; r < PlayerRecordsScreen::Rows; ++r) rows.push_back(Row(RowName(side, r)));
    return MakePart(PartKind::VerticalGroup, "Records " + side, place).Spacing(2).Children(rows);
}

// Makes one orientation's layout. The header, scores and button are shared; the landscape card
// gets two columns, while the portrait card gets a single wide one.
ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "End Game Stats Panel" : "End Game Stats Panel Port";
    std::vector<ui::Part> card = {
        MakePart(PartKind::Text, "Records Home Name", Between({0.02f, 0.9f}, {0.4f, 0.98f})).Style("Title"),
        MakePart(PartKind::Text, "Records Home Score", Between({0.4f, 0.9f}, {0.48f, 0.98f})).Style("Title"),
        MakePart(PartKind::Text, "Records Away Score", Between({0.52f, 0.9f}, {0.6f, 0.98f})).Style("Title"),
        MakePart(PartKind::Text, "Records Away Name", Between({0.6f, 0.9f}, {0.98f, 0.98f})).Style("Title"),
        MakePart(PartKind::Text, "Records Competition", Between({0.02f, 0.84f}, {0.98f, 0.9f})).Style("Caption"),
        MakePart(PartKind::Button, "Records Continue", At({0.5f, 0}, {0, 20}, {460, 90}))
            .Term("Continue")
            .Sprite("RoundedPanel")
            .Style("ButtonGold"),
    };
    if (landscape) {
        card.push_back(Column("Home", Between({0.01f, 0.12f}, {0.49f, 0.83f})));
        card.push_back(Column("Away", Between({0.51f, 0.12f}, {0.99f, 0.83f})));
    } else {
        // The one portrait column keeps the "Home" names, so Create can bind it with the same call
        // as in landscape.
        card.push_back(Column("Home", Between({0.02f, 0.1f}, {0.98f, 0.83f})));
    }
    layout.root = MakePart(PartKind::Image, "End Game Stats Panel", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Records Card", At({0.5f, 0.5f}, {0, 0}, {1500, 1000}))
            .Sprite("RoundedPanel")
            .Style("TitleBar")
            .Children(card),
    });
    // Replaces the card's placement in portrait, turning 1500 by 1000 into 1000 by 1500. The parts
    // placed by fractions inside it follow without changes of their own.
    layout.portrait = {{"Records Card", At({0.5f, 0.5f}, {0, 0}, {1000, 1500})}};
    // The same name is bound to its action in Create.
    layout.handlers = {"Records Continue"};
    return layout;
}

void Tint(host::Image* image, host::Color colour)
{
    if (image) image->SetColor(colour);
}

// Adds the display component to a built row and points its fields at the row's parts. The suffixes
// repeat those used in Row.
HTPlayerDisplay* BindRow(const ui::BuiltLayout& built, const std::string& name)
{
    host::GameObject* object = built.Find(name);
    auto* row = object->AddComponent<HTPlayerDisplay>();
    // The row's own object serves as its visuals, so the component sits on the very object it is
    // given to show or hide.
    row->_visuals = object;
    row->_playerName = built.Get<host::Text>(name + " Name");
    row->_position = built.Get<host::Text>(name + " Position");
    row->_positionBG = built.Get<host::Image>(name + " Position BG");
    row->_matchRating = built.Get<host::Text>(name + " Rating");
    row->_matchRatingBG = built.Get<host::Image>(name + " Rating BG");
    row->_bookingIcon = built.Get<host::Image>(name + " Booking");
    row->_redcardIcon = built.Get<host::Image>(name + " Red");
    row->_subIcon = built.Get<host::Image>(name + " Sub");
    row->_assistIcon = built.Get<host::Image>(name + " Assist");
    row->starPlayerIcon = built.Get<host::Image>(name + " Star");
    // Pushed in order from 0, so the list runs from the leftmost goal icon to the right.
    for (int k = 0; k < kGoalIcons; ++k) row->_goalIcons.push_back(built.Get<host::Image>(name + " Goal " + std::to_string(k)));
    // Small enough for the row's height.
    for (host::Text* text : {row->_playerName, row->_position, row->_matchRating}) text->SetFontSize(22);
    Tint(row->_bookingIcon, host::Color::FromBytes(0xF2, 0xD0, 0x2E));
    Tint(row->_redcardIcon, host::Color::FromBytes(0xD0, 0x20, 0x20));
    Tint(row->_assistIcon, host::Color::FromBytes(0x4E, 0x9B, 0xE0));
    Tint(row->starPlayerIcon, host::Color::FromBytes(0xF2, 0xC1, 0x4E));
    return row;
}

// Returns the rows in display order, with index 0 at the top of the column.
std::vector<HTPlayerDisplay*> BindColumn(const ui::BuiltLayout& built, const std::string& side)
{
    std::vector<HTPlayerDisplay*> rows;
    for (int r = 0; r < PlayerRecordsScreen::Rows; ++r) rows.push_back(BindRow(built, RowName(side, r)));
    return rows;
}

} // namespace

namespace PlayerRecordsScreen {

// Both layouts are made on the first call and kept for the life of the program, so the returned
// references stay valid and repeated calls cost nothing.
const ui::ScreenLayout& Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

// Builds the screen under the parent and returns the panel, which sits on the layout's root
// object. It binds texts, rows and the button but fills in no match data.
EndGameStats_Panel* Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    auto* panel = built.root()->AddComponent<EndGameStats_Panel>();
    panel->facts.homeTeamName = built.Get<host::Text>("Records Home Name");
    panel->facts.awayTeamName = built.Get<host::Text>("Records Away Name");
    panel->facts.homeTeamScore = built.Get<host::Text>("Records Home Score");
    panel->facts.awayTeamScore = built.Get<host::Text>("Records Away Score");
    panel->facts.competitionName = built.Get<host::Text>("Records Competition");
    panel->_homePlayers = BindColumn(built, "Home");
    // In portrait no "Away" column was laid out, so there is nothing to bind and _awayPlayers is
    // left as it was constructed.
    if (landscape) panel->_awayPlayers = BindColumn(built, "Away");
    auto* sound = built.Find("Records Continue")->AddComponent<CommonButtonFunctions>();
    // The handler captures both pointers by value, as it runs long after Create has returned. The
    // sound is started before Continue is called.
    built.Bind("Records Continue", [panel, sound] {
        sound->PlayButtonSound();
        panel->Continue();
    });
    return panel;
}

} // namespace PlayerRecordsScreen
