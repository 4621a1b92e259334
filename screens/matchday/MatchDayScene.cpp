/*
 * Declares the fixture, team-selection and squad-preview screens of a match day and assembles the
 * scene from them and from panels that other classes create. Each of the three takes the same
 * path: a function describes a tree of named parts with portrait placements, a static accessor
 * keeps it, LayoutBuilder turns it into objects, and binding helpers look the parts up by name for
 * a panel component. The part names are therefore a contract between the describing and the
 * binding half, and a rename has to be made in both. Register() announces the layouts and one
 * scene per orientation; Build() creates the panels under one root and then links them. The
 * controller is added last, because it takes today's fixture as it wakes and opens the prematch
 * screen as it starts.
 */
#include "screens/matchday/MatchDayScene.h"

#include "host/core/GameObject.h"
#include "host/core/SceneManager.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Dropdown.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "model/SceneID.h"
#include "screens/matchday/ActiveMatch_Panel.h"
#include "screens/matchday/EndGameStats_Panel.h"
#include "screens/matchday/EndMatchPanel.h"
#include "screens/matchday/HalfTimePanel.h"
#include "screens/matchday/LiveMatchScreens.h"
#include "screens/matchday/MatchChangesPanel.h"
#include "screens/matchday/MatchDay_Controller.h"
#include "screens/matchday/PlayerDropZone.h"
#include "screens/matchday/PlayerInfoView.h"
#include "screens/matchday/PostMatchSummary_Panel.h"
#include "screens/matchday/PrematchPanel.h"
#include "screens/matchday/SquadPreviewPanel.h"
#include "screens/media/MatchDayPrePressConference_Panel.h"
#include "screens/matchday/TodaysFixturesPanel.h"
#include "screens/matchday/TeamSelection_Panel.h"
#include "services/Avatar.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/framework/ChangeScene.h"
#include "ui/framework/CommonButtonFunctions.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/SceneCanvas.h"
#include "ui/framework/RatingColour.h"
#include "ui/framework/WarningsPopUp.h"
#include "ui/framework/UIManager.h"
#include "ui/hub/NewsBar.h"
#include "ui/hub/ClubBadge.h"

#include <tuple>

using ui::At;
using ui::Fill;
using ui::MakePart;
using ui::PartKind;

namespace {

// The look is fixed here and the caller gives the rest, so the same term can serve two buttons:
// "MatchDayConfirm" labels both the confirm button of team selection and the one in its pop-up.
// The size comes with the placement, since the pop-up needs two buttons side by side.
ui::Part GoldButton(const char* name, const char* term, ui::Placement place)
{
    return MakePart(PartKind::Button, name, place).Term(term).Sprite("RoundedPanel").Style("ButtonGold");
}

// Badge and name of a club share one anchor and differ in their offsets, so moving the anchor
// moves the pair. With the badge 200 tall at +20 and the name 80 tall at -140, the name stays
// clear below the badge.
ui::ScreenLayout MakePrematch()
{
    ui::ScreenLayout layout;
    layout.name = "Prematch Panel";
    layout.root = MakePart(PartKind::Image, "Prematch Panel", Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Prematch Card", At({0.5f, 0.5f}, {0, 0}, {1500, 900})).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Image, "Prematch Comp Badge", At({0.5f, 1}, {0, -30}, {120, 120})),
            MakePart(PartKind::Text, "Prematch Competition", At({0.5f, 1}, {0, -160}, {1400, 70})).Style("Body"),
            MakePart(PartKind::Image, "Prematch Home Badge", At({0.25f, 0.55f}, {0, 20}, {200, 200})),
            MakePart(PartKind::Text, "Prematch Home Name", At({0.25f, 0.55f}, {0, -140}, {640, 80})).Style("Body"),
            MakePart(PartKind::Text, "Prematch Versus", At({0.5f, 0.55f}, {0, 20}, {120, 80})).Term("MatchDayVersus").Style("Body"),
            MakePart(PartKind::Image, "Prematch Away Badge", At({0.75f, 0.55f}, {0, 20}, {200, 200})),
            MakePart(PartKind::Text, "Prematch Away Name", At({0.75f, 0.55f}, {0, -140}, {640, 80})).Style("Body"),
            MakePart(PartKind::Text, "Prematch Date", At({0.5f, 0}, {0, 180}, {1300, 70})).Style("Body"),
            GoldButton("Prematch Continue", "MatchDayContinue", At({0.5f, 0}, {0, 40}, {520, 110})),
        }),
    });
    // Keyed by part name. The clubs go from side by side to one above the other, with the versus
    // text midway: (0.72 + 0.38) / 2 = 0.55. The card narrows from 1500 to 1000, so the
    // competition and date texts, 1400 and 1300 wide in landscape, come down to 900. The button
    // and the competition badge fit either card and have no entry.
    layout.portrait = {
        {"Prematch Card", At({0.5f, 0.5f}, {0, 0}, {1000, 1500})},
        {"Prematch Home Badge", At({0.5f, 0.72f}, {0, 20}, {200, 200})},
        {"Prematch Home Name", At({0.5f, 0.72f}, {0, -140}, {900, 80})},
        {"Prematch Versus", At({0.5f, 0.55f}, {0, 0}, {120, 80})},
        {"Prematch Away Badge", At({0.5f, 0.38f}, {0, 20}, {200, 200})},
        {"Prematch Away Name", At({0.5f, 0.38f}, {0, -140}, {900, 80})},
        {"Prematch Competition", At({0.5f, 1}, {0, -160}, {900, 70})},
        {"Prematch Date", At({0.5f, 0}, {0, 180}, {900, 70})},
    };
    // Names the button that MakePrematchPanel() binds; the two have to stay in step.
    layout.handlers = {"Prematch Continue"};
    return layout;
}

// One side's preview, placed alike in both layouts from its half's top-left corner: badge and
// name over the pitch, and beside the pitch the league place, the manager, the form and the bench.
// Each text box is at least a line of its style tall, else the line is not drawn.
ui::Part PreviewSide(const std::string& side, const std::string& prefix, ui::Placement place)
{
    // Measures from the side's top-left corner, so x grows to the right and y is negative going
    // down. The lowest part is the bench: it starts at -535 and is 336 tall, so it ends 871 down,
    // inside both the 920 of the landscape side and the 880 of the portrait one. A taller bench
    // would run past the portrait side first.
    const auto at = [](float x, float y, float w, float h) { return At({0, 1}, {x, y}, {w, h}); };
    // The side's own rectangle is named after `side` and its contents after `prefix`, so "Away"
    // and "Away Preview" give "Preview Away Side" holding "Away Preview Badge".
    // MakePreviewPanels() and BindPreviewSide() look them up in exactly these forms.
    return MakePart(PartKind::Rect, "Preview " + side + " Side", place).Children({
        MakePart(PartKind::Image, prefix + " Badge", at(30, -20, 100, 100)),
        MakePart(PartKind::Text, prefix + " Team Name", at(150, -25, 780, 90)).Style("Title"),
        // Room above and below for the end figures, which stand half off the pitch.
        MakePart(PartKind::Image, prefix + " Pitch", at(30, -195, 560, 600)).Style("Pitch"),
        MakePart(PartKind::Text, prefix + " League Position", at(620, -130, 310, 70)).Style("Title"),
        // The manager's shirt reaches a third of his height below his rectangle.
        MakePart(PartKind::Rect, prefix + " Manager", at(620, -210, 110, 147)),
        MakePart(PartKind::Text, prefix + " Manager Name", at(740, -235, 190, 90)).Style("Caption"),
        MakePart(PartKind::Text, prefix + " Match History", at(620, -415, 310, 50)).Style("Caption"),
        MakePart(PartKind::Text, prefix + " Bench Title", at(620, -470, 310, 60)).Term("MatchDayBench").Style("Title"),
        MakePart(PartKind::VerticalGroup, prefix + " Subs", at(620, -535, 310, 336)),
    });
}

// The home side beside the away side (above it in portrait); the home side's button starts the match.
ui::ScreenLayout MakePreview()
{
    ui::ScreenLayout layout;
    layout.name = "Squad Preview Panel";
    layout.root = MakePart(PartKind::Image, "Squad Preview Panel", Fill()).Style("Backdrop").Children({
        PreviewSide("Home", "Preview", At({0, 1}, {0, 0}, {960, 920})),
        PreviewSide("Away", "Away Preview", At({1, 1}, {0, 0}, {960, 920})),
        GoldButton("Preview Begin Match", "MatchDayKickOff", At({0.5f, 0}, {0, 30}, {520, 110})),
        MakePart(PartKind::Image, "Preview News Bar", At({0, 0}, {20, 55}, {660, 60})).Style("Paper").Children({
            MakePart(PartKind::Text, "Preview News Text", ui::Between({0.01f, 0}, {0.99f, 1})).Style("Body"),
        }),
    });
    // The two sides are stacked: the home side takes the first 880, the away side the next 880.
    // The button keeps its place 30 above the bottom edge, which is why the news bar shrinks to a
    // height of 28 here, to fit beneath it. The contents of each side need no entries, as they
    // hang from the side's corner.
    layout.portrait = {
        {"Preview Home Side", At({0, 1}, {0, 0}, {1080, 880})},
        {"Preview Away Side", At({0, 1}, {0, -880}, {1080, 880})},
        {"Preview News Bar", At({0.5f, 0}, {0, 0}, {1080, 28})},
    };
    layout.handlers = {"Preview Begin Match"};
    return layout;
}

// Callers add Term() where the wording is set by the layout. Captions without it, such as names
// and numbers, are handed to a panel component as text fields.
ui::Part Caption(const std::string& name, ui::Placement place) { return MakePart(PartKind::Text, name, place).Style("Caption"); }

// Makes `count` parts named from `prefix` and an index that starts at 0, for example "Bench Zone
// 0" to "Bench Zone 6"; BindZones() finds them by these names. They all start at the centre of
// their parent, one on top of another, and are spread out later by the panel or by a layout group.
std::vector<ui::Part> Zones(const char* prefix, const char* tag, int count, host::Vector2 size)
{
    std::vector<ui::Part> zones;
    for (int i = 0; i < count; ++i) {
        // A null tag asks for bare rectangles, as on the opponent's small pitch. With a tag the
        // zone is an image in the drop-zone style and carries the tag.
        ui::Part zone = MakePart(tag ? PartKind::Image : PartKind::Rect, prefix + std::to_string(i), At({0.5f, 0.5f}, {0, 0}, size));
        if (tag) zone.Style("DropZone").Tag(tag);
        zones.push_back(zone);
    }
    return zones;
}

// One sector's row: its name, our bar and number, the opponent's bar and number.
std::vector<ui::Part> RatingRow(const char* sector, const char* term, float y)
{
    // A std::string is needed for the joins below, as two character literals cannot be added. The
    // part names built from it are the ones BindRatings() asks for: "Defence" gives "Our Defence
    // Rating" for the slider and "Our Defence Number" for the text.
    const std::string s = sector;
    return {
        Caption("Rating " + s, At({0, 1}, {0, y}, {130, 36})).Term(term),
        MakePart(PartKind::Slider, "Our " + s + " Rating", At({0, 1}, {135, y - 6}, {115, 24})).Style("Progress"),
        Caption("Our " + s + " Number", At({0, 1}, {255, y}, {50, 36})),
        MakePart(PartKind::Slider, "Opp " + s + " Rating", At({0, 1}, {310, y - 6}, {90, 24})).Style("Progress"),
        Caption("Opp " + s + " Number", At({0, 1}, {405, y}, {45, 36})),
    };
}

// The column is 450 wide and 1040 tall, filled from both ends. From the top come the badges, the
// opponent's pitch and the ratings, which end at 432 + 170 = 602. From the bottom come the confirm
// button and the changes block, whose top edge is 1040 - 120 - 314 = 606 down. That leaves 4
// between the two halves, so growing either one makes them overlap.
ui::Part SidePanel()
{
    std::vector<ui::Part> ratings;
    const std::pair<const char*, const char*> sectors[] = {
        {"Defence", "MatchDayDefence"}, {"Midfield", "MatchDayMidfield"}, {"Attack", "MatchDayAttack"}};
    // Shared by both loops: the sector rows take 0, -40 and -80, which leaves -120 for the overall
    // and fitness figures. At a height of 36 that last row ends at 156, within the 170 given to
    // the ratings block. A fourth sector would push it to 196 and out of the block.
    float y = 0;
    for (const auto& [sector, term] : sectors) {
        // The returned vector is a temporary, but the range-for keeps it alive until the loop
        // ends, so taking its parts by reference is valid.
        for (ui::Part& part : RatingRow(sector, term, y)) ratings.push_back(part);
        y -= 40;
    }
    // Both entries share the one row, the second shifted right by x = 220, so its last number ends
    // at 220 + 171 + 56 = 447 of 450. The offsets are written as floats in both tuples because the
    // list needs elements of one type; a plain 0 would make the first tuple hold an int and the
    // loop would not compile.
    for (const auto& [name, term, x] : {std::tuple{"Overall", "MatchDayOverall", 0.0f}, std::tuple{"Fitness", "MatchDayFitness", 220.0f}}) {
        ratings.push_back(Caption(std::string("Rating ") + name, At({0, 1}, {x, y}, {110, 36})).Term(term));
        ratings.push_back(Caption(std::string("Our ") + name, At({0, 1}, {x + 115, y}, {56, 36})));
        ratings.push_back(Caption(std::string("Opp ") + name, At({0, 1}, {x + 171, y}, {56, 36})));
    }
    return MakePart(PartKind::Rect, "Selection Side", At({1, 1}, {-20, -20}, {450, 1040})).Children({
        MakePart(PartKind::Image, "Your Team Badge", At({0, 1}, {0, 0}, {56, 56})),
        Caption("Your Team Name", At({0, 1}, {64, 0}, {386, 56})),
        MakePart(PartKind::Image, "Opp Team Badge", At({0, 1}, {0, -62}, {56, 56})),
        Caption("Opp Team Name", At({0, 1}, {64, -62}, {386, 56})),
        MakePart(PartKind::Image, "Opp Pitch", At({0, 1}, {0, -126}, {450, 300})).Style("Pitch").Children({
            MakePart(PartKind::Rect, "Opp Pitch Area", Fill(34)).Children(Zones("Opp Zone ", nullptr, 11, {70, 90})),
        }),
        MakePart(PartKind::Rect, "Selection Ratings", At({0, 1}, {0, -432}, {450, 170})).Children(ratings),
        MakePart(PartKind::Rect, "Selection Changes", At({0, 0}, {0, 120}, {450, 314})).Children({
            MakePart(PartKind::Button, "Formation Previous", At({0, 1}, {0, 0}, {70, 56})).Fixed("<").Style("ButtonBlue"),
            MakePart(PartKind::Dropdown, "Formation Dropdown", At({0, 1}, {80, 0}, {290, 56})).Style("Field"),
            MakePart(PartKind::Button, "Formation Next", At({1, 1}, {0, 0}, {70, 56})).Fixed(">").Style("ButtonBlue"),
            MakePart(PartKind::Text, "Formation Name", At({0, 1}, {0, -60}, {450, 36})).Style("Caption"),
            MakePart(PartKind::Dropdown, "Mentality Dropdown", At({0, 1}, {0, -100}, {450, 56})).Style("Field"),
            MakePart(PartKind::Dropdown, "Tactic Dropdown", At({0, 1}, {0, -162}, {450, 56})).Style("Field"),
            MakePart(PartKind::Button, "Selection Auto Pick", At({0, 0}, {0, 0}, {220, 80})).Term("AutoPick").Style("ButtonSmall"),
            MakePart(PartKind::Button, "Selection Rest Toggle", At({1, 0}, {0, 0}, {220, 80})).Term("FullStrength").Style("ButtonSmall"),
        }),
        GoldButton("Selection Confirm", "MatchDayConfirm", At({0, 0}, {0, 0}, {450, 110})),
    });
}

// Two horizontal groups, labels above numbers, are filled in one loop so that the order is the
// same in both and each number stands under its label. Seven boxes of 60 take 420 of the 460
// width, so an eighth would not fit at this size.
ui::Part PlayerInfo()
{
    // These strings do double duty: they are drawn as they stand and they form the part names, as
    // "Info Label GK" for the heading and "Info GK" for the number. MakePlayerInfo() looks the
    // numbers up by the second form, so changing a label here also changes what it has to ask for.
    static constexpr const char* kLabels[] = {"GK", "DEF", "MID", "ATT", "FIN", "FIT", "MOR"};
    std::vector<ui::Part> labels;
    std::vector<ui::Part> numbers;
    for (const char* label : kLabels) {
        labels.push_back(MakePart(PartKind::Text, std::string("Info Label ") + label, At({0.5f, 0.5f}, {0, 0}, {60, 36})).Fixed(label).Style("Caption"));
        numbers.push_back(MakePart(PartKind::Text, std::string("Info ") + label, At({0.5f, 0.5f}, {0, 0}, {60, 36})).Style("Caption"));
    }
    return MakePart(PartKind::Rect, "Selection Player Info", At({0, 1}, {970, -360}, {460, 160})).Children({
        Caption("Info Name", At({0, 1}, {0, 0}, {460, 44})),
        MakePart(PartKind::HorizontalGroup, "Info Labels", At({0, 1}, {0, -50}, {460, 50})).Children(labels),
        MakePart(PartKind::HorizontalGroup, "Info Numbers", At({0, 1}, {0, -104}, {460, 50})).Children(numbers),
    });
}

// In landscape the screen is a row of columns: pitch from x 20, bench from 800, staff, player info
// and unpicked players from 970, and the side panel against the right edge. The pop-up and its
// dimming image are part of the same tree, so the panel can reach them as one object.
ui::ScreenLayout MakeTeamSelection()
{
    ui::ScreenLayout layout;
    layout.name = "Team Selection Panel";
    layout.root = MakePart(PartKind::Image, "Team Selection Panel", Fill()).Style("Backdrop").Children({
        // The slots are placed on the area inside the drawn pitch, so the end ones stay on it.
        MakePart(PartKind::Image, "Selection Pitch", At({0, 1}, {20, -20}, {760, 1040})).Style("Pitch").Children({
            MakePart(PartKind::Rect, "Selection Pitch Area", Fill(75)).Children(Zones("Pitch Zone ", "PlayerDropZone", 11, {120, 150})),
        }),
        MakePart(PartKind::Rect, "Selection Bench", At({0, 1}, {800, -20}, {150, 1040})).Children(
            Zones("Bench Zone ", "SubsDropZone", 7, {120, 140})),
        MakePart(PartKind::Rect, "Selection Staff", At({0, 1}, {970, -20}, {460, 330})).Children({
            MakePart(PartKind::Rect, "Selection Manager", At({0, 1}, {0, 0}, {110, 147})),
            Caption("Selection Manager Speech", At({0, 1}, {120, 0}, {340, 160})),
            MakePart(PartKind::Rect, "Selection Scout", At({0, 1}, {0, -170}, {110, 147})),
            Caption("Selection Scout Speech", At({0, 1}, {120, -170}, {340, 160})),
        }),
        PlayerInfo(),
        MakePart(PartKind::Image, "Selection Unpicked", At({0, 0}, {970, 20}, {460, 520})).Style("DropZone").Tag("UnpickedDropZone").Children({
            MakePart(PartKind::Rect, "Selection Backup", Fill(6)),
        }),
        SidePanel(),
        MakePart(PartKind::Rect, "Selection Container", Fill()),
        MakePart(PartKind::Image, "Selection Pop Up", Fill()).Style("Scrim").Children({
            MakePart(PartKind::Image, "Selection Pop Card", At({0.5f, 0.5f}, {0, 0}, {900, 420})).Sprite("RoundedPanel").Style("Paper").Children({
                MakePart(PartKind::Text, "Selection Pop Text", At({0.5f, 1}, {0, -30}, {820, 200})).Term("TeamSelectionPopUp").Style("Body"),
                GoldButton("Selection Make Changes", "MakeChanges", At({0, 0}, {40, 40}, {380, 110})),
                GoldButton("Selection Pop Confirm", "MatchDayConfirm", At({1, 0}, {-40, 40}, {380, 110})),
            }),
        }),
    });
    // The pitch and bench are shortened to 820 and stay on top, and the rest goes below in two
    // columns. The left one starts at 860 with the staff, which end at 860 + 330 = 1190, followed
    // by the player info at 1200; the unpicked players are measured from the bottom edge. The
    // bench widens from 150 to 260 so that its grid can form a second column.
    layout.portrait = {
        {"Selection Pitch", At({0, 1}, {20, -20}, {760, 820})},
        {"Selection Bench", At({0, 1}, {800, -20}, {260, 820})},
        {"Selection Staff", At({0, 1}, {20, -860}, {460, 330})},
        {"Selection Player Info", At({0, 1}, {20, -1200}, {460, 160})},
        {"Selection Unpicked", At({0, 0}, {20, 20}, {460, 520})},
        {"Selection Side", At({1, 0}, {-20, 20}, {450, 1040})},
        {"Selection Pop Card", At({0.5f, 0.5f}, {0, 0}, {900, 520})},
    };
    // The same seven names are bound in MakeTeamSelectionPanel(); a button added to one list
    // belongs in the other as well.
    layout.handlers = {"Formation Previous", "Formation Next", "Selection Auto Pick", "Selection Rest Toggle",
                       "Selection Confirm", "Selection Make Changes", "Selection Pop Confirm"};
    return layout;
}

// A button with the common sound.
void BindButton(const ui::BuiltLayout& built, const char* part, std::function<void()> action)
{
    auto* sound = built.Find(part)->AddComponent<CommonButtonFunctions>();
    // The action is moved into the callback, which keeps its own copy for later presses. It holds
    // the sound component by pointer and does not refer to `built`, which is a local of the
    // calling function and gone by the time a button is pressed. The sound is started first, ahead
    // of an action that may change the screen.
    built.Bind(part, [sound, action = std::move(action)] {
        sound->PlayButtonSound();
        action();
    });
}

PrematchPanel* MakePrematchPanel(host::GameObject* root, bool landscape)
{
    // The layout describes both orientations; `landscape` picks the one that is built. The result
    // is needed just for the lookups below, after which the panel works through the pointers it
    // was given.
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(MatchDayScene::PrematchLayout(), root, landscape);
    auto* panel = built.root()->AddComponent<PrematchPanel>();
    panel->_competitionText = built.Get<host::Text>("Prematch Competition");
    panel->_homeName = built.Get<host::Text>("Prematch Home Name");
    panel->_awayName = built.Get<host::Text>("Prematch Away Name");
    panel->_dateText = built.Get<host::Text>("Prematch Date");
    panel->_homeBadge = built.Find("Prematch Home Badge")->AddComponent<ClubBadge>();
    panel->_awayBadge = built.Find("Prematch Away Badge")->AddComponent<ClubBadge>();
    panel->_competitionBadge = built.Find("Prematch Comp Badge")->AddComponent<CompetitionBadge>();
    BindButton(built, "Prematch Continue", [panel] { panel->OnContinue(); });
    return panel;
}

// One side's panel on the parts named with `prefix`.
SquadPreviewPanel* BindPreviewSide(const ui::BuiltLayout& built, host::GameObject* object, const std::string& prefix)
{
    auto* panel = object->AddComponent<SquadPreviewPanel>();
    panel->_teamNameText = built.Get<host::Text>(prefix + " Team Name");
    panel->_leaguePositionText = built.Get<host::Text>(prefix + " League Position");
    panel->_managerNameText = built.Get<host::Text>(prefix + " Manager Name");
    panel->_matchHistoryText = built.Get<host::Text>(prefix + " Match History");
    panel->_pitchDisplay = host::RectTransform::Of(built.Find(prefix + " Pitch"));
    panel->_subContainer = host::RectTransform::Of(built.Find(prefix + " Subs"));
    panel->_badge = built.Find(prefix + " Badge")->AddComponent<ClubBadge>();
    // The width of 110 matches the manager's rectangle in PreviewSide(); a change to one calls for
    // the same change to the other.
    panel->_manager = Avatar::Create(built.Find(prefix + " Manager"), 110.0f);
    // The column's width, not the title's size, holds the heading.
    built.Get<host::Text>(prefix + " Bench Title")->SetFontSize(40);
    auto* group = built.Find(prefix + " Subs")->GetComponent<host::VerticalLayoutGroup>();
    // Lets the group set the size of its rows without stretching them in height, so that a short
    // bench keeps its rows together instead of spreading them over the whole 336 of the column.
    if (group) {
        group->childControlWidth = group->childControlHeight = true;
        group->childForceExpandHeight = false;
    }
    return panel;
}

// Both pointers lead into one built tree: `home` sits on its root and `away` on a part inside it.
// The panels belong to their game objects, and this struct just carries them to Build() for
// linking.
struct PreviewPanels {
    SquadPreviewPanel* home;
    SquadPreviewPanel* away;
};

// The screen is the home side's panel; the away side's is shown with it and has no button.
PreviewPanels MakePreviewPanels(host::GameObject* root, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(MatchDayScene::PreviewLayout(), root, landscape);
    // The home panel goes on the root of the tree and so stands for the whole screen. Build() puts
    // just this one in the panel group and gives the away panel to the selection panel directly.
    SquadPreviewPanel* home = BindPreviewSide(built, built.root(), "Preview");
    SquadPreviewPanel* away = BindPreviewSide(built, built.Find("Preview Away Side"), "Away Preview");
    // The news bar and the button are shared by the screen, so they are tied to the home panel
    // alone.
    home->newsBar = NewsBar::Attach(built.Find("Preview News Bar"), built.Get<host::Text>("Preview News Text"), NewsBar::NewsType::results);
    BindButton(built, "Preview Begin Match", [home] { home->OnBeginMatch(); });
    return {home, away};
}

// The callbacks drop the new index they are given, so the panel has to read the choice from the
// dropdown fields set here.
void BindDropdowns(const ui::BuiltLayout& built, TeamSelection_Panel* panel)
{
    panel->_formationDropdown = built.Get<host::Dropdown>("Formation Dropdown");
    panel->_mentalityDropdown = built.Get<host::Dropdown>("Mentality Dropdown");
    panel->_tacticDropdown = built.Get<host::Dropdown>("Tactic Dropdown");
    // A new formation moves the players to other places, while a new mentality or tactic below
    // asks just for fresh ratings.
    panel->_formationDropdown->onValueChanged.Subscribe([panel](int) { panel->RepositionActiveEleven(); });
    for (host::Dropdown* dropdown : {panel->_mentalityDropdown, panel->_tacticDropdown})
        dropdown->onValueChanged.Subscribe([panel](int) { panel->UpdateSquadRatingDisplay(); });
}

// The fields are spelt "defense" but the parts "Defence", as RatingRow() named them, so the lookup
// strings must keep the latter. The type asked for follows the part's kind: the "Rating" parts are
// sliders and the "Number" parts are texts.
void BindRatings(const ui::BuiltLayout& built, TeamSelection_Panel* panel)
{
    panel->_defenseRating = built.Get<host::Slider>("Our Defence Rating");
    panel->_midfieldRating = built.Get<host::Slider>("Our Midfield Rating");
    panel->_attackRating = built.Get<host::Slider>("Our Attack Rating");
    panel->_defenseRatingNum = built.Get<host::Text>("Our Defence Number");
    panel->_midfieldRatingNum = built.Get<host::Text>("Our Midfield Number");
    panel->_attackRatingNum = built.Get<host::Text>("Our Attack Number");
    panel->_activeSquadOverall = built.Get<host::Text>("Our Overall");
    panel->_activeFitness = built.Get<host::Text>("Our Fitness");
    panel->_oppDefenseRating = built.Get<host::Slider>("Opp Defence Rating");
    panel->_oppMidfieldRating = built.Get<host::Slider>("Opp Midfield Rating");
    panel->_oppAttackRating = built.Get<host::Slider>("Opp Attack Rating");
    panel->_oppDefenseRatingNum = built.Get<host::Text>("Opp Defence Number");
    panel->_oppMidfieldRatingNum = built.Get<host::Text>("Opp Midfield Number");
    panel->_oppAttackRatingNum = built.Get<host::Text>("Opp Attack Number");
    panel->_activeOppSquadOverall = built.Get<host::Text>("Opp Overall");
    panel->_activeOppFitness = built.Get<host::Text>("Opp Fitness");
    // The six sliders serve as bars that show a value, so they are locked against dragging. The
    // panel still sets them from code.
    for (host::Slider* slider : {panel->_defenseRating, panel->_midfieldRating, panel->_attackRating, panel->_oppDefenseRating,
                                 panel->_oppMidfieldRating, panel->_oppAttackRating})
        slider->SetInteractable(false);
    // The overall figures get a colour component beside their text, one for each side; the fitness
    // figures next to them do not.
    panel->_activeSquadOverallCol = built.Find("Our Overall")->AddComponent<RatingColour>();
    panel->_activeOppSquadOverallCol = built.Find("Opp Overall")->AddComponent<RatingColour>();
}

// The lookup names end in the labels of PlayerInfo(). Only the seven numbers are set to size 20,
// to suit their boxes of 60 by 36; the name above them keeps the size of its style.
PlayerInfoView* MakePlayerInfo(const ui::BuiltLayout& built)
{
    auto* info = built.Find("Selection Player Info")->AddComponent<PlayerInfoView>();
    info->_nameText = built.Get<host::Text>("Info Name");
    info->_gkRatingText = built.Get<host::Text>("Info GK");
    info->_defRatingText = built.Get<host::Text>("Info DEF");
    info->_midRatingText = built.Get<host::Text>("Info MID");
    info->_attRatingText = built.Get<host::Text>("Info ATT");
    info->_finRatingText = built.Get<host::Text>("Info FIN");
    info->_fitnessText = built.Get<host::Text>("Info FIT");
    info->_moraleText = built.Get<host::Text>("Info MOR");
    for (host::Text* number : {info->_gkRatingText, info->_defRatingText, info->_midRatingText, info->_attRatingText,
                               info->_finRatingText, info->_fitnessText, info->_moraleText})
        number->SetFontSize(20);
    return info;
}

// Puts a drop-zone component on each slot and stores it under the slot's index, so index i in the
// panel is the part whose name ends in i. The layout makes 11 slots per pitch and 7 on the bench,
// and ElevenCount and BenchCount must not exceed these, as each part found is used at once.
void BindZones(const ui::BuiltLayout& built, TeamSelection_Panel* panel)
{
    for (int i = 0; i < TeamSelection_Panel::ElevenCount; ++i) {
        panel->_activeElevenContainers[static_cast<size_t>(i)] = built.Find("Pitch Zone " + std::to_string(i))->AddComponent<PlayerDropZone>();
        panel->_oppActiveElevenContainers[static_cast<size_t>(i)] = built.Find("Opp Zone " + std::to_string(i))->AddComponent<PlayerDropZone>();
    }
    for (int j = 0; j < TeamSelection_Panel::BenchCount; ++j)
        panel->_subContainers[static_cast<size_t>(j)] = built.Find("Bench Zone " + std::to_string(j))->AddComponent<PlayerDropZone>();
    // One column of seats in landscape, two in portrait.
    auto* bench = built.Find("Selection Bench")->AddComponent<host::GridLayoutGroup>();
    // The grid fits as many columns as the width allows. Two need 2 * 120 + 8 = 248, more than the
    // 150 of landscape but less than the 260 of portrait. In height, seven seats in one column
    // take 7 * 140 + 6 * 6 = 1016 of 1040, and four rows in portrait take 578 of 820, so larger
    // cells or gaps would soon overflow in landscape.
    bench->cellSize = {120, 140};
    bench->spacing = {8, 6};
    auto* grid = built.Find("Selection Backup")->AddComponent<host::GridLayoutGroup>();
    // A marker's cell at its drawn scale.
    grid->cellSize = {112, 142};
    grid->spacing = {2, 2};
}

// Builds the tree, adds the panel to its root, then fills the panel's fields group by group and
// binds the buttons last, once the fields their actions may use are in place.
TeamSelection_Panel* MakeTeamSelectionPanel(host::GameObject* root, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(MatchDayScene::TeamSelectionLayout(), root, landscape);
    auto* panel = built.root()->AddComponent<TeamSelection_Panel>();
    // The inset area is handed over here, not the drawn pitch around it. A slot is 150 tall, so
    // one centred on the area's end reaches 75 further, which is just the inset, and stays on the
    // grass.
    panel->_pitchDisplay = host::RectTransform::Of(built.Find("Selection Pitch Area"));
    panel->_oppPitchDisplay = host::RectTransform::Of(built.Find("Opp Pitch Area"));
    panel->_selectionContainer = host::RectTransform::Of(built.Find("Selection Container"));
    panel->_backupContainer = host::RectTransform::Of(built.Find("Selection Backup"));
    BindZones(built, panel);
    BindDropdowns(built, panel);
    BindRatings(built, panel);
    panel->_formationText = built.Get<host::Text>("Formation Name");
    panel->_playerInfoPanel = MakePlayerInfo(built);
    panel->_managerAvatar = Avatar::Create(built.Find("Selection Manager"), 110.0f);
    panel->_scoutAvatar = Avatar::Create(built.Find("Selection Scout"), 110.0f);
    panel->_managerSpeech = built.Get<host::Text>("Selection Manager Speech");
    panel->_scoutSpeech = built.Get<host::Text>("Selection Scout Speech");
    panel->yourTeamName = built.Get<host::Text>("Your Team Name");
    panel->oppTeamName = built.Get<host::Text>("Opp Team Name");
    panel->yourTeamBadge = built.Find("Your Team Badge")->AddComponent<ClubBadge>();
    panel->oppTeamBadge = built.Find("Opp Team Badge")->AddComponent<ClubBadge>();
    panel->changesBtnGroup = built.Find("Selection Changes");
    panel->teamSelectPopUp = built.Find("Selection Pop Up");
    // The button's caption is a child object, hence the search among children. The panel keeps it
    // so that the wording can follow the toggle; it starts with the "FullStrength" term.
    panel->restPlayersBtnText = built.Find("Selection Rest Toggle")->GetComponentInChildren<host::Text>();
    // Speech runs over several lines in a box of 340 by 160 beside the avatar, so it gets a
    // smaller size and starts from the top-left corner.
    for (const char* speech : {"Selection Manager Speech", "Selection Scout Speech"}) {
        host::Text* text = built.Get<host::Text>(speech);
        text->SetFontSize(24);
        text->SetAlignment(host::TextAnchor::UpperLeft);
    }
    BindButton(built, "Formation Previous", [panel] { panel->PreviousFormation(); });
    BindButton(built, "Formation Next", [panel] { panel->NextFormation(); });
    BindButton(built, "Selection Auto Pick", [panel] { panel->ActionButton1_Pressed(); });
    BindButton(built, "Selection Rest Toggle", [panel] { panel->ToggleRestPlayers(); });
    BindButton(built, "Selection Confirm", [panel] { panel->Confirm(); });
    BindButton(built, "Selection Make Changes", [panel] { panel->MakeChanges(); });
    // The pop-up's button runs the same Confirm() as the main one and passes nothing to tell them
    // apart, so a difference between the first and the second press can come just from the panel's
    // own state.
    BindButton(built, "Selection Pop Confirm", [panel] { panel->Confirm(); });
    return panel;
}

} // namespace

// The layout is made on the first call and lives until the program ends, so the reference stays
// valid for whoever keeps it. Register() and the panel builder share this one instance, as do
// those of the two accessors below.
const ui::ScreenLayout& MatchDayScene::PrematchLayout()
{
    static const ui::ScreenLayout layout = MakePrematch();
    return layout;
}

const ui::ScreenLayout& MatchDayScene::PreviewLayout()
{
    static const ui::ScreenLayout layout = MakePreview();
    return layout;
}

const ui::ScreenLayout& MatchDayScene::TeamSelectionLayout()
{
    static const ui::ScreenLayout layout = MakeTeamSelection();
    return layout;
}

// Prepares the scene without creating any of its objects. The layouts of the other screens are
// registered by their own classes.
void MatchDayScene::Register()
{
    // A list cannot hold references, so it holds addresses; they stay valid because the accessors
    // return static objects.
    for (const ui::ScreenLayout* layout : {&PrematchLayout(), &TeamSelectionLayout(), &PreviewLayout()})
        ui::DeclaredScreens::Register(*layout);
    LiveMatchScreens::Register();
    TodaysFixturesPanel::Register();
    MatchDayPrePressConference_Panel::Register();
    // Gives one scene name per orientation. The callback runs after this loop has ended, so it
    // captures `landscape` by value; a reference would be left dangling.
    for (const bool landscape : {true, false})
        host::SceneManager::RegisterScene(SceneName(SceneID::MatchDay, landscape), [landscape] { Build(landscape); });
}

// The order matters in three stages: create the panels, link them to one another, then add the
// controller that starts the flow. The links are plain pointers between objects under the same
// root.
void MatchDayScene::Build(bool landscape)
{
    PanelManager* manager = SceneCanvas::CreateWithPanelManager("Match Day Canvas");
    host::GameObject* root = manager->gameObject();

    PrematchPanel* prematch = MakePrematchPanel(root, landscape);
    TeamSelection_Panel* selection = MakeTeamSelectionPanel(root, landscape);
    const PreviewPanels previews = MakePreviewPanels(root, landscape);
    SquadPreviewPanel* home = previews.home;
    const LiveMatchScreens::Panels match = LiveMatchScreens::Create(root, landscape);
    ActiveMatch_Panel* live = match.live;
    TodaysFixturesPanel* todays = TodaysFixturesPanel::Create(root, landscape);
    MatchDayPrePressConference_Panel* press = MatchDayPrePressConference_Panel::Create(root, landscape);
    // The links follow the way through the match day: prematch leads to team selection, which
    // knows both previews, the live match and today's fixtures; the home preview leads on to the
    // press conference or the live match, and the press conference to the live match.
    prematch->teamSelection = selection;
    selection->_homePreviewPanel = home;
    selection->_awayPreviewPanel = previews.away;
    selection->_matchPanel = live;
    selection->todaysFixturesPanel = todays;
    todays->_homePreviewPanel = home;
    home->activeMatchPanel = live;
    home->preMatchPress = press;
    // Points into the press panel itself, not at a separate object, so it is valid just as long as
    // that panel exists.
    home->pressConference = &press->conference;
    press->activeMatchPanel = live;
    // The away preview is left out of the group on purpose of the tree's shape: it lies inside the
    // home preview's tree and is reached through the selection panel.
    manager->AddPanelGroup("MatchDay", {prematch, selection, home, live, todays, match.changes, match.halfTime, match.endMatch, match.records, match.summary, press});
    // The warning pop-up gets a group of its own, apart from the screens of the match-day flow.
    manager->AddPanelGroup("WarningPopUp", {WarningsPopUp::Create(root, landscape)});

    // Adding the component has to run its Awake(), because the fixture is read from it just below.
    // Without a GameController that fixture is null, and so is the live panel's; Start() then
    // returns to the hub and does not open a panel.
    auto* controller = root->AddComponent<MatchDay_Controller>();
    // Has to be set before Start() runs, since Start() calls BringIn() on it without a check when
    // there is a fixture.
    controller->PrematchPanel = prematch;
    // Set as the controller wakes, before the panels show.
    live->_fixture = controller->_matchFixture;
}
