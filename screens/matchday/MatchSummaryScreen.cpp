/*
 * Describes the match summary panel as data and turns that description into a working panel. One
 * table of figure rows drives both halves: the layout makes three texts for each entry, and
 * binding later looks up the home and away ones by the same generated names. Create builds the
 * shared layout under a parent, adds the panel component to its root, hands it the texts of both
 * sides and wires the continue button. The figures themselves are not written here; the panel
 * fills them through the bound pointers.
 */
#include "screens/matchday/MatchSummaryScreen.h"

#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "screens/matchday/PostMatchSummary_Panel.h"
#include "ui/framework/CommonButtonFunctions.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"

#include <array>
#include <string>
#include <vector>

using ui::At;
using ui::Between;
using ui::MakePart;
using ui::PartKind;

namespace {

using SideTexts = PostMatchSummary_Panel::SideTexts;

// The figure rows: the side's text each fills and the row's label.
struct FigureRow {
    // A pointer to a member, not to a text, so one row serves both the home and the away
    // SideTexts.
    host::Text* SideTexts::*field;
    const char* term;
};

// The order here is the order on screen. The array's size must equal the number of entries, as a
// spare one would hold a null member pointer that BindSide writes through.
constexpr std::array<FigureRow, 7> kRows = {{
    {&SideTexts::teamOnShots, "LiveStatOnTarget"},
    {&SideTexts::teamOffShots, "LiveStatOffTarget"},
    {&SideTexts::teamPassAcc, "LiveStatPassAccuracy"},
    {&SideTexts::teamPossession, "LiveStatPossession"},
    {&SideTexts::teamYellows, "LiveStatYellowCards"},
    {&SideTexts::teamReds, "LiveStatRedCards"},
    {&SideTexts::corners, "LiveStatCorners"},
}};

std::string RowName(size_t row) { return "Summary Row " + std::to_string(row); }

ui::Part Text(const std::string& name, ui::Placement place, const char* style)
{
    return MakePart(PartKind::Text, name, place).Style(style);
}

ui::ScreenLayout MakeLayout()
{
    std::vector<ui::Part> rows;
    for (size_t i = 0; i < kRows.size(); ++i) {
        const std::string row = RowName(i);
        // Seven rows of 56 with six gaps of 4 need 416 units; the group spans 0.56 of the 900-high
        // card, which is 504.
        rows.push_back(MakePart(PartKind::Rect, row, At({0.5f, 0.5f}, {0, 0}, {900, 56})).Children({
            Text(row + " Home", Between({0, 0}, {0.2f, 1}), "Caption"),
            Text(row + " Label", Between({0.3f, 0}, {0.8f, 1}), "Caption").Term(kRows[i].term),
            Text(row + " Away", Between({0.85f, 0}, {1, 1}), "Caption"),
        }));
    }
    // Names take the width each side of the scores; in portrait they wrap to two lines.
    std::vector<ui::Part> card = {
        Text("Summary Home Name", Between({0.03f, 0.8f}, {0.4f, 0.95f}), "Title"),
        Text("Summary Home Score", Between({0.42f, 0.8f}, {0.48f, 0.95f}), "Title"),
        Text("Summary Away Score", Between({0.54f, 0.8f}, {0.6f, 0.95f}), "Title"),
        Text("Summary Away Name", Between({0.62f, 0.8f}, {0.97f, 0.95f}), "Title"),
        MakePart(PartKind::VerticalGroup, "Summary Rows", Between({0.1f, 0.2f}, {0.9f, 0.76f})).Spacing(4).Children(rows),
        MakePart(PartKind::Button, "Summary Continue", At({0.5f, 0}, {0, 30}, {420, 100}))
            .Term("Continue")
            .Sprite("RoundedPanel")
            .Style("ButtonGold"),
    };
    ui::ScreenLayout layout;
    layout.name = "Post Match Summary Panel";
    layout.root = MakePart(PartKind::Image, "Post Match Summary Panel", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Summary Card", At({0.5f, 0.5f}, {0, 0}, {1300, 900})).Sprite("RoundedPanel").Style("TitleBar").Children(card),
    });
    layout.portrait = {{"Summary Card", At({0.5f, 0.5f}, {0, 0}, {1000, 1100})}};
    // The same name as the button's part above and the lookups in Create; change them together.
    layout.handlers = {"Summary Continue"};
    return layout;
}

// `side` must be "Home" or "Away" exactly, as it becomes part of the looked-up names: "Home" with
// row 0 finds "Summary Row 0 Home" and stores it in teamOnShots.
void BindSide(const ui::BuiltLayout& built, const char* side, SideTexts& texts)
{
    const std::string prefix = std::string("Summary ") + side;
    texts.teamName = built.Get<host::Text>(prefix + " Name");
    texts.teamScore = built.Get<host::Text>(prefix + " Score");
    for (size_t i = 0; i < kRows.size(); ++i) texts.*(kRows[i].field) = built.Get<host::Text>(RowName(i) + " " + side);
}

} // namespace

namespace MatchSummaryScreen {

const ui::ScreenLayout& Layout()
{
    // Made on the first call and kept, so Register and Create share one layout and the returned
    // reference stays valid.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void Register() { ui::DeclaredScreens::Register(Layout()); }

PostMatchSummary_Panel* Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* panel = built.root()->AddComponent<PostMatchSummary_Panel>();
    BindSide(built, "Home", panel->_home);
    BindSide(built, "Away", panel->_away);
    auto* sound = built.Find("Summary Continue")->AddComponent<CommonButtonFunctions>();
    // Captures the two component pointers by value, because `built` is gone once Create returns.
    built.Bind("Summary Continue", [panel, sound] {
        sound->PlayButtonSound();
        panel->ContinuePressed();
    });
    return panel;
}

} // namespace MatchSummaryScreen
