/*
 * Lays out and builds the hub scene in landscape or portrait, and keeps the list of screens that
 * other code registers for it. Registrations gather in one process-wide list, which outlives the
 * scenes and is read again each time one is built. The layout is a tree of named parts placed by
 * fractions, and those names are the link between the steps: the same strings are used to look the
 * parts up, put components on them and bind their buttons. Build must therefore follow a fixed
 * order: canvas and managers, home screen, the screens it opens, button bindings, text fitting,
 * then the panel groups.
 */
#include "ui/hub/GameHubScene.h"

#include "ui/framework/AdvancingPopUp.h"
#include "ui/framework/CommonButtonFunctions.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/LayoutStyles.h"
#include "ui/framework/MainHubManager.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/SceneCanvas.h"
#include "ui/framework/ProcessingPanel.h"
#include "ui/framework/StandInMessagePopUp.h"
#include "ui/framework/WarningsPopUp.h"
#include "ui/framework/UIManager.h"
#include "ui/hub/BoardSnapshotPanel.h"
#include "ui/hub/CalendarDisplay.h"
#include "ui/hub/ClubBadge.h"
#include "screens/services/MyProfilePanel.h"
#include "ui/hub/CurrencyDisplay.h"
#include "ui/hub/FitTexts.h"
#include "ui/hub/FixtureEntryShort.h"
#include "ui/hub/FixturesSnapshotPanel.h"
#include "ui/hub/LeagueSnapshotPanel.h"
#include "ui/hub/FormSlot.h"
#include "ui/hub/HomeScreen_Panel.h"
#include "ui/hub/MyClub_QuickDisplay.h"
#include "ui/hub/NewsBar.h"
#include "ui/hub/PlaceholderPanel.h"
#include "ui/trophies/TrophyManager.h"
#include "ui/club/FinancialSnapshotPanel.h"
#include "ui/stadium/FansSnapshotPanel.h"
#include "ui/hub/StaffSquadSnapshotPanel.h"
#include "ui/hub/SnapshotPanel.h"
#include "ui/avatars/CompetitionBadge.h"

#include "host/core/Log.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/SceneManager.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/SceneID.h"
#include "simulation/GameController.h"
#include "ui/framework/GameDate_Display.h"

#include <array>
#include <string>
#include <vector>

#include <algorithm>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// Where the blocks of the home screen sit, as fractions of the screen, in one orientation.
struct Frame {
    // Lower left corner; y runs upward, so the top bar's 0.9 to 1 is the top tenth. The fractions
    // are of the part's parent: for the blocks that is the screen, but clubName, date, coins,
    // profile and the three buttons are fractions of the top bar, and advanceIcon and advanceLabel
    // of the advance button.
    host::Vector2 min;
    // Upper right corner, in the same fractions as min.
    host::Vector2 max;
};
// Both orientations fill this struct by position, so a field added, removed or moved here must be
// changed at the same place in kLandscape and kPortrait. Most fields share one type, and a slip
// would compile and merely misplace blocks.
struct HubFrames {
    Frame topBar, clubName, date, mail, layoutButton, advance, advanceIcon, advanceLabel;
    Frame nextMatch, positionAndForm, snapshots;
    // The row count follows from it: six blocks make two rows of three in landscape and three rows
    // of two in portrait.
    int snapshotColumns;
    Frame squadShortcut, stadiumShortcut, roleToggle, news, nav;
    // Here the rows are chosen and the columns follow, the reverse of snapshotColumns; NavBar does
    // the division.
    int navRows;
    Frame coins, profile;
};

// The club's name and the date keep a gap between them and the buttons whatever their lengths.
const HubFrames kLandscape{
    {{0, 0.9f}, {1, 1}},         {{0.01f, 0}, {0.2f, 1}},     {{0.35f, 0}, {0.52f, 1}},
    {{0.61f, 0.12f}, {0.71f, 0.88f}}, {{0.72f, 0.12f}, {0.82f, 0.88f}}, {{0.83f, 0.08f}, {0.99f, 0.92f}},
    {{0.04f, 0.15f}, {0.34f, 0.85f}}, {{0.34f, 0}, {0.98f, 1}},
    {{0.01f, 0.5f}, {0.4f, 0.88f}}, {{0.01f, 0.3f}, {0.4f, 0.48f}}, {{0.42f, 0.3f}, {0.99f, 0.88f}},
    3,
    {{0.01f, 0.21f}, {0.195f, 0.28f}}, {{0.215f, 0.21f}, {0.4f, 0.28f}}, {{0.42f, 0.21f}, {0.6f, 0.28f}},
    {{0, 0.12f}, {1, 0.19f}},    {{0, 0}, {1, 0.11f}},
    // Two rows: fifteen buttons in one would leave their labels too small to read.
    2,
    {{0.53f, 0}, {0.6f, 1}},     {{0.21f, 0.08f}, {0.34f, 0.92f}}};

// The narrow advance button stacks its icon over its label, which then has the button's width.
const HubFrames kPortrait{
    {{0, 0.92f}, {1, 1}},        {{0.02f, 0.5f}, {0.4f, 1}},  {{0.02f, 0}, {0.4f, 0.5f}},
    {{0.59f, 0.15f}, {0.7f, 0.85f}}, {{0.71f, 0.15f}, {0.83f, 0.85f}}, {{0.84f, 0.1f}, {0.99f, 0.9f}},
    {{0.3f, 0.5f}, {0.7f, 0.94f}}, {{0.03f, 0.04f}, {0.97f, 0.5f}},
    {{0.02f, 0.72f}, {0.98f, 0.91f}}, {{0.02f, 0.6f}, {0.98f, 0.71f}}, {{0.02f, 0.29f}, {0.98f, 0.59f}},
    2,
    {{0.02f, 0.225f}, {0.34f, 0.28f}}, {{0.36f, 0.225f}, {0.66f, 0.28f}}, {{0.68f, 0.225f}, {0.98f, 0.28f}},
    {{0, 0.16f}, {1, 0.215f}},   {{0, 0}, {1, 0.15f}},
    2,
    {{0.42f, 0}, {0.58f, 0.5f}}, {{0.41f, 0.52f}, {0.58f, 0.98f}}};

// A button of the navigation bar, its label and the screen it opens (by the screen's object name).
struct NavEntry {
    // Serves as the button's name in the layout, its entry in the layout's handlers and the key it
    // is bound by, so the three uses must stay spelled alike.
    const char* part;
    // The term key of the label, not a finished text.
    const char* term;
    // Must equal the object name the screen ends up with, such as "Team Main" in MakePlaceholders;
    // MakeScreen gives a registered screen that same name.
    const char* screen;
};
// The order here is the order on the bar, row by row from the top left. A new entry needs the
// array size raised and a binding of its own in BindNav. The size must match the entries exactly,
// since a missing one would leave null names that are later turned into strings.
const std::array<NavEntry, 15> kNav = {{{"Nav Inbox", "Inbox", "Inbox"},
                                        {"Nav Squad", "Squad", "Team Main"},
                                        {"Nav Staff", "Staff", "Staff Main"},
                                        {"Nav Jobs", "Jobs", "Jobs"},
                                        {"Nav Club", "Club", "Board - Club Overview"},
                                        {"Nav Finances", "Finances", "Finances"},
                                        {"Nav Fixtures", "FixturesAndTables", "Fixtures"},
                                        {"Nav Transfers", "Transfers", "Transfers Home"},
                                        {"Nav Youth", "Youth", "Youth Academy"},
                                        {"Nav Resign", "Resign", "Resign PopUp"},
                                        {"Nav Restart", "Restart", "Restart Question"},
                                        {"Nav Achievements", "Achievements", "Achievements"},
                                        {"Nav Trophies", "Trophies", "Trophy Cabinet"},

                                        {"Nav Settings", "Settings", "Settings"},
                                        {"Nav Options", "Options", "Options"}}};

// `part` names the block and, with " Title" added, its title text; `term` is the title's key.
struct SnapshotEntry {
    const char* part;
    const char* term;
};
// The order matters twice: it fills the grid, and MakeHome hands the finished panels to the home
// screen by index, 0 for finance up to 5 for squad and staff. Reordering here without changing
// MakeHome would give the home screen the wrong panels.
const std::array<SnapshotEntry, 6> kSnapshots = {{{"Snapshot Finance", "Finances"},
                                                  {"Snapshot Board", "Board"},
                                                  {"Snapshot League", "LeagueTable"},
                                                  {"Snapshot Fixtures", "FixturesAndTables"},
                                                  {"Snapshot Fans", "Fans"},
                                                  {"Snapshot Squad Staff", "SquadAndStaff"}}};

// The usual way to place a part here; those with a fixed size, such as the match badges, use
// MakePart with ui::At instead.
Part In(PartKind kind, std::string name, Frame frame) { return MakePart(kind, std::move(name), Between(frame.min, frame.max)); }

// A button whose label is a term. Buttons holding an icon or a count are written out in TopBar
// with children of their own.
Part Button(std::string name, Frame frame, const char* term, const char* style = "ButtonGold")
{
    return In(PartKind::Button, std::move(name), frame).Term(term).Sprite("RoundedPanel").Style(style);
}

// Cells of a grid of `count` over `columns` columns, filled row by row from the top.
Frame GridCell(int index, int count, int columns, float gap)
{
    // Rounded up, so a part-filled last row still counts: 15 cells over 8 columns give 22 / 8 = 2
    // rows.
    const int rows = (count + columns - 1) / columns;
    const float w = 1.0f / columns;
    const float h = 1.0f / rows;
    const int column = index % columns;
    const int row = index / columns;
    // Rows count from the top while y runs from the bottom, hence the subtraction from 1. The gap
    // comes off all four sides, so neighbours stand two gaps apart. Cell 4 of 6 over 3 columns
    // with a gap of 0.01 is column 1, row 1: x from 0.343 to 0.657, y from 0.01 to 0.49.
    return {{column * w + gap, 1 - (row + 1) * h + gap}, {(column + 1) * w - gap, 1 - row * h - gap}};
}

// The name, date and coins are plain texts here; MakeHome puts on them the components that keep
// them filled.
Part TopBar(const HubFrames& f)
{
    // The order of the children is free as far as the lookups go, since MakeHome and BindNav find
    // them by name; renaming one means changing the lookup too.
    return In(PartKind::Image, "Hub Top Bar", f.topBar).Style("TitleBar").Children({
        In(PartKind::Text, "Hub Club Name", f.clubName).Style("Title"),
        In(PartKind::Text, "Hub Date", f.date).Style("Title"),
        In(PartKind::Text, "Hub Coins", f.coins).Fixed("0").Style("Title"),
        ProfileSmall::MakeCard("Hub Profile", Between(f.profile.min, f.profile.max)),
        In(PartKind::Button, "Hub Mail", f.mail).Sprite("RoundedPanel").Style("ButtonBlue").Children({
            In(PartKind::Image, "Hub Mail Icon", {{0.05f, 0.15f}, {0.45f, 0.85f}}).Sprite("IconMail").Style("Card"),
            In(PartKind::Text, "Hub Mail Count", {{0.45f, 0}, {0.98f, 1}}).Fixed("0").Style("Title"),
        }),
        Button("Layout Button", f.layoutButton, "Layout", "ButtonBlue"),
        In(PartKind::Button, "Advance Button", f.advance).Sprite("RoundedPanel").Style("ButtonGold").Children({
            In(PartKind::Image, "Advance Icon", f.advanceIcon).Sprite("IconPlay").Style("TitleBar"),
            In(PartKind::Text, "Advance Label", f.advanceLabel).Term("Advance").Style("Body"),
        }),
    });
}

// The text bands meet without a gap: date up to 0.12, competition to 0.25, team names to 0.38,
// then the badges centred on 0.52, the round from 0.68 and the title from 0.82. Making one taller
// takes the room from its neighbour.
Part NextMatch(const HubFrames& f)
{
    return In(PartKind::Image, "Next Match", f.nextMatch).Sprite("RoundedPanel").Style("Card").Children({
        In(PartKind::Text, "Next Match Title", {{0, 0.82f}, {1, 1}}).Term("NextMatch").Style("Body"),
        // Until the club has a next fixture (the new season's are drawn after its last day), the
        // block says so rather than stand empty; a refresh without one keeps what it shows.
        In(PartKind::Text, "Next Round", {{0, 0.68f}, {1, 0.82f}}).Term("NoNextMatch").Style("Body"),
        // Home on the left, away on the right, each badge over its name; square whatever the card.
        MakePart(PartKind::Image, "Next Home Badge", ui::At({0.25f, 0.52f}, {0, 0}, {110, 110})).Style("Badge"),
        In(PartKind::Text, "Next Home Team", {{0.02f, 0.25f}, {0.48f, 0.38f}}).Style("Body"),
        MakePart(PartKind::Image, "Next Away Badge", ui::At({0.75f, 0.52f}, {0, 0}, {110, 110})).Style("Badge"),
        In(PartKind::Text, "Next Away Team", {{0.52f, 0.25f}, {0.98f, 0.38f}}).Style("Body"),
        In(PartKind::Text, "Next Competition", {{0, 0.12f}, {1, 0.25f}}).Style("Body"),
        In(PartKind::Text, "Next Date", {{0, 0}, {1, 0.12f}}).Style("Body"),
    });
}

// Used twice, for the part's own size and in MakeHome for the size it asks of its row; the two
// must agree for the slots to stay square.
constexpr float kFormSlotSize = 80;

Part PositionAndForm(const HubFrames& f)
{
    std::vector<Part> slots;
    // MakeHome runs the same loop to find the slots again, so the count and the "Form Slot " and
    // "Form Text " names must stay in step.
    for (int i = 0; i < GameHubScene::FormSlots; ++i) {
        const std::string n = std::to_string(i);
        slots.push_back(MakePart(PartKind::Image, "Form Slot " + n, ui::At({0.5f, 0.5f}, {0, 0}, {kFormSlotSize, kFormSlotSize}))
                            .Sprite("RoundedPanel")
                            .Style("Card")
                            .Children({MakePart(PartKind::Text, "Form Text " + n, ui::Fill(6)).Style("Title")}));
    }
    // The upper half holds the league position, the lower half the row of slots.
    return In(PartKind::Image, "Position And Form", f.positionAndForm).Sprite("RoundedPanel").Style("Card").Children({
        In(PartKind::Text, "Current Position", {{0, 0.55f}, {1, 1}}).Style("Body"),
        In(PartKind::HorizontalGroup, "Form", {{0.15f, 0.06f}, {0.85f, 0.5f}}).Spacing(16).Children(std::move(slots)),
    });
}

// Shared by LeagueRows and MakeLeagueBlock. Four is what fits at the present row height: the last
// row ends at 0.03, while a fifth would run from 0.02 down to -0.14, out of the block.
constexpr int kLeagueRows = 4;
// Matches the seven matches FixturesSnapshotPanel picks at most. More boxes would stay empty, and
// with fewer the latest of the picked matches would have no box.
constexpr int kFixtureBoxes = 7;

// The league block's rows under its title: badge, name, games played, points.
std::vector<Part> LeagueRows()
{
    std::vector<Part> rows;
    for (int i = 0; i < kLeagueRows; ++i) {
        // The leading space belongs to the name: the parts are called "League Row 0", "League
        // Badge 0" and so on.
        const std::string n = " " + std::to_string(i);
        // Rows step down by 0.17 and are 0.16 high, which leaves 0.01 between them. The first
        // spans 0.54 to 0.7, just under the title, the last 0.03 to 0.19.
        const float top = 0.7f - i * 0.17f;
        const Frame row{{0.03f, top - 0.16f}, {0.97f, top}};
        rows.push_back(In(PartKind::Rect, "League Row" + n, row).Children({
            In(PartKind::Image, "League Badge" + n, {{0, 0}, {0.1f, 1}}).Style("Badge"),
            In(PartKind::Text, "League Name" + n, {{0.12f, 0}, {0.6f, 1}}).Style("Body"),
            In(PartKind::Text, "League Played" + n, {{0.62f, 0}, {0.76f, 1}}).Style("Body"),
            In(PartKind::Text, "League Points" + n, {{0.78f, 0}, {1, 1}}).Style("Body"),
        }));
    }
    return rows;
}

// The fixtures block's boxes side by side under its title, results then fixtures.
std::vector<Part> FixtureBoxes()
{
    std::vector<Part> boxes;
    for (int i = 0; i < kFixtureBoxes; ++i) {
        const std::string n = " " + std::to_string(i);
        // The boxes share the width between margins of 0.02: 0.96 / 7 is about 0.137 for each.
        const float w = 0.96f / kFixtureBoxes;
        // Gaps between the boxes, and round each date, keep one match's date and score apart
        // from the next one's.
        constexpr float kGap = 0.01f;
        // The gap comes off both sides: box 0 spans about 0.03 to 0.147 and box 1 starts at about
        // 0.167. The top at 0.7 leaves the rest of the block to the title.
        const Frame box{{0.02f + i * w + kGap, 0.03f}, {0.02f + (i + 1) * w - kGap, 0.7f}};
        boxes.push_back(In(PartKind::Rect, "Fixture Box" + n, box).Children({
            In(PartKind::Text, "Fixture Date" + n, {{0.1f, 0.84f}, {0.9f, 1}}).Style("Body"),
            In(PartKind::Image, "Fixture Comp Badge" + n, {{0.05f, 0.68f}, {0.45f, 0.84f}}).Style("Badge"),
            In(PartKind::Text, "Fixture Comp" + n, {{0.45f, 0.68f}, {1, 0.84f}}).Style("Body"),
            In(PartKind::Image, "Fixture Opp Badge" + n, {{0.15f, 0.42f}, {0.85f, 0.66f}}).Style("Badge"),
            In(PartKind::Text, "Fixture Opp" + n, {{0, 0.28f}, {1, 0.42f}}).Style("Body"),
            In(PartKind::Text, "Fixture Home Away" + n, {{0, 0.14f}, {1, 0.28f}}).Style("Body"),
            In(PartKind::Text, "Fixture Home Score" + n, {{0, 0}, {0.5f, 0.14f}}).Style("Body"),
            In(PartKind::Text, "Fixture Away Score" + n, {{0.5f, 0}, {1, 0.14f}}).Style("Body"),
        }));
    }
    return boxes;
}

// Lays out the blocks only; MakeHome later puts the panel that fills each one on the part of the
// same name.
Part Snapshots(const HubFrames& f)
{
    std::vector<Part> blocks;
    for (size_t i = 0; i < kSnapshots.size(); ++i) {
        // The title takes the top 0.3 of its block, so a block's own rows have to stay below 0.7.
        std::vector<Part> children{In(PartKind::Text, std::string(kSnapshots[i].part) + " Title", {{0, 0.7f}, {1, 1}})
                                       .Term(kSnapshots[i].term)
                                       .Style("Body")};
        // A string_view makes the comparisons below compare the characters; two const char* would
        // compare addresses.
        const std::string_view part = kSnapshots[i].part;
        // A name without a branch gets no rows and shows its title alone. MakeHome has a matching
        // chain that attaches the panels, and a block with rows of its own needs a branch in both.
        std::vector<Part> own = part == "Snapshot League"     ? LeagueRows()
                                : part == "Snapshot Fixtures" ? FixtureBoxes()
                                : part == "Snapshot Finance"  ? FinancialSnapshotPanel::Rows()
                                : part == "Snapshot Fans"     ? FansSnapshotPanel::Rows()
                                : part == "Snapshot Board"    ? BoardSnapshotPanel::Rows()
                                : part == "Snapshot Squad Staff" ? StaffSquadSnapshotPanel::Rows()
                                                              : std::vector<Part>{};
        // The rows become children of the block beside its title, so their fractions are of the
        // block, not of the screen.
        for (Part& p : own) children.push_back(std::move(p));
        blocks.push_back(In(PartKind::Image, kSnapshots[i].part,
                            GridCell(static_cast<int>(i), static_cast<int>(kSnapshots.size()), f.snapshotColumns, 0.01f))
                             .Sprite("RoundedPanel")
                             .Style("Card")
                             .Children(std::move(children)));
    }
    return In(PartKind::Rect, "Snapshots", f.snapshots).Children(std::move(blocks));
}

// Buttons fill the bar row by row in the order of kNav.
Part NavBar(const HubFrames& f)
{
    std::vector<Part> buttons;
    const int count = static_cast<int>(kNav.size());
    // Rounded up: (15 + 2 - 1) / 2 = 8 columns, with the sixteenth cell left empty. The loop gives
    // GridCell the full 8 * 2 cells instead of 15, so the rows it works out are exactly navRows
    // whatever the number of buttons.
    const int columns = (count + f.navRows - 1) / f.navRows;
    for (int i = 0; i < count; ++i)
        buttons.push_back(Button(kNav[i].part, GridCell(i, columns * f.navRows, columns, 0.004f), kNav[i].term, "ButtonBlue"));
    return In(PartKind::Image, "Nav Bar", f.nav).Style("TitleBar").Children(std::move(buttons));
}

// Both orientations hold the same part names and differ in frames and columns alone, which lets
// MakeHome and BindNav serve either one unchanged.
ui::ScreenLayout MakeLayout(bool landscape)
{
    const HubFrames& f = landscape ? kLandscape : kPortrait;
    ui::ScreenLayout layout;
    // Two names, because both layouts are registered side by side.
    layout.name = landscape ? "GameHub" : "GameHubPort";
    layout.root = MakePart(PartKind::Image, "Home Screen", ui::Fill()).Style("Backdrop").Children({
        TopBar(f),
        NextMatch(f),
        PositionAndForm(f),
        Snapshots(f),
        Button("Squad Shortcut", f.squadShortcut, "Squad"),
        Button("Stadium Shortcut", f.stadiumShortcut, "Stadium"),
        Button("Manager Role Toggle", f.roleToggle, "ManagerRole", "ButtonBlue"),
        In(PartKind::Image, "News Bar", f.news).Style("Paper").Children({
            In(PartKind::Text, "News Text", {{0.01f, 0}, {0.99f, 1}}).Style("Body"),
        }),
        NavBar(f),
    });
    // Names the parts that get a click handler. These are bound in MakeHome, except "Hub Mail",
    // which BindNav binds; a name added here needs a Bind call as well.
    layout.handlers = {"Hub Mail", "Layout Button", "Advance Button", "Squad Shortcut", "Stadium Shortcut",
                       "Manager Role Toggle"};
    for (const NavEntry& nav : kNav) layout.handlers.push_back(nav.part);
    return layout;
}

// The screens the hub opens that are not built yet, as the hub and the doors find them.
// The screens registered by other folders, in the order they registered.
struct RegisteredScreen {
    // None for a screen registered by its group alone.
    ui::ScreenKind kind = ui::ScreenKind::None;
    // Empty for a screen that takes the place of one of the hub's own placeholders; otherwise the
    // panel group it joins. MakeScreen looks at the empty ones only, Build at the others.
    std::string group;
    // Called again for each hub scene built, so it must make a new panel under the given parent
    // each time.
    GameHubScene::ScreenMaker make;
    // The index in "MainNav" it claims, or -1 for the next free one.
    int slot = -1;
};
// A static inside the function exists from the first call on, so registering works however early
// in the program it happens.
std::vector<RegisteredScreen>& Registered()
{
    static std::vector<RegisteredScreen> screens;
    return screens;
}

// The latest registration wins and goes to the end of the list, which can change the index of a
// screen without a slot.
void AddRegistration(RegisteredScreen screen)
{
    std::vector<RegisteredScreen>& screens = Registered();
    // Registered again (a second start in one process), the screen is made once. Screens of no
    // kind in one group are told apart by their makers: each registration has a lambda of its own.
    std::erase_if(screens, [&](const RegisteredScreen& s) {
        // The slot is not compared: registering the same kind in "MainNav" again with another slot
        // moves the screen instead of adding a second one. For None, target_type gives the type of
        // the stored callable, and each lambda expression has its own; a helper that registers
        // through one lambda twice for a group therefore replaces its first entry.
        return s.kind == screen.kind && s.group == screen.group &&
               (screen.kind != ui::ScreenKind::None || s.make.target_type() == screen.make.target_type());
    });
    screens.push_back(std::move(screen));
}

// The screen of that kind, as registered, or its placeholder until it is built.
BasePanel* MakeScreen(host::GameObject* parent, bool landscape, const std::string& objectName,
                      const std::string& titleTerm, ui::ScreenKind kind)
{
    // The list holds one entry at most per kind without a group, as AddRegistration drops the
    // earlier one, so the first match is the only one.
    for (const RegisteredScreen& screen : Registered()) {
        // Screens with a group are skipped even when the kind matches: Build makes those itself,
        // and taking them here would make them twice.
        if (screen.kind != kind || !screen.group.empty()) continue;
        BasePanel* panel = screen.make(parent, landscape);
        // The doors and the hub find it by its placeholder's name.
        panel->gameObject()->SetName(objectName);
        return panel;
    }
    // Having the same object name and kind, the placeholder is found just as the finished screen
    // would be.
    return PlaceholderPanel::Create(parent, landscape, objectName, titleTerm, kind);
}

bool IsRegistered(ui::ScreenKind kind)
{
    return std::any_of(Registered().begin(), Registered().end(),
                       [kind](const RegisteredScreen& s) { return s.kind == kind && s.group.empty(); });
}

// The inbox as registered, or its stand-in that answers every waiting mail with its default.
BasePanel* MakeInbox(host::GameObject* parent, bool landscape)
{
    if (IsRegistered(ui::ScreenKind::InboxScreen)) return MakeScreen(parent, landscape, "Inbox", "Inbox", ui::ScreenKind::InboxScreen);
    return InboxPlaceholder::Create(parent, landscape);
}

// The screens the hub opens directly, each either the registered one or its placeholder. It holds
// plain pointers to components of the scene and is cheap to copy, as BindNav does into its
// handlers.
struct Placeholders {
    BasePanel* inbox = nullptr;
    BasePanel* squad = nullptr;
    BasePanel* staff = nullptr;
    BasePanel* jobs = nullptr;
    BasePanel* club = nullptr;
    BasePanel* finances = nullptr;
    BasePanel* fixtures = nullptr;
    BasePanel* transfers = nullptr;
    BasePanel* youth = nullptr;
    BasePanel* resign = nullptr;
    BasePanel* restart = nullptr;
};

// The object names given here are the ones kNav lists as its screens; a change to one has to be
// made in both places.
Placeholders MakePlaceholders(host::GameObject* parent, bool landscape)
{
    Placeholders p;
    p.inbox = MakeInbox(parent, landscape);
    p.squad = MakeScreen(parent, landscape, "Team Main", "Squad", ui::ScreenKind::SquadListPanel);
    p.staff = MakeScreen(parent, landscape, "Staff Main", "Staff", ui::ScreenKind::StaffPanel);
    p.jobs = MakeScreen(parent, landscape, "Jobs", "Jobs", ui::ScreenKind::JobsScreenPanel);
    p.club = MakeScreen(parent, landscape, "Board - Club Overview", "Club", ui::ScreenKind::ClubOverviewPanel);
    p.finances = MakeScreen(parent, landscape, "Finances", "Finances", ui::ScreenKind::FinancesPanel);
    p.fixtures = MakeScreen(parent, landscape, "Fixtures", "FixturesAndTables", ui::ScreenKind::FixturesResultsPanel);
    p.transfers = MakeScreen(parent, landscape, "Transfers Home", "Transfers", ui::ScreenKind::TransfersPanel);
    p.youth = MakeScreen(parent, landscape, "Youth Academy", "Youth", ui::ScreenKind::YouthAcademyPanel);
    p.resign = MakeScreen(parent, landscape, "Resign PopUp", "Resign", ui::ScreenKind::ResignPopUp);
    p.restart = MakeScreen(parent, landscape, "Restart Question", "Restart", ui::ScreenKind::SimpleQuestionPopUp);
    return p;
}

// The order of the panels is kept and gives each its index, which matters for "MainNav".
void AddGroup(PanelManager& manager, const char* id, std::vector<BasePanel*> panels)
{
    PanelGroup group;
    group.m_groupID = id;
    group.m_panels = std::move(panels);
    manager.m_panelGroups.push_back(group);
}

// The four lists of the panel run in parallel: index i is the same row in each, so they must be
// filled together.
SnapshotPanel* MakeLeagueBlock(const ui::BuiltLayout& built)
{
    auto* block = built.Find("Snapshot League")->AddComponent<LeagueSnapshotPanel>();
    for (int i = 0; i < kLeagueRows; ++i) {
        const std::string n = " " + std::to_string(i);
        // The badge's images are left unset, so it uses the image on its own object and makes the
        // second one over it.
        block->teamBadges.push_back(built.Find("League Badge" + n)->AddComponent<ClubBadge>());
        block->teamNames.push_back(built.Get<host::Text>("League Name" + n));
        block->teamGamesPlayed.push_back(built.Get<host::Text>("League Played" + n));
        block->teamPoints.push_back(built.Get<host::Text>("League Points" + n));
    }
    return block;
}

// Uses the same names and count as FixtureBoxes. The lookups are used without a null check, so a
// name that is not in the layout fails here.
SnapshotPanel* MakeFixturesBlock(const ui::BuiltLayout& built)
{
    auto* block = built.Find("Snapshot Fixtures")->AddComponent<FixturesSnapshotPanel>();
    for (int i = 0; i < kFixtureBoxes; ++i) {
        const std::string n = " " + std::to_string(i);
        auto* box = built.Find("Fixture Box" + n)->AddComponent<FixtureEntryShort>();
        box->compBadge = built.Find("Fixture Comp Badge" + n)->AddComponent<CompetitionBadge>();
        box->compName = built.Get<host::Text>("Fixture Comp" + n);
        box->oppBadge = built.Find("Fixture Opp Badge" + n)->AddComponent<ClubBadge>();
        box->oppName = built.Get<host::Text>("Fixture Opp" + n);
        box->homeAway = built.Get<host::Text>("Fixture Home Away" + n);
        box->homeScore = built.Get<host::Text>("Fixture Home Score" + n);
        box->awayScore = built.Get<host::Text>("Fixture Away Score" + n);
        box->date = built.Get<host::Text>("Fixture Date" + n);
        // Comes after the fields are set, since it empties the texts and hides the badges they
        // point to. The panel's refresh returns early while the user has no club, and until then
        // the boxes would otherwise show bare badge images.
        box->Clear();
        // Left to right, which is the order the panel fills them in: past matches, oldest first,
        // then the coming ones.
        block->fixtures.push_back(box);
    }
    return block;
}

// The home screen with its parts; the screens it opens are handed to it once they are built.
HomeScreen_Panel* MakeHome(const ui::BuiltLayout& built)
{
    // Sits on the layout's root, above all the parts it is given below.
    auto* home = built.root()->AddComponent<HomeScreen_Panel>();
    home->m_startActive = true;
    home->_nmRound = built.Get<host::Text>("Next Round");
    home->_nmHomeTeam = built.Get<host::Text>("Next Home Team");
    home->_nmAwayTeam = built.Get<host::Text>("Next Away Team");
    home->_nmCompetition = built.Get<host::Text>("Next Competition");
    home->_nmNextMatchDate = built.Get<host::Text>("Next Date");
    home->_nmHomeBadge = built.Find("Next Home Badge")->AddComponent<ClubBadge>();
    home->_nmAwayBadge = built.Find("Next Away Badge")->AddComponent<ClubBadge>();
    home->_mailCount = built.Get<host::Text>("Hub Mail Count");
    home->_currentPosition = built.Get<host::Text>("Current Position");
    for (int i = 0; i < GameHubScene::FormSlots; ++i) {
        const std::string n = std::to_string(i);
        auto* slot = built.Find("Form Slot " + n)->AddComponent<FormSlot>();
        slot->_text = built.Get<host::Text>("Form Text " + n);
        slot->_background = built.Get<host::Image>("Form Slot " + n);
        // The letter in the middle of its slot, clear of the edges.
        slot->_text->SetAlignment(host::TextAnchor::MiddleCenter);
        // Square slots side by side from the middle: one result is one slot, not the whole row.
        auto* size = built.Find("Form Slot " + n)->AddComponent<host::LayoutElement>();
        size->SetPreferredWidth(kFormSlotSize);
        size->SetPreferredHeight(kFormSlotSize);
        home->form.push_back(slot);
    }
    auto* formRow = built.Find("Form")->GetComponent<host::HorizontalLayoutGroup>();
    // With forced expansion off, the slots keep the 80 by 80 they ask for instead of being spread
    // over the row.
    formRow->childForceExpandWidth = formRow->childForceExpandHeight = false;
    // Indexed like kSnapshots, and read by fixed index after the loop.
    std::array<SnapshotPanel*, 6> snapshots{};
    for (size_t i = 0; i < kSnapshots.size(); ++i) {
        const std::string_view part = kSnapshots[i].part;
        // Mirrors the chain in Snapshots. The Attach functions look up the rows that the matching
        // Rows functions laid out; a name without a branch gets the plain SnapshotPanel.
        snapshots[i] = part == "Snapshot League"     ? MakeLeagueBlock(built)
                       : part == "Snapshot Fixtures" ? MakeFixturesBlock(built)
                       : part == "Snapshot Finance"  ? FinancialSnapshotPanel::Attach(built)
                       : part == "Snapshot Fans"     ? FansSnapshotPanel::Attach(built)
                       : part == "Snapshot Board"    ? BoardSnapshotPanel::Attach(built)
                       : part == "Snapshot Squad Staff" ? StaffSquadSnapshotPanel::Attach(built)
                                                     : built.Find(part)->AddComponent<SnapshotPanel>();
        // Set here for every kind of block, so the Make and Attach functions need not do it.
        snapshots[i]->_title = built.Get<host::Text>(std::string(kSnapshots[i].part) + " Title");
    }
    // The indexes follow the order of kSnapshots: finance, board, league, fixtures, fans, squad
    // and staff.
    home->financePanel = snapshots[0];
    home->BoardPanel = snapshots[1];
    home->leagePanel = snapshots[2];
    home->fixturePanel = snapshots[3];
    home->fansPanel = snapshots[4];
    home->squadStaffPanel = snapshots[5];
    home->_advancementImage = built.Get<host::Image>("Advance Icon");
    home->_advancementIcons = {ui::LayoutStyles::Sprite("IconPlay"), ui::LayoutStyles::Sprite("IconBall"),
                               ui::LayoutStyles::Sprite("IconMail")};
    // Same order as kNav, so an index into navButtons is an index into that table.
    for (const NavEntry& nav : kNav) home->navButtons.push_back(built.Get<host::Button>(nav.part));
    // The hub's bar shows the transfers.
    home->newsBar = NewsBar::Attach(built.Find("News Bar"), built.Get<host::Text>("News Text"), NewsBar::NewsType::transfers);
    home->managareRoleToggle = built.Get<host::Button>("Manager Role Toggle");
    built.Find("Hub Club Name")->AddComponent<MyClub_QuickDisplay>();
    built.Find("Hub Date")->AddComponent<GameDate_Display>();
    // Its text field is left unset, which makes it write to the text on the same object.
    built.Find("Hub Coins")->AddComponent<CurrencyDisplay>();
    ProfileSmall::Bind(built, "Hub Profile");
    // The long date keeps to one line: it shrinks rather than breaks.
    built.Get<host::Text>("Hub Date")->SetHorizontalOverflow(host::Text::HorizontalWrapMode::Overflow);

    // Capturing the bare pointer works because the buttons lie below the object home sits on and
    // go when it goes.
    built.Bind("Advance Button", [home] { home->AdvancePressed(); });
    built.Bind("Layout Button", [] { CommonButtonFunctions::ChangeOrientation(); });
    built.Bind("Squad Shortcut", [home] { home->ShowSquadList(); });
    built.Bind("Stadium Shortcut", [home] { home->GoToStadium(); });
    built.Bind("Manager Role Toggle", [home] { home->OnToggleManagerRole(); });
    return home;
}

// The screens that claim an index of "MainNav" at it, the others in the free indexes after the
// navigation's own, in the order they registered; an index no one fills holds a plain placeholder.
void PlaceInSlots(std::vector<BasePanel*>& mainNav, const std::vector<std::pair<int, BasePanel*>>& slotted,
                  const std::vector<BasePanel*>& unslotted, host::GameObject* root, bool landscape)
{
    // An example with the navigation's ten panels at 0 to 9, one screen claiming 12 and three
    // without a slot: the size becomes 13, the three go to 10, 11 and 13, and 12 stays with its
    // claimant. With just one unslotted screen, 11 would get a placeholder.
    size_t size = mainNav.size();
    for (const auto& [slot, panel] : slotted) size = std::max(size, static_cast<size_t>(slot) + 1);
    std::vector<BasePanel*> placed(size, nullptr);
    std::copy(mainNav.begin(), mainNav.end(), placed.begin());
    // The slots must not be negative, as they are cast to an index; Build passes on only those
    // from 0 up.
    for (const auto& [slot, panel] : slotted) {
        // The first to hold the index keeps it, the navigation's own panels included. The second
        // screen has been made by then but joins no group.
        if (placed[static_cast<size_t>(slot)]) host::Log::Error("MainNav: index " + std::to_string(slot) + " claimed twice");
        else placed[static_cast<size_t>(slot)] = panel;
    }
    // Starts past the navigation's own panels and only moves forward, so the unslotted screens
    // keep their order.
    size_t next = mainNav.size();
    for (BasePanel* panel : unslotted) {
        while (next < placed.size() && placed[next]) ++next;
        // Past the last claimed index the list grows by one for each further screen.
        if (next == placed.size()) placed.push_back(nullptr);
        // `next` is not advanced here: the slot is now taken, so the loop above steps over it for
        // the next screen.
        placed[next] = panel;
    }
    // Filling the holes keeps the claimed indexes where they are and leaves no null panel in the
    // group.
    for (size_t i = 0; i < placed.size(); ++i)
        if (!placed[i]) placed[i] = PlaceholderPanel::Create(root, landscape, "Empty Slot " + std::to_string(i), "NotBuiltYet");
    mainNav = std::move(placed);
}

// The navigation bar opens each screen as the game will: through the hub, the doors and the
// hub's manager.
void BindNav(const ui::BuiltLayout& built, HomeScreen_Panel* home, const Placeholders& p, MainHubManager* hubManager)
{
    // Looks the manager up at each press instead of keeping a pointer from the time of building.
    auto manager = [] { return PanelManager::Instance.Get(); };
    // Captured by value: `p` is a local of Build, and a reference would dangle once the scene is
    // built.
    built.Bind("Hub Mail", [p] { p.inbox->BringIn(); });
    built.Bind("Nav Inbox", [p] { p.inbox->BringIn(); });
    built.Bind("Nav Squad", [home] { home->ShowSquadList(); });
    // Without a staff panel the press does nothing; the youth and achievements buttons follow the
    // same pattern.
    built.Bind("Nav Staff", [manager] { if (BasePanel* s = manager()->GetStaffPanel()) s->BringIn(); });
    built.Bind("Nav Jobs", [manager] { manager()->ShowJobScreenPanel(); });
    // Passes a null club while there is no game controller.
    built.Bind("Nav Club", [manager] { manager()->ShowClubOverviewPanel(GameController::Instance ? GameController::Instance->GetMyClub() : nullptr); });
    built.Bind("Nav Finances", [p] { p.finances->BringIn(); });
    built.Bind("Nav Fixtures", [manager] { manager()->ShowFixtures(); });
    built.Bind("Nav Transfers", [p] { p.transfers->BringIn(); });
    built.Bind("Nav Youth", [manager] { if (BasePanel* y = manager()->GetYouthAcademyPanel()) y->BringIn(); });
    // Goes through the hub's manager, which Build has given the resign pop-up before the handlers
    // are bound.
    built.Bind("Nav Resign", [hubManager] { hubManager->OnResign(); });
    built.Bind("Nav Restart", [hubManager] { hubManager->OnRestartGame(); });
    built.Bind("Nav Achievements", [manager] { if (BasePanel* a = manager()->GetAchievementPanel()) a->BringIn(); });
    // The cabinet, like the settings and options below, has no placeholder among the hub's own
    // screens. It is looked up by kind at the press, and when it is not there the button does
    // nothing.
    built.Bind("Nav Trophies", [manager] {
        if (BasePanel* cabinet = manager()->GetPanelByKind(ui::ScreenKind::TrophyCabinetPanel)) cabinet->BringIn();
    });
    built.Bind("Nav Settings", [manager] { if (BasePanel* s = manager()->GetPanelByKind(ui::ScreenKind::SettingsPanel)) s->BringIn(); });
    built.Bind("Nav Options", [manager] { if (BasePanel* o = manager()->GetPanelByKind(ui::ScreenKind::OptionsPanel)) o->BringIn(); });
}

} // namespace

// Both layouts are made once, on the first call, and kept for the life of the process, so the
// returned reference can be held. Terms stay keys in the layout, so nothing in it depends on the
// language at that moment.
const ui::ScreenLayout& GameHubScene::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void GameHubScene::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
    // Ties each screen's object name to the button that leads to it, and is the one use of the
    // table's `screen` field.
    for (const NavEntry& nav : kNav) ui::DeclaredScreens::RegisterHubButton(nav.screen, nav.part);
    PlaceholderPanel::Register();
    CalendarDisplay::Register();
    // One scene for each orientation. The lambda copies the flag because it runs when the scene is
    // built, long after the loop variable is gone.
    for (bool landscape : {true, false})
        host::SceneManager::RegisterScene(SceneName(SceneID::Hub, landscape), [landscape] { Build(landscape); });
}

// Takes the place of the placeholder of this kind and is given its object name. A kind that
// MakePlaceholders does not ask for stays in the list unbuilt, since Build makes only the screens
// that have a group.
void GameHubScene::RegisterScreen(ui::ScreenKind kind, ScreenMaker make) { AddRegistration({kind, {}, std::move(make)}); }

// For screens reached by group and not by kind. Several may share a group as long as each passes a
// lambda of its own.
void GameHubScene::RegisterScreen(const std::string& groupID, ScreenMaker make)
{
    AddRegistration({ui::ScreenKind::None, groupID, std::move(make)});
}

// With a group set, the screen does not replace the placeholder of its kind; it is added beside
// it.
void GameHubScene::RegisterScreen(const std::string& groupID, ui::ScreenKind kind, ScreenMaker make)
{
    AddRegistration({kind, groupID, std::move(make)});
}

// The slot is an index in "MainNav". The hub's own panels hold 0 to 9, so a claim below 10 is
// refused with an error logged. A negative slot counts as none, and the screen then takes the next
// free index.
void GameHubScene::RegisterScreen(int slot, ui::ScreenKind kind, ScreenMaker make)
{
    AddRegistration({kind, "MainNav", std::move(make), slot});
}

// Affects the scenes built from now on; panels already made stay as they are.
void GameHubScene::ClearScreens() { Registered().clear(); }

// Runs once for each load of a hub scene and makes everything anew; what carries over is the list
// of registered screens and the trophy catalogue, if one exists.
void GameHubScene::Build(bool landscape)
{
    host::RectTransform* canvas = host::RectTransform::CreateObject("Hub Canvas");
    canvas->gameObject()->AddComponent<host::Canvas>();
    canvas->gameObject()->AddComponent<host::CanvasGroup>();
    // Added after the canvas group, so the input lock works on the group already on this object.
    canvas->gameObject()->AddComponent<UIManager>();
    PanelManager* manager = SceneCanvas::AddPanelManager(canvas);
    host::GameObject* root = manager->gameObject();

    // Built first, so that it lies beneath the screens it opens.
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(GameHubScene::Layout(landscape), root, landscape);
    HomeScreen_Panel* home = MakeHome(built);
    // Made before the registered screens with a group, so those lie above them.
    const Placeholders p = MakePlaceholders(root, landscape);
    CalendarDisplay* strip = CalendarDisplay::Create(root, landscape);
    home->_mailPanel = p.inbox;
    home->_calendarDisplay = strip;
    home->squadListPanel = p.squad;
    auto* hubManager = root->AddComponent<MainHubManager>();
    hubManager->resignPopUp = p.resign;
    hubManager->orientationBtn = built.Find("Layout Button");
    BindNav(built, home, p, hubManager);
    // Group id and panel of each registered screen without a slot, those of "MainNav" first.
    std::vector<std::pair<std::string, BasePanel*>> ownGroups;
    std::vector<std::pair<int, BasePanel*>> slotted;
    // The navigation's screens first, so that every pop-up lies above the screen it opens over.
    for (const RegisteredScreen& screen : Registered()) {
        // The slot is tested first because a screen with a slot also has the group "MainNav".
        // Between this loop and the next, each registered screen with a group is made exactly
        // once.
        if (screen.slot >= 0) slotted.emplace_back(screen.slot, screen.make(root, landscape));
        else if (screen.group == "MainNav") ownGroups.emplace_back(screen.group, screen.make(root, landscape));
    }
    for (const RegisteredScreen& screen : Registered())
        if (screen.slot < 0 && !screen.group.empty() && screen.group != "MainNav")
            ownGroups.emplace_back(screen.group, screen.make(root, landscape));
    // Has to come after the screens above, whose texts it reaches, and before the labels are
    // matched below: it sets each text's largest size back to its own font size, which would undo
    // the shared one.
    FitTexts(root);
    auto* navLabels = built.Find("Nav Bar")->AddComponent<TextsAlike>();
    for (const NavEntry& nav : kNav) navLabels->texts.push_back(built.Find(nav.part)->GetComponentInChildren<host::Text>(true));
    // Called by hand because the texts were added after the component, and a fit on enabling would
    // have found the list empty.
    navLabels->Fit();

    // The position here is the panel's index in the group, from home at 0 to youth at 9, and
    // registered slots count from the same start. Resign and restart are left out as they get
    // groups of their own.
    std::vector<BasePanel*> mainNav{home, p.inbox, p.squad, p.staff, p.jobs, p.club, p.finances, p.fixtures, p.transfers, p.youth};
    // Screens opened from the navigation's screens go back to them through the group's history.
    std::vector<BasePanel*> unslotted;
    for (const auto& [id, panel] : ownGroups)
        if (id == "MainNav") unslotted.push_back(panel);
    // Must come after every "MainNav" screen is made, since the free indexes are known only once
    // all claims are in.
    PlaceInSlots(mainNav, slotted, unslotted, root, landscape);
    AddGroup(*manager, "MainNav", std::move(mainNav));
    AddGroup(*manager, "Calendar", {strip});
    AddGroup(*manager, "ResignPopUp", {p.resign});
    AddGroup(*manager, "SimpleQuestionPopUp", {p.restart});
    // The day loop's new-season panel is reached only as configured on the manager.
    ProcessingPanel* processing = ProcessingPanel::Create(root, landscape);
    AdvancingPopUp* advancing = AdvancingPopUp::Create(root, landscape);
    // Registered with the manager by kind as well as in a group.
    manager->SetScreen(ui::ScreenKind::ProcessingPanel, processing);
    manager->SetScreen(ui::ScreenKind::AdvancingPopUp, advancing);
    AddGroup(*manager, "Processing", {processing});
    AddGroup(*manager, "AdvancingPopUp", {advancing});
    AddGroup(*manager, "MessagePopUp", {ui::StandInMessagePopUp::Create(root, landscape)});
    AddGroup(*manager, "WarningPopUp", {WarningsPopUp::Create(root, landscape)});
    // The "MainNav" screens went in through PlaceInSlots; each remaining screen gets a group entry
    // with itself as the one panel.
    for (const auto& [id, panel] : ownGroups)
        if (id != "MainNav") AddGroup(*manager, id.c_str(), {panel});
    // The award cards, the cabinet and the competition browser show their trophies from it.
    if (!TrophyManager::Instance) host::GameObject::Create("Trophy Catalogue")->AddComponent<TrophyManager>()->UseDrawnTrophies();
}
