/*
 * Declares the layouts of the live match, changes, half-time and end-of-match screens, and builds
 * each into a working panel. Every screen goes through two steps: a Make function describes its
 * named parts, then a builder finds those parts by name, adds components and ties buttons to panel
 * methods. A part's name is the sole link between the two steps, so both must change together.
 * Create builds the panels in an order that lets later ones hold pointers to earlier ones, then
 * links the live panel to the others. Register declares these layouts and those of three further
 * screens.
 */
#include "screens/matchday/LiveMatchScreens.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/sdl/AudioClip.h"
#include "host/sdl/AudioSource.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/OrthoCamera.h"
#include "host/ui/ProceduralArt.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "screens/highlights/HighlightViewer.h"
#include "screens/matchday/ActiveMatch_Panel.h"
#include "screens/matchday/CommentaryManager.h"
#include "screens/matchday/DisplayArrow.h"
#include "screens/matchday/EndGameStats_Panel.h"
#include "screens/matchday/EndMatchPanel.h"
#include "screens/matchday/ForceTacticsPopUp.h"
#include "screens/matchday/HalfTimePanel.h"
#include "screens/matchday/MatchChangesPanel.h"
#include "screens/matchday/MatchDisplayPanel_Pitch.h"
#include "screens/matchday/MatchDisplayPanel_Player.h"
#include "screens/matchday/MatchDisplayPanel_Stats.h"
#include "screens/matchday/MatchEventRows.h"
#include "screens/matchday/MatchSounds.h"
#include "screens/matchday/PitchDisplay_Card.h"
#include "screens/matchday/MatchSummaryScreen.h"
#include "screens/matchday/PlayerRecordsScreen.h"
#include "screens/matchday/PostMatchSummary_Panel.h"
#include "screens/matchday/PitchDisplay_Sub.h"
#include "screens/media/HalfTimeMsg.h"
#include "screens/media/SocialMedisTweets.h"
#include "services/Avatar.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/framework/CommonButtonFunctions.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/hub/ClubBadge.h"

#include <array>
#include <functional>

using ui::At;
using ui::Fill;
using ui::MakePart;
using ui::PartKind;

namespace {

using SideTexts = MatchDisplayPanel_Stats::SideTexts;

// The statistics rows: the side's text they fill and the row's label.
struct StatRow {
    // Pointer to a member of SideTexts, so one table entry serves both sides: BindStats applies it
    // to _home and to _away.
    host::Text* SideTexts::*field;
    const char* term;
};

// The order here is the order of the rows on screen. A row's index is part of its name, which lets
// StatsBlock and BindStats agree as long as both walk this table.
constexpr std::array<StatRow, 10> kStatRows = {{
    {&SideTexts::teamShots, "LiveStatShots"},
    {&SideTexts::teamOnShots, "LiveStatOnTarget"},
    {&SideTexts::teamOffShots, "LiveStatOffTarget"},
    {&SideTexts::teamPassAcc, "LiveStatPassAccuracy"},
    {&SideTexts::teamPasses, "LiveStatPasses"},
    {&SideTexts::teamPossession, "LiveStatPossession"},
    {&SideTexts::teamFouls, "LiveStatFouls"},
    {&SideTexts::teamYellows, "LiveStatYellowCards"},
    {&SideTexts::teamReds, "LiveStatRedCards"},
    {&SideTexts::corners, "LiveStatCorners"},
}};

// A main action's button. The name given is the one by which BindButton later finds it.
ui::Part Gold(const std::string& name, const char* term, ui::Placement place)
{
    return MakePart(PartKind::Button, name, place).Term(term).Sprite("RoundedPanel").Style("ButtonGold");
}

ui::Part Small(const std::string& name, const char* term, ui::Placement place)
{
    return MakePart(PartKind::Button, name, place).Term(term).Style("ButtonSmall");
}

ui::Part Label(const std::string& name, ui::Placement place, const char* style = "Body")
{
    return MakePart(PartKind::Text, name, place).Style(style);
}

// A statistics block named `prefix`: one row a figure, the label between the two sides.
ui::Part StatsBlock(const std::string& prefix, ui::Placement place)
{
    // Ten rows of 44 with nine gaps of 2 take 458 units, which fits the 470 of the group below. An
    // eleventh row would need 504, so the group and the blocks that hold it would have to grow.
    std::vector<ui::Part> rows;
    for (size_t i = 0; i < kStatRows.size(); ++i) {
        // The prefix keeps two blocks apart: "Live Stats Row 0 Home" and "HT Stats Row 0 Home" are
        // different parts.
        const std::string row = prefix + " Row " + std::to_string(i);
        rows.push_back(MakePart(PartKind::Rect, row, At({0.5f, 0.5f}, {0, 0}, {600, 44})).Children({
            Label(row + " Home", At({0, 0.5f}, {0, 0}, {120, 40}), "Caption"),
            Label(row + " Label", At({0.5f, 0.5f}, {0, 0}, {340, 40}), "Caption").Term(kStatRows[i].term),
            Label(row + " Away", At({1, 0.5f}, {0, 0}, {120, 40}), "Caption"),
        }));
    }
    return MakePart(PartKind::Image, prefix, place).Sprite("RoundedPanel").Style("TitleBar").Children({
        Label(prefix + " Home Name", At({0, 1}, {20, -10}, {280, 44}), "Caption"),
        Label(prefix + " Away Name", At({1, 1}, {-20, -10}, {280, 44}), "Caption"),
        MakePart(PartKind::VerticalGroup, prefix + " Rows", At({0.5f, 0}, {0, 10}, {600, 470})).Spacing(2).Children(rows),
    });
}

// One side's base chevron and its three numbered ones. The caller gives the places as fractions of
// the pitch's width, in the order in which BindChevrons stores them.
std::vector<ui::Part> Chevrons(const std::string& side, const std::array<float, 3>& xs, float baseX)
{
    std::vector<ui::Part> parts;
    parts.push_back(MakePart(PartKind::Image, side + " Base Chevron", At({baseX, 0.5f}, {0, 0}, {40, 120})).Style("DropZone"));
    for (size_t i = 0; i < xs.size(); ++i)
        parts.push_back(MakePart(PartKind::Image, side + " Chevron " + std::to_string(i), At({xs[i], 0.5f}, {0, 0}, {50, 160})).Style("DropZone"));
    return parts;
}

// Both sides' arrows are placed at the same spot, the middle of the pitch; MakeArrow starts them
// hidden.
ui::Part Arrow(const std::string& side, float x)
{
    return MakePart(PartKind::Image, side + " Arrow", At({x, 0.5f}, {0, 0}, {300, 90})).Sprite("RoundedPanel").Children({
        Label(side + " Arrow Event", At({0.5f, 1}, {0, -4}, {290, 44}), "Caption"),
        Label(side + " Arrow Team", At({0.5f, 0}, {0, 4}, {290, 36}), "Caption"),
    });
}

// A row for the event columns: a substitution has two lines, on over off, in 64 units, and another
// event an icon and a text in 40. The name endings used here are the ones BindRows looks up.
ui::Part RowTemplate(const std::string& name, bool sub)
{
    if (sub)
        return MakePart(PartKind::Rect, name, At({0.5f, 0.5f}, {0, 0}, {340, 64})).Children({
            Label(name + " On", At({0.5f, 1}, {0, 0}, {340, 32}), "Caption"),
            Label(name + " Off", At({0.5f, 0}, {0, 0}, {340, 32}), "Caption"),
        });
    return MakePart(PartKind::Rect, name, At({0.5f, 0.5f}, {0, 0}, {340, 40})).Children({
        MakePart(PartKind::Image, name + " Icon", At({0, 0.5f}, {0, 0}, {32, 32})),
        Label(name + " Text", At({1, 0.5f}, {0, 0}, {300, 40}), "Caption"),
    });
}

std::vector<ui::Part> Kicks(const std::string& side, float y)
{
    std::vector<ui::Part> kicks;
    // Kick i stands at 0.2 + 0.15 * i of the width: kick 0 at 0.2, kick 1 at 0.35, kick 4 at 0.8.
    // The spacing is fixed, so a kick with index 6 would land at 1.1, beyond the board.
    for (int i = 0; i < PenaltyDisplay::Kicks; ++i)
        kicks.push_back(MakePart(PartKind::Image, side + " Kick " + std::to_string(i), At({0.2f + 0.15f * static_cast<float>(i), y}, {0, 0}, {50, 50})));
    return kicks;
}

// The pitch and what can cover it: arrows, notices, the statistics, the players' view and the
// shootout board. These lie on top of one another, and the functions that bind them switch off
// those that must not show at the start.
ui::Part LivePitch()
{
    // The away side mirrors the home side, each place being 1 minus its counterpart: 0.4 against
    // 0.6, 0.58 against 0.42, 0.76 against 0.24 and the base 0.22 against 0.78.
    std::vector<ui::Part> home = Chevrons("Home", {0.4f, 0.58f, 0.76f}, 0.22f);
    std::vector<ui::Part> away = Chevrons("Away", {0.6f, 0.42f, 0.24f}, 0.78f);
    // Both sides' kicks go into one list, the home row at 0.7 of the board's height and the away
    // row under it at 0.3.
    std::vector<ui::Part> kicks = Kicks("Home", 0.7f);
    for (ui::Part& kick : Kicks("Away", 0.3f)) kicks.push_back(kick);
    return MakePart(PartKind::Image, "Live Pitch", At({0.5f, 1}, {0, -190}, {1100, 600})).Style("Pitch").Children({
        MakePart(PartKind::Rect, "Home Chevrons", Fill()).Children(home),
        MakePart(PartKind::Rect, "Away Chevrons", Fill()).Children(away),
        Arrow("Home", 0.5f),
        Arrow("Away", 0.5f),
        Label("Live Kick Off", At({0.5f, 0.5f}, {0, 0}, {500, 80}), "Title").Term("LiveKickOff"),
        Label("Left Third", At({0.17f, 0}, {0, 10}, {160, 44}), "Caption"),
        Label("Middle Third", At({0.5f, 0}, {0, 10}, {160, 44}), "Caption"),
        Label("Right Third", At({0.83f, 0}, {0, 10}, {160, 44}), "Caption"),
        MakePart(PartKind::Image, "Card Notice", At({0.5f, 1}, {0, -10}, {460, 70})).Sprite("RoundedPanel").Style("TitleBar").Children({
            MakePart(PartKind::Image, "Card Colour", At({0, 0.5f}, {10, 0}, {36, 50})),
            Label("Card Player", At({0.5f, 0.5f}, {0, 0}, {260, 60}), "Caption"),
            Label("Card Type", At({1, 0.5f}, {-10, 0}, {140, 60}), "Caption"),
        }),
        MakePart(PartKind::Image, "Sub Notice", At({0.5f, 1}, {0, -90}, {460, 110})).Sprite("RoundedPanel").Style("TitleBar").Children({
            Label("Sub Team", At({0.5f, 1}, {0, -2}, {440, 34}), "Caption"),
            Label("Sub On", At({0.5f, 0.5f}, {0, -4}, {440, 34}), "Caption"),
            Label("Sub Off", At({0.5f, 0}, {0, 2}, {440, 34}), "Caption"),
        }),
        StatsBlock("Live Stats", Fill(10)),
        MakePart(PartKind::Image, "Live Players", Fill(10)).Style("Pitch").Children({
            MakePart(PartKind::Rect, "Live Players Field", At({0.5f, 0.5f}, {0, 0}, {760, 460})),
        }),
        MakePart(PartKind::Image, "Live Shootout", Fill(60)).Sprite("RoundedPanel").Style("TitleBar").Children(kicks),
    });
}

// Describes the live screen for landscape, then lists the parts that move or change size in
// portrait. MakeLivePanel relies on these names.
ui::ScreenLayout MakeLive()
{
    ui::ScreenLayout layout;
    layout.name = "Live Match Panel";
    layout.root = MakePart(PartKind::Image, "Live Match Panel", Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Live Header", At({0.5f, 1}, {0, -20}, {1880, 150})).Sprite("RoundedPanel").Style("TitleBar").Children({
            MakePart(PartKind::Image, "Live Home Badge", At({0, 0.5f}, {20, 0}, {100, 100})),
            Label("Live Home Name", At({0, 0.5f}, {130, 10}, {560, 70}), "Title"),
            Label("Live Home Score", At({0.5f, 0.5f}, {-120, 10}, {100, 90}), "Title"),
            Label("Live Clock", At({0.5f, 0.5f}, {0, 10}, {140, 60})),
            Label("Live Away Score", At({0.5f, 0.5f}, {120, 10}, {100, 90}), "Title"),
            Label("Live Away Name", At({1, 0.5f}, {-130, 10}, {560, 70}), "Title"),
            MakePart(PartKind::Image, "Live Away Badge", At({1, 0.5f}, {-20, 0}, {100, 100})),
            MakePart(PartKind::Image, "Live Comp Badge", At({0.5f, 0}, {-520, 6}, {40, 40})),
            Label("Live Competition", At({0.5f, 0}, {-200, 6}, {600, 40}), "Caption"),
            Label("Live Venue", At({0.5f, 0}, {300, 6}, {600, 40}), "Caption"),
        }),
        MakePart(PartKind::VerticalGroup, "Home Events", At({0, 1}, {20, -190}, {360, 600})).Spacing(4),
        MakePart(PartKind::VerticalGroup, "Away Events", At({1, 1}, {-20, -190}, {360, 600})).Spacing(4),
        LivePitch(),
        MakePart(PartKind::Image, "Live Commentary Box", At({0.5f, 0}, {0, 150}, {1100, 100})).Sprite("RoundedPanel").Children({
            MakePart(PartKind::Rect, "Live Commentator", At({0, 0.5f}, {10, 0}, {80, 100})),
            Label("Live Commentary", At({0, 0.5f}, {110, 0}, {970, 90})),
        }),
        MakePart(PartKind::HorizontalGroup, "Live Buttons", At({0.5f, 0}, {0, 20}, {1880, 110})).Spacing(16).Children({
            Gold("Live Changes", "MakeChanges", At({0.5f, 0.5f}, {0, 0}, {340, 110})),
            Small("Live Speed", "GameSpeedNormal", At({0.5f, 0.5f}, {0, 0}, {300, 110})),
            MakePart(PartKind::Dropdown, "Live Speed Dropdown", At({0.5f, 0.5f}, {0, 0}, {300, 110})).Style("Field"),
            Small("Live Highlights", "Highlightson", At({0.5f, 0.5f}, {0, 0}, {300, 110})),
            Small("Live Stats Button", "LiveStats", At({0.5f, 0.5f}, {0, 0}, {260, 110})),
            Gold("Live Skip", "LiveSkip", At({0.5f, 0.5f}, {0, 0}, {340, 110})),
        }),
        MakePart(PartKind::Rect, "Live Templates", At({0, 0}, {0, 0}, {360, 140})).Children({
            RowTemplate("Home Event Row", false),
            RowTemplate("Away Event Row", false),
            RowTemplate("Home Sub Row", true),
            RowTemplate("Away Sub Row", true),
        }),
        // Over every panel, shown only while a replay plays.
        MakePart(PartKind::Rect, "Highlight View", Fill()).Children({
            MakePart(PartKind::Image, "Offside Flag", At({1, 1}, {-24, -24}, {96, 128})),
        }),
    });
    // Parts not listed here keep the placement given above. The events move from beside the pitch
    // to below it: the pitch starts 260 down and is 600 high, so it ends at 860, and the event
    // columns begin at 880.
    layout.portrait = {
        {"Live Header", At({0.5f, 1}, {0, -20}, {1040, 220})},
        {"Live Home Name", At({0, 1}, {130, -20}, {380, 70})},
        {"Live Away Name", At({1, 1}, {-130, -20}, {380, 70})},
        {"Live Home Score", At({0.5f, 0.5f}, {-100, 0}, {90, 90})},
        {"Live Away Score", At({0.5f, 0.5f}, {100, 0}, {90, 90})},
        {"Live Comp Badge", At({0.5f, 0}, {-480, 50}, {40, 40})},
        {"Live Competition", At({0.5f, 0}, {0, 50}, {900, 40})},
        {"Live Venue", At({0.5f, 0}, {0, 6}, {900, 40})},
        {"Live Pitch", At({0.5f, 1}, {0, -260}, {1040, 600})},
        {"Home Events", At({0, 1}, {20, -880}, {510, 440})},
        {"Away Events", At({1, 1}, {-20, -880}, {510, 440})},
        {"Live Commentary Box", At({0.5f, 0}, {0, 300}, {1040, 100})},
        {"Live Commentary", At({0, 0.5f}, {110, 0}, {910, 90})},
        {"Live Buttons", At({0.5f, 0}, {0, 20}, {1040, 260})},
    };
    // The five buttons that MakeLivePanel binds. The speed dropdown isn't among them, as it has no
    // press of its own to bind.
    layout.handlers = {"Live Changes", "Live Speed", "Live Highlights", "Live Stats Button", "Live Skip"};
    return layout;
}

ui::Part ChangeCard(int index)
{
    // The index in the name is the marker's index, the number handed to PlayerPressed. The words
    // are a blank placeholder rather than a term, because a card shows no fixed text.
    return MakePart(PartKind::Button, "Change Card " + std::to_string(index), At({0.5f, 0.5f}, {0, 0}, {180, 70})).Fixed(" ").Style("ButtonSmall");
}

ui::ScreenLayout MakeChanges()
{
    std::vector<ui::Part> pitch;
    std::vector<ui::Part> bench;
    // Markers below PitchSlots go to the pitch column and the rest, up to MarkerCount, to the
    // bench. The numbering runs on across both, so a bench card is never numbered from 0 again.
    for (int i = 0; i < MatchChangeModel::PitchSlots; ++i) pitch.push_back(ChangeCard(i));
    for (int i = MatchChangeModel::PitchSlots; i < MatchChangeModel::MarkerCount; ++i) bench.push_back(ChangeCard(i));
    ui::ScreenLayout layout;
    layout.name = "Match Changes Panel";
    layout.root = MakePart(PartKind::Image, "Match Changes Panel", Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Changes Pitch", At({0, 1}, {20, -20}, {800, 1040})).Style("Pitch").Children({
            MakePart(PartKind::VerticalGroup, "Changes Eleven", Fill(40)).Spacing(12).Children(pitch),
        }),
        MakePart(PartKind::VerticalGroup, "Changes Bench", At({0, 1}, {840, -20}, {220, 800})).Spacing(10).Children(bench),
        MakePart(PartKind::Rect, "Changes Side", At({1, 1}, {-20, -20}, {760, 1040})).Children({
            Label("Changes Remaining", At({0, 1}, {0, 0}, {760, 50}), "Caption"),
            Label("Changes Thoughts", At({0, 1}, {0, -60}, {760, 120}), "Caption"),
            MakePart(PartKind::Button, "Changes Formation Previous", At({0, 1}, {0, -200}, {70, 56})).Fixed("<").Style("ButtonBlue"),
            MakePart(PartKind::Dropdown, "Changes Formation Dropdown", At({0, 1}, {80, -200}, {300, 56})).Style("Field"),
            MakePart(PartKind::Button, "Changes Formation Next", At({0, 1}, {390, -200}, {70, 56})).Fixed(">").Style("ButtonBlue"),
            Label("Changes Formation Name", At({0, 1}, {0, -262}, {760, 40}), "Caption"),
            MakePart(PartKind::Dropdown, "Changes Mentality", At({0, 1}, {0, -310}, {460, 56})).Style("Field"),
            MakePart(PartKind::Dropdown, "Changes Tactic", At({0, 1}, {0, -376}, {460, 56})).Style("Field"),
            MakePart(PartKind::Rect, "Changes Style Holder", At({0, 1}, {0, -442}, {460, 56})).Children({
                MakePart(PartKind::Dropdown, "Changes Style", Fill()).Style("Field"),
            }),
            Small("Changes Reset", "AutoPick", At({0, 0}, {0, 140}, {360, 90})),
            Small("Changes Cancel", "Cancel", At({1, 0}, {0, 140}, {360, 90})),
            Gold("Changes Confirm", "MatchDayConfirm", At({0.5f, 0}, {0, 0}, {760, 110})),
        }),
    });
    // The bench moves to the right edge beside the pitch, and the side column with the controls
    // goes to the bottom of the screen.
    layout.portrait = {
        {"Changes Pitch", At({0, 1}, {20, -20}, {760, 1100})},
        {"Changes Bench", At({1, 1}, {-20, -20}, {260, 800})},
        {"Changes Side", At({0.5f, 0}, {0, 20}, {1040, 700})},
    };
    layout.handlers = {"Changes Formation Previous", "Changes Formation Next", "Changes Reset", "Changes Cancel", "Changes Confirm"};
    // Every card can be pressed, so each needs its handler name; MakeChangesPanel binds the same
    // range.
    for (int i = 0; i < MatchChangeModel::MarkerCount; ++i) layout.handlers.push_back("Change Card " + std::to_string(i));
    return layout;
}

// Inside the parent, `left`, `top`, `right` and `bottom` in from its sides.
ui::Placement Inset(float left, float top, float right, float bottom)
{
    // The anchors span the whole parent, so the size is what is taken off it and the position is
    // how far the centre shifts. Inset(104, 48, 16, 8) gives a shift of (44, -20) and a size of
    // (-120, -56). In a card of 680 by 120 that leaves 560 by 64, running from 104 to 664 across
    // and from 8 to 72 up.
    return ui::Placement{{0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) / 2, (bottom - top) / 2}, {-(left + right), -(top + bottom)}};
}

// A face is taller than wide and its clothes hang below its box: one this narrow, raised, stays
// inside the smallest card.
constexpr float kCardFace = 64.0f;
// Lifts the face above the card's middle, which leaves room below it for the clothes.
constexpr float kCardFaceRaise = 14.0f;

// A message card of the break or result screen: a face, the sender and a line of two rows, dark
// on the light card; the texts stretch with the card.
ui::Part MessageCard(const std::string& name, ui::Placement place)
{
    // The text starts at 104: 20 before the face, 64 of face and 20 after it. The sender's row
    // takes 8 to 44 from the top, and the line starts at 48, just clear of it.
    const float textLeft = kCardFace + 40;
    return MakePart(PartKind::Image, name, place).Sprite("RoundedPanel").Style("Paper").Children({
        MakePart(PartKind::Rect, name + " Face", At({0, 0.5f}, {20, kCardFaceRaise}, {kCardFace, kCardFace})),
        Label(name + " From", ui::Placement{{0, 1}, {1, 1}, {0.5f, 1}, {(textLeft - 16) / 2, -8}, {-(textLeft + 16), 36}}, "Line"),
        Label(name + " Line", Inset(textLeft, 48, 16, 8), "Line"),
    });
}

// A post card of the result screen: a message card whose sender row starts with the handle, the
// display name pushed right of it, and a row of counters under the line.
ui::Part PostCard(const std::string& name, ui::Placement place)
{
    const float textLeft = kCardFace + 40;
    // The handle and the display name are both given this row. It stretches with the card like the
    // message card's sender row, from 104 on the left to 16 short of the right edge.
    const ui::Placement fromRow{{0, 1}, {1, 1}, {0.5f, 1}, {(textLeft - 16) / 2, -8}, {-(textLeft + 16), 36}};
    std::vector<ui::Part> parts{
        MakePart(PartKind::Rect, name + " Face", At({0, 0.5f}, {20, kCardFaceRaise}, {kCardFace, kCardFace})),
        Label(name + " Handle", fromRow, "Handle"),
        Label(name + " From", fromRow, "Line"),
        Label(name + " Line", Inset(textLeft, 40, 12, 30), "Line"),
    };
    // Each pair holds the ending of the part's name, which BindPost looks up, and the term of its
    // caption.
    const std::pair<const char*, const char*> counters[] = {{" Comments", "PostComments"}, {" Reposts", "PostReposts"}, {" Likes", "PostLikes"}};
    // Each counter its number against its caption, in a third of the row under the line.
    constexpr float kCounterWidth = 114, kNumberWidth = 30, kCaptionLeft = 33, kRowY = 17, kRowHeight = 26;
    for (size_t k = 0; k < 3; ++k) {
        // Where counter k begins: 104, 218 and 332 for the three. The number takes the first 30
        // units, and the caption starts 33 in and gets the remaining 81.
        const float x = textLeft + kCounterWidth * static_cast<float>(k);
        parts.push_back(Label(name + counters[k].first, At({0, 0}, {x + kNumberWidth / 2, kRowY}, {kNumberWidth, kRowHeight}), "CounterNumber"));
        const float captionWidth = kCounterWidth - kCaptionLeft;
        parts.push_back(Label(name + counters[k].first + " Caption", At({0, 0}, {x + kCaptionLeft + captionWidth / 2, kRowY}, {captionWidth, kRowHeight}),
                              "Counter")
                            .Term(counters[k].second));
    }
    return MakePart(PartKind::Image, name, place).Sprite("RoundedPanel").Style("Paper").Children(parts);
}

// Card k (0 to 2) of a column of three, from the top of the column.
ui::Placement StackedCard(int k, float width, float height)
{
    // Each card starts its own height plus 12 below the one before: at height 120 the offsets are
    // 0, -132 and -264. Three such cards need 384, the height the callers give the half-time
    // column.
    return At({0.5f, 1}, {0, -static_cast<float>(k) * (height + 12)}, {width, height});
}

// Three cards named `name` 1 to 3, each made by `make` and placed by `card`.
ui::Part MessageCards(const std::string& name, ui::Placement place, const std::function<ui::Placement(int)>& card,
                      ui::Part (*make)(const std::string&, ui::Placement) = MessageCard)
{
    // The column's name is also the stem of its cards' names, which count from 1 although k counts
    // from 0: "FT Posts" holds "FT Posts 1" to "FT Posts 3".
    std::vector<ui::Part> cards;
    for (int k = 0; k < 3; ++k) cards.push_back(make(name + " " + std::to_string(k + 1), card(k)));
    return MakePart(PartKind::Rect, name, place).Children(cards);
}

// Name endings of the match's lines, top to bottom. Facts and PortraitFacts both run over five of
// them, so a new line needs both loops extended and a lookup in BindFacts.
const char* const kFactLines[] = {" Competition", " Round", " Venue", " Attendance", " Date"};

// The facts block of the break and result screens, its parts named `p`: badges, scores and names
// across the top, then the match's lines, each placed by `line`.
std::vector<ui::Part> Facts(const std::string& p, const std::function<ui::Placement(int)>& line)
{
    // The sides stand at a quarter and three quarters of the card's width, with the scores between
    // them near the middle. These placements are for landscape; PortraitFacts replaces every one
    // of them.
    std::vector<ui::Part> parts = {
        MakePart(PartKind::Image, p + " Home Badge", At({0.25f, 1}, {0, -40}, {140, 140})),
        MakePart(PartKind::Image, p + " Away Badge", At({0.75f, 1}, {0, -40}, {140, 140})),
        Label(p + " Home Name", At({0.25f, 1}, {0, -190}, {480, 70}), "Title"),
        Label(p + " Away Name", At({0.75f, 1}, {0, -190}, {480, 70}), "Title"),
        Label(p + " Home Score", At({0.42f, 1}, {0, -60}, {120, 100}), "Title"),
        Label(p + " Away Score", At({0.58f, 1}, {0, -60}, {120, 100}), "Title"),
    };
    for (int k = 0; k < 5; ++k) parts.push_back(Label(p + kFactLines[k], line(k), "Caption"));
    return parts;
}

// Portrait is too narrow for the names side by side: a scoreboard, each side's badge, name and
// score on a row of its own, the match's lines under it.
std::vector<ui::PartOverride> PortraitFacts(const std::string& p)
{
    // The away row repeats the home row 140 units lower: badge -30 and -170, name -55 and -195,
    // score -40 and -180. Names start at 190, which is the badge's 40 and 120 plus a gap of 30.
    std::vector<ui::PartOverride> moved = {
        {p + " Home Badge", At({0, 1}, {40, -30}, {120, 120})},
        {p + " Home Name", At({0, 1}, {190, -55}, {660, 70})},
        {p + " Home Score", At({1, 1}, {-40, -40}, {120, 100})},
        {p + " Away Badge", At({0, 1}, {40, -170}, {120, 120})},
        {p + " Away Name", At({0, 1}, {190, -195}, {660, 70})},
        {p + " Away Score", At({1, 1}, {-40, -180}, {120, 100})},
    };
    // Five lines of 44 starting at 320 end at 540. Both screens put their next part at 560 in
    // portrait, so another line would run into it.
    for (int k = 0; k < 5; ++k) moved.push_back({p + kFactLines[k], At({0.5f, 1}, {0, -320 - 44.0f * k}, {960, 44})});
    return moved;
}

ui::Placement FactLineCentred(int k) { return At({0.5f, 1}, {0, -260 - 44.0f * k}, {1000, 44}); }

// Describes the break's screen. The parts all sit on one card, and the card itself has a different
// size in each orientation, so offsets must be checked against 1040 of height in landscape and
// 1800 in portrait.
ui::ScreenLayout MakeHalfTime()
{
    // Landscape: the match's lines and the staff's words on the left, the figures on the right.
    std::vector<ui::Part> card = Facts("HT", [](int k) { return At({0, 1}, {40, -270 - 42.0f * k}, {680, 42}); });
    // Three cards of 120 with their gaps fill the 384 of the column. It starts 490 down, after the
    // match's lines end at 480, and ends at 874, above the button whose top is at 900.
    const auto talkCard = [](int k) { return StackedCard(k, 680, 120); };
    card.push_back(MessageCards("HT Team Talk", At({0, 1}, {40, -490}, {680, 384}), talkCard));
    card.push_back(StatsBlock("HT Stats", At({1, 1}, {-40, -270}, {680, 560})));
    card.push_back(Gold("Half Time Resume", "HalfTimeResume", At({0.5f, 0}, {0, 30}, {520, 110})));
    ui::ScreenLayout layout;
    layout.name = "Half Time Panel";
    layout.root = MakePart(PartKind::Image, "Half Time Panel", Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "HT Card", At({0.5f, 0.5f}, {0, 0}, {1500, 1040})).Sprite("RoundedPanel").Style("TitleBar").Children(card),
    });
    layout.portrait = PortraitFacts("HT");
    layout.portrait.push_back({"HT Card", At({0.5f, 0.5f}, {0, 0}, {1040, 1800})});
    layout.portrait.push_back({"HT Team Talk", At({0.5f, 1}, {0, -560}, {960, 384})});
    // Moving the column doesn't resize its cards, since their width is a fixed number. Each one is
    // therefore widened from 680 to 960 by an override of its own.
    for (int k = 0; k < 3; ++k) layout.portrait.push_back({"HT Team Talk " + std::to_string(k + 1), StackedCard(k, 960, 120)});
    // The team talk ends at 944 in portrait (560 and 384), so the figures begin at 960, below it
    // instead of beside it.
    layout.portrait.push_back({"HT Stats", At({0.5f, 1}, {0, -960}, {960, 560})});
    layout.handlers = {"Half Time Resume"};
    return layout;
}

// Describes the result screen: the facts, the title, three posts and three buttons. The lower
// parts hang from the card's bottom edge in landscape, while in portrait the title and the posts
// are measured from its top.
ui::ScreenLayout MakeEndMatch()
{
    std::vector<ui::Part> card = Facts("FT", FactLineCentred);
    card.push_back(Label("FT Title", At({0.5f, 0}, {0, 310}, {1000, 70}), "Title").Term("FullTime"));
    // Centres at -490, 0 and 490. With cards 460 wide that leaves gaps of 30 and fills exactly the
    // 1440 of the posts' row.
    const auto postAcross = [](int k) { return At({0.5f, 0.5f}, {490.0f * static_cast<float>(k - 1), 0}, {460, 140}); };
    card.push_back(MessageCards("FT Posts", At({0.5f, 0}, {0, 160}, {1440, 140}), postAcross, PostCard));
    card.push_back(Gold("End Match Players", "MatchPlayers", At({0.5f, 0}, {-340, 30}, {300, 110})));
    card.push_back(Gold("End Match Summary", "MatchSummary", At({0.5f, 0}, {0, 30}, {300, 110})));
    card.push_back(Gold("End Match Continue", "Continue", At({0.5f, 0}, {340, 30}, {300, 110})));
    ui::ScreenLayout layout;
    layout.name = "End Match Panel";
    layout.root = MakePart(PartKind::Image, "End Match Panel", Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "FT Card", At({0.5f, 0.5f}, {0, 0}, {1500, 900})).Sprite("RoundedPanel").Style("TitleBar").Children(card),
    });
    // Portrait: the three posts one under the other.
    layout.portrait = PortraitFacts("FT");
    layout.portrait.push_back({"FT Card", At({0.5f, 0.5f}, {0, 0}, {1040, 1500})});
    layout.portrait.push_back({"FT Title", At({0.5f, 1}, {0, -560}, {960, 70})});
    layout.portrait.push_back({"FT Posts", At({0.5f, 1}, {0, -650}, {960, 480})});
    // Portrait cards are 150 high rather than 140; three of them with two gaps of 12 take 474 of
    // the 480 given to the posts.
    for (int k = 0; k < 3; ++k) layout.portrait.push_back({"FT Posts " + std::to_string(k + 1), StackedCard(k, 960, 150)});
    layout.handlers = {"End Match Continue", "End Match Players", "End Match Summary"};
    return layout;
}

// Ties a button to an action with the click sound in front of it. The sound component is added to
// the button's own object, so call this once for each button. The action is kept in the handler
// and runs long after this call, so it must not refer to the caller's locals.
void BindButton(const ui::BuiltLayout& built, const std::string& part, std::function<void()> action)
{
    auto* sound = built.Find(part)->AddComponent<CommonButtonFunctions>();
    built.Bind(part, [sound, action = std::move(action)] {
        sound->PlayButtonSound();
        action();
    });
}

// Hands a statistics panel the text parts of the block that StatsBlock made under the same prefix.
// It serves the live screen and the half-time screen.
void BindStats(const ui::BuiltLayout& built, const std::string& prefix, MatchDisplayPanel_Stats* stats)
{
    stats->_home.teamName = built.Get<host::Text>(prefix + " Home Name");
    stats->_away.teamName = built.Get<host::Text>(prefix + " Away Name");
    for (size_t i = 0; i < kStatRows.size(); ++i) {
        const std::string row = prefix + " Row " + std::to_string(i);
        // Writes the field this row stands for: row 0 sets teamShots on both sides, row 9 sets
        // corners.
        stats->_home.*(kStatRows[i].field) = built.Get<host::Text>(row + " Home");
        stats->_away.*(kStatRows[i].field) = built.Get<host::Text>(row + " Away");
    }
}

template <typename Card>
Card* BindCard(const ui::BuiltLayout& built, const std::string& name)
{
    // Works for any card type that has fromAvatar, fromName and tweet, which the half-time
    // messages and the result screen's posts share. The parts it looks for are those that
    // MessageCard and PostCard both make.
    auto* card = built.Find(name)->AddComponent<Card>();
    card->fromAvatar = Avatar::Create(built.Find(name + " Face"), kCardFace);
    // No face until a card is given one.
    card->fromAvatar->gameObject()->SetActive(false);
    card->fromName = built.Get<host::Text>(name + " From");
    card->tweet = built.Get<host::Text>(name + " Line");
    return card;
}

// Adds to the common card what a post alone has: its type, the handle and the three counters. Use
// it on parts made by PostCard; a MessageCard has no such parts.
SocialMedisTweets* BindPost(const ui::BuiltLayout& built, const std::string& name, SocialMedisTweets::TweetType type)
{
    auto* post = BindCard<SocialMedisTweets>(built, name);
    post->tweetType = type;
    post->fromAddress = built.Get<host::Text>(name + " Handle");
    post->numComments = built.Get<host::Text>(name + " Comments");
    post->numRetweets = built.Get<host::Text>(name + " Reposts");
    post->numLikes = built.Get<host::Text>(name + " Likes");
    return post;
}

// Collects the parts that Facts made under the same prefix. The result is returned by value, but
// its texts and badges are pointers into the built screen.
MatchFactTexts BindFacts(const ui::BuiltLayout& built, const std::string& p)
{
    MatchFactTexts facts;
    facts.homeTeamName = built.Get<host::Text>(p + " Home Name");
    facts.awayTeamName = built.Get<host::Text>(p + " Away Name");
    facts.homeTeamScore = built.Get<host::Text>(p + " Home Score");
    facts.awayTeamScore = built.Get<host::Text>(p + " Away Score");
    facts.competitionName = built.Get<host::Text>(p + " Competition");
    facts.roundName = built.Get<host::Text>(p + " Round");
    facts.venueName = built.Get<host::Text>(p + " Venue");
    facts.attendance = built.Get<host::Text>(p + " Attendance");
    facts.matchDate = built.Get<host::Text>(p + " Date");
    // The layout holds a plain image for the badge; the component that makes it a club's badge is
    // added here.
    facts.homeBadge = built.Find(p + " Home Badge")->AddComponent<ClubBadge>();
    facts.awayBadge = built.Find(p + " Away Badge")->AddComponent<ClubBadge>();
    return facts;
}

DisplayArrow* MakeArrow(const ui::BuiltLayout& built, const std::string& side)
{
    auto* arrow = built.Find(side + " Arrow")->AddComponent<DisplayArrow>();
    arrow->_eventText = built.Get<host::Text>(side + " Arrow Event");
    arrow->_teamText = built.Get<host::Text>(side + " Arrow Team");
    arrow->_color = built.Get<host::Image>(side + " Arrow");
    // White replaces the colour of the caption style on the arrow's two texts.
    for (const char* part : {" Arrow Event", " Arrow Team"}) built.Get<host::Text>(side + part)->SetColor(host::Color::White());
    arrow->gameObject()->SetActive(false);
    return arrow;
}

void BindChevrons(const ui::BuiltLayout& built, const std::string& side, std::array<host::Image*, 3>& chevrons, host::Image*& base)
{
    // The three numbered chevrons start hidden, while the base chevron is left showing.
    for (size_t i = 0; i < chevrons.size(); ++i) {
        chevrons[i] = built.Get<host::Image>(side + " Chevron " + std::to_string(i));
        chevrons[i]->gameObject()->SetActive(false);
    }
    base = built.Get<host::Image>(side + " Base Chevron");
}

// Puts together the pitch view from parts of the built live screen. The kick-off words, the arrows
// and both notices start hidden, so at first the pitch shows just its thirds and the base
// chevrons.
MatchDisplayPanel_Pitch* MakePitch(const ui::BuiltLayout& built)
{
    auto* pitch = built.Find("Live Pitch")->AddComponent<MatchDisplayPanel_Pitch>();
    // One canvas group on each side's container, so that a side's chevrons can be handled
    // together.
    pitch->_homeChevronContainer = built.Find("Home Chevrons")->AddComponent<host::CanvasGroup>();
    pitch->_awayChevronContainer = built.Find("Away Chevrons")->AddComponent<host::CanvasGroup>();
    BindChevrons(built, "Home", pitch->_homeChevrons, pitch->_homeBaseChevron);
    BindChevrons(built, "Away", pitch->_awayChevrons, pitch->_awayBaseChevron);
    pitch->_homeArrow = MakeArrow(built, "Home");
    pitch->_awayArrow = MakeArrow(built, "Away");
    pitch->_kickoffDisplay = built.Find("Live Kick Off");
    pitch->_kickoffDisplay->SetActive(false);
    pitch->_leftThird = built.Get<host::Text>("Left Third");
    pitch->_middleThird = built.Get<host::Text>("Middle Third");
    pitch->_rightThird = built.Get<host::Text>("Right Third");
    auto* card = built.Find("Card Notice")->AddComponent<PitchDisplay_Card>();
    card->_playerName = built.Get<host::Text>("Card Player");
    card->_cardType = built.Get<host::Text>("Card Type");
    card->_cardColor = built.Get<host::Image>("Card Colour");
    // Hidden once its texts and image are in place; the pitch keeps the pointer.
    card->gameObject()->SetActive(false);
    pitch->_cardDisplay = card;
    auto* sub = built.Find("Sub Notice")->AddComponent<PitchDisplay_Sub>();
    sub->_onText = built.Get<host::Text>("Sub On");
    sub->_offText = built.Get<host::Text>("Sub Off");
    sub->_temText = built.Get<host::Text>("Sub Team");
    sub->gameObject()->SetActive(false);
    pitch->_subDisplay = sub;
    return pitch;
}

// Takes the pitch because the commentary holds a pointer to it, so MakePitch has to run first.
CommentaryManager* MakeCommentary(const ui::BuiltLayout& built, MatchDisplayPanel_Pitch* pitch)
{
    auto* commentary = built.Find("Live Commentary Box")->AddComponent<CommentaryManager>();
    commentary->commentary = built.Get<host::Text>("Live Commentary");
    // The box is both the object that carries the manager and the image it uses as background.
    commentary->background = built.Get<host::Image>("Live Commentary Box");
    commentary->commentator = Avatar::Create(built.Find("Live Commentator"), 80.0f);
    commentary->pitchDisplay = pitch;
    return commentary;
}

void BindRows(const ui::BuiltLayout& built, ActiveMatch_Panel* live)
{
    // Serves both sides' event rows. The endings " Text" and " Icon" come from RowTemplate without
    // its sub flag, as " On" and " Off" below come from it with the flag.
    const auto eventRow = [&built](const std::string& name) {
        auto* row = built.Find(name)->AddComponent<MatchdayEvent_Entry>();
        row->m_eventText = built.Get<host::Text>(name + " Text");
        row->m_eventIcon = built.Get<host::Image>(name + " Icon");
        return row;
    };
    const auto subRow = [&built](const std::string& name) {
        auto* row = built.Find(name)->AddComponent<SubEvent_Entry>();
        row->m_playerOnText = built.Get<host::Text>(name + " On");
        row->m_playerOffText = built.Get<host::Text>(name + " Off");
        return row;
    };
    live->_homeEventTemplate = eventRow("Home Event Row");
    live->_awayEventTemplate = eventRow("Away Event Row");
    live->_homeSubTemplate = subRow("Home Sub Row");
    live->_awaySubTemplate = subRow("Away Sub Row");
    // Switching off the parent hides all four templates at once and leaves their own active flags
    // alone.
    built.Find("Live Templates")->SetActive(false);
    live->_homeEventsContainer = host::RectTransform::Of(built.Find("Home Events"));
    live->_awayEventsContainer = host::RectTransform::Of(built.Find("Away Events"));
    for (const char* events : {"Home Events", "Away Events"}) {
        auto* group = built.Find(events)->GetComponent<host::VerticalLayoutGroup>();
        if (!group) continue;
        // Each row keeps its own height, one under the other.
        group->childControlWidth = true;
        // An event row is 40 high and a substitution row 64. If the group set the heights, the two
        // kinds would lose that difference.
        group->childControlHeight = false;
        group->childForceExpandHeight = false;
    }
    const host::Color yellow = host::Color::FromBytes(0xF2, 0xD0, 0x1E);
    const host::Color red = host::Color::FromBytes(0xD0, 0x1E, 0x1E);
    // The icons are found by index, so their slots matter. Slots 0, 1, 4 and 5 are filled here; 2
    // and 3 are left as the panel has them.
    live->_eventIcons[0] = host::ProceduralArt::IconSprite(host::ProceduralArt::Icon::Ball);
    live->_eventIcons[1] = host::ProceduralArt::Badge(yellow, red);
    live->_eventIcons[4] = host::ProceduralArt::Badge(yellow, yellow);
    live->_eventIcons[5] = host::ProceduralArt::Badge(red, red);
}

// Wires the shootout board to the images made by Kicks; both count from 0 to
// PenaltyDisplay::Kicks.
void BindShootout(const ui::BuiltLayout& built, ActiveMatch_Panel* live)
{
    auto* board = built.Find("Live Shootout")->AddComponent<PenaltyDisplay>();
    for (int i = 0; i < PenaltyDisplay::Kicks; ++i) {
        board->_homeResults[static_cast<size_t>(i)] = built.Get<host::Image>("Home Kick " + std::to_string(i));
        board->_awayResults[static_cast<size_t>(i)] = built.Get<host::Image>("Away Kick " + std::to_string(i));
    }
    board->_goalSprite = host::ProceduralArt::Badge(host::Color::FromBytes(0x1E, 0xA0, 0x3C), host::Color::White());
    board->_missSprite = host::ProceduralArt::Badge(host::Color::FromBytes(0xD0, 0x1E, 0x1E), host::Color::White());
    // The images are switched off one by one, apart from the board, so that showing the board
    // doesn't show a mark for a kick not yet taken.
    for (host::Image* kick : board->_homeResults) kick->SetEnabled(false);
    for (host::Image* kick : board->_awayResults) kick->SetEnabled(false);
    board->gameObject()->SetActive(false);
    live->_shootoutDisplay = board;
}

void AddSounds(host::GameObject* owner, ActiveMatch_Panel* live)
{
    // Each sound has a source of its own, so one can play while another still does. The index
    // chooses both the synthesised clip and the slot in _sounds, and must mean the same sound in
    // both.
    for (int i = 0; i < ActiveMatch_Panel::SoundCount; ++i) {
        auto* source = owner->AddComponent<host::AudioSource>();
        source->clip = std::make_shared<host::AudioClip>("Match Sound " + std::to_string(i), MatchSounds::Synthesise(i));
        live->_sounds[static_cast<size_t>(i)] = source;
    }
    // The ambience gets a further source on the same object. The owner thus carries many sources,
    // which are told apart by the pointers kept here, not by looking up the component.
    auto* sfx = owner->AddComponent<MatchSFX>();
    sfx->ambience = owner->AddComponent<host::AudioSource>();
    sfx->ambience->clip = std::make_shared<host::AudioClip>("Match Ambience", MatchSounds::Ambience());
    // Without looping the ambience would stop at the end of its clip.
    sfx->ambience->loop = true;
}

// Prepares the replay view: a camera on the view's object and the offside flag, both handed to the
// viewer. The flag and the view are hidden separately, so showing the view doesn't bring up the
// flag.
void BindHighlightView(const ui::BuiltLayout& built, HighlightViewer* viewer)
{
    host::GameObject* view = built.Find("Highlight View");
    auto* camera = view->AddComponent<host::OrthoCamera>();
    // The mask has one bit for each layer, so the layer's number is turned into its bit: layer 8
    // would give 256. The camera then draws that layer and no other.
    camera->cullingMask = 1u << ZBLData::iZBLVisualLayer;
    camera->clearColor = {0, 0.6f, 0, 1};
    camera->position = {0, 0, -10};
    // An orthographic size is half of what the camera sees, hence the short side divided by two.
    camera->orthographicSize = ZBLVisual::ViewShortSide / 2.0f;
    viewer->hlCam = camera;
    auto* flag = built.Get<host::Image>("Offside Flag");
    flag->SetSprite(HighlightViewer::OffsideFlagSprite());
    flag->gameObject()->SetActive(false);
    viewer->_offsideFlag = flag->gameObject();
    view->SetActive(false);
}

// Builds the live screen and fills in its panel. Parts are looked up while the built layout is at
// hand; afterwards the panel works with the pointers stored here.
ActiveMatch_Panel* MakeLivePanel(host::GameObject* root, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(LiveMatchScreens::LiveLayout(), root, landscape);
    auto* live = built.root()->AddComponent<ActiveMatch_Panel>();
    live->_compBadge = built.Find("Live Comp Badge")->AddComponent<CompetitionBadge>();
    live->_homeTeamBadge = built.Find("Live Home Badge")->AddComponent<ClubBadge>();
    live->_awayTeamBadge = built.Find("Live Away Badge")->AddComponent<ClubBadge>();
    live->_homeTeamName = built.Get<host::Text>("Live Home Name");
    live->_awayTeamName = built.Get<host::Text>("Live Away Name");
    live->_homeScoreText = built.Get<host::Text>("Live Home Score");
    live->_awayScoreText = built.Get<host::Text>("Live Away Score");
    // Both scores read 0 before the panel first sets them.
    for (host::Text* score : {live->_homeScoreText, live->_awayScoreText}) score->SetText("0");
    live->_compText = built.Get<host::Text>("Live Competition");
    live->_stadAddText = built.Get<host::Text>("Live Venue");
    live->_matchTimeDisplay = built.Get<host::Text>("Live Clock");
    // A button's words are a child of the button with no name given in the layout, so they are
    // reached through the button.
    live->_actionButton2Text = built.Find("Live Skip")->GetComponentInChildren<host::Text>();
    live->_speedText = built.Find("Live Speed")->GetComponentInChildren<host::Text>();
    live->_highlightsText = built.Find("Live Highlights")->GetComponentInChildren<host::Text>();
    live->_speedDropdown = built.Get<host::Dropdown>("Live Speed Dropdown");
    // The order fixes each speed's index: slow 0, normal 1, fast 2, ultra 3. The words are fetched
    // once, when the panel is made.
    live->_speedDropdown->AddOptions({host::Localisation::Get("GameSpeedSlow"), host::Localisation::Get("GameSpeedNormal"),
                                      host::Localisation::Get("GameSpeedFast"), host::Localisation::Get("GameSpeedUltra")});
    live->_gameOverviewBtn = built.Get<host::Button>("Live Stats Button");
    live->_gameSpeedBtn = built.Get<host::Button>("Live Speed");
    live->_highlightsBtn = built.Get<host::Button>("Live Highlights");
    // The viewer sits on the screen's root, not on the highlight view, because the view is
    // switched off whenever no replay is showing.
    live->hlViewer = built.root()->AddComponent<HighlightViewer>();
    live->hlViewer->KeepArt();
    BindHighlightView(built, live->hlViewer);
    BindRows(built, live);
    BindShootout(built, live);

    auto* stats = built.Find("Live Stats")->AddComponent<MatchDisplayPanel_Stats>();
    BindStats(built, "Live Stats", stats);
    // The statistics and the players' view both lie over the pitch, so they start hidden and leave
    // the pitch in sight.
    stats->gameObject()->SetActive(false);
    MatchDisplayPanel_Pitch* pitch = MakePitch(built);
    auto* players = built.Find("Live Players")->AddComponent<MatchDisplayPanel_Player>();
    players->_pitchDisplay = built.Find("Live Players Field")->GetComponent<host::RectTransform>();
    players->gameObject()->SetActive(false);
    live->_playersPanel = players;
    // Slot 0 is the one the statistics button shows and hides.
    live->_displayPanels = {stats, pitch, MakeCommentary(built, pitch), players};
    AddSounds(built.root(), live);

    // The handlers capture the panel's pointer by value. The panel is on the root above these
    // buttons, so it belongs to the same tree as they do.
    BindButton(built, "Live Changes", [live] { live->MakeChanges_Pressed(); });
    BindButton(built, "Live Speed", [live] { live->SpeedToggle_Pressed(); });
    BindButton(built, "Live Highlights", [live] { live->ToggleHighlights(); });
    BindButton(built, "Live Stats Button", [live] { live->ToggleStatsPanel(); });
    BindButton(built, "Live Skip", [live] { live->Skip_Pressed(); });
    return live;
}

// Builds the changes screen. Its link back to the live panel, _matchPanel, isn't set here but at
// the end of Create.
MatchChangesPanel* MakeChangesPanel(host::GameObject* root, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(LiveMatchScreens::ChangesLayout(), root, landscape);
    auto* changes = built.root()->AddComponent<MatchChangesPanel>();
    for (int i = 0; i < MatchChangeModel::MarkerCount; ++i) {
        const std::string card = "Change Card " + std::to_string(i);
        changes->_markerTexts[static_cast<size_t>(i)] = built.Find(card)->GetComponentInChildren<host::Text>();
        changes->_markerImages[static_cast<size_t>(i)] = built.Get<host::Image>(card);
        // The marker's index is captured by value, so each card keeps its own number instead of
        // the loop's last. Cards are bound directly, without the click sound that BindButton adds.
        built.Bind(card, [changes, i] { changes->PlayerPressed(i); });
    }
    changes->_formationText = built.Get<host::Text>("Changes Formation Name");
    changes->_formationDropdown = built.Get<host::Dropdown>("Changes Formation Dropdown");
    changes->_mentalityDropdown = built.Get<host::Dropdown>("Changes Mentality");
    changes->_tacticDropdown = built.Get<host::Dropdown>("Changes Tactic");
    changes->_playstyle = built.Get<host::Dropdown>("Changes Style");
    changes->_playstyleHolder = built.Find("Changes Style Holder");
    changes->_remainingChangesText = built.Get<host::Text>("Changes Remaining");
    changes->_managersThoughts = built.Get<host::Text>("Changes Thoughts");
    // The chosen index is ignored by the handler; it just tells the panel to place the eleven
    // again.
    changes->_formationDropdown->onValueChanged.Subscribe([changes](int) { changes->RepositionActiveEleven(); });
    BindButton(built, "Changes Formation Previous", [changes] { changes->PreviousFormation(); });
    BindButton(built, "Changes Formation Next", [changes] { changes->NextFormation(); });
    BindButton(built, "Changes Reset", [changes] { changes->ActionButton1_Pressed(); });
    BindButton(built, "Changes Cancel", [changes] { changes->Cancel(); });
    BindButton(built, "Changes Confirm", [changes] { changes->Confirm(); });
    return changes;
}

// Builds the break's screen and also gives the live panel its second statistics block, so the live
// panel must exist already.
HalfTimePanel* MakeHalfTimePanel(host::GameObject* root, bool landscape, ActiveMatch_Panel* live)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(LiveMatchScreens::HalfTimeLayout(), root, landscape);
    auto* halfTime = built.root()->AddComponent<HalfTimePanel>();
    halfTime->facts = BindFacts(built, "HT");
    halfTime->teamTalkPanel = built.Find("HT Team Talk");
    // The manager's card keeps the message type it is created with; the other two are told theirs.
    halfTime->managerMsg = BindCard<HalfTimeMsg>(built, "HT Team Talk 1");
    halfTime->assistantManagerMsg = BindCard<HalfTimeMsg>(built, "HT Team Talk 2");
    halfTime->assistantManagerMsg->msgType = HalfTimeMsg::MsgType::assistant;
    halfTime->sportsScientistMsg = BindCard<HalfTimeMsg>(built, "HT Team Talk 3");
    halfTime->sportsScientistMsg->msgType = HalfTimeMsg::MsgType::sportsScientist;
    auto* stats = built.Find("HT Stats")->AddComponent<MatchDisplayPanel_Stats>();
    BindStats(built, "HT Stats", stats);
    // The block stands on the half-time screen, but the live panel holds the pointer to it.
    live->_htStats = stats;
    BindButton(built, "Half Time Resume", [halfTime] { halfTime->OnResume(); });
    return halfTime;
}

// Builds the result screen. Its buttons open the records and summary screens, so panels must
// already hold records, summary and live when this is called.
EndMatchPanel* MakeEndMatchPanel(host::GameObject* root, bool landscape, const LiveMatchScreens::Panels& panels)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(LiveMatchScreens::EndMatchLayout(), root, landscape);
    auto* end = built.root()->AddComponent<EndMatchPanel>();
    end->facts = BindFacts(built, "FT");
    end->pressTweet = BindPost(built, "FT Posts 1", SocialMedisTweets::TweetType::press);
    end->fanTweet = BindPost(built, "FT Posts 2", SocialMedisTweets::TweetType::fans);
    end->playerTweet = BindPost(built, "FT Posts 3", SocialMedisTweets::TweetType::player);
    BindButton(built, "End Match Continue", [end] { end->Continue(); });
    // Captures the pointer itself, not panels: that is a reference to a local of Create, which is
    // gone by the time the button is pressed.
    BindButton(built, "End Match Players", [records = panels.records] { records->BringIn(); });
    // The figures come from the engine, which lives on with the live screen until the scene goes.
    BindButton(built, "End Match Summary", [summary = panels.summary, live = panels.live] {
        // The engine is asked for at the press, not when the screen is built, and is set before
        // BringIn so that the summary has it when it opens.
        summary->engine = live->GetEngine();
        summary->BringIn();
    });
    return end;
}

} // namespace

const ui::ScreenLayout& LiveMatchScreens::LiveLayout()
{
    // Made on the first call and kept, so Register and MakeLivePanel work from the same layout
    // object. The three functions below do likewise for their screens.
    static const ui::ScreenLayout layout = MakeLive();
    return layout;
}

const ui::ScreenLayout& LiveMatchScreens::ChangesLayout()
{
    static const ui::ScreenLayout layout = MakeChanges();
    return layout;
}

const ui::ScreenLayout& LiveMatchScreens::HalfTimeLayout()
{
    static const ui::ScreenLayout layout = MakeHalfTime();
    return layout;
}

const ui::ScreenLayout& LiveMatchScreens::EndMatchLayout()
{
    static const ui::ScreenLayout layout = MakeEndMatch();
    return layout;
}

void LiveMatchScreens::Register()
{
    for (const ui::ScreenLayout* layout : {&LiveLayout(), &ChangesLayout(), &HalfTimeLayout(), &EndMatchLayout()})
        ui::DeclaredScreens::Register(*layout);
    // These three screens have layouts of their own and register them themselves.
    ForceTacticsPopUp::Register();
    PlayerRecordsScreen::Register();
    MatchSummaryScreen::Register();
}

// Builds every panel under one root and links them. The order matters: half-time needs the live
// panel, and the result screen copies the live, records and summary pointers as they stand when it
// is made, so a panel created after it would be captured unset.
LiveMatchScreens::Panels LiveMatchScreens::Create(host::GameObject* root, bool landscape)
{
    Panels panels;
    panels.live = MakeLivePanel(root, landscape);
    panels.changes = MakeChangesPanel(root, landscape);
    panels.halfTime = MakeHalfTimePanel(root, landscape, panels.live);
    panels.records = PlayerRecordsScreen::Create(root, landscape);
    panels.summary = MatchSummaryScreen::Create(root, landscape);
    // Passes the set while endMatch in it is still empty; the function reads just the three
    // members filled above.
    panels.endMatch = MakeEndMatchPanel(root, landscape, panels);
    // The links that couldn't be made during building, since the live panel comes first. The live
    // and changes panels point at each other, so both directions are set here.
    panels.live->_changesPanel = panels.changes;
    panels.live->_halfTimePanel = panels.halfTime;
    panels.live->endMatchPanel = panels.endMatch;
    panels.changes->_matchPanel = panels.live;
    return panels;
}
