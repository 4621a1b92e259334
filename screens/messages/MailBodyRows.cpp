/*
 * Builds the rows that a mail's lists show and fills them with a player's or a staff member's
 * details. Both kinds start from one layout, cached per orientation, and a component added to the
 * row's root is wired to its parts by name and answers the tap. A player's row is made blank and
 * filled by SetPlayer, which can be called again to reuse the row; a staff row is filled as it is
 * made. RowText reads the texts back by the same part names, so renaming a part means changing the
 * layout, the wiring and the reader together.
 */
#include "screens/messages/MailBodyRows.h"

#include "screens/career/StaffBtn.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/RatingColour.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/hub/FitTexts.h"

#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "services/Avatar.h"

namespace {

using ui::Between;
using ui::MakePart;
using ui::PartKind;

constexpr const char* kRow = "Mail List Row";

// The clothes hang about a third of the head's height under it: head and clothes fill the row.
constexpr float kClothesUnderHead = 0.32f;
// Head and clothes together make 1.32 head heights, with 6 units of the row left free: a landscape
// row of 60 gives 54 / 1.32, about 40.9, and a portrait row of 66 gives about 45.5.
float HeadHeight(bool landscape) { return (MailBodyRows::RowHeight(landscape) - 6) / (1 + kClothesUnderHead); }
// The face keeps a width of 110 to a height of 147, so the landscape head of 40.9 comes out about
// 30.6 wide.
float FaceWidth(bool landscape) { return HeadHeight(landscape) * 110.0f / 147.0f; }

ui::ScreenLayout MakeRowLayout(bool landscape)
{
    const float height = MailBodyRows::RowHeight(landscape);
    ui::ScreenLayout layout;
    layout.name = kRow;
    layout.root = MakePart(PartKind::Button, kRow, ui::ListRow(height)).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Rect, "Mail Row Face", ui::At({0, 0.5f}, {10, 0}, {FaceWidth(landscape), height - 6})),
        MakePart(PartKind::Image, "Mail Row Position Back", Between({0.14f, 0.15f}, {0.26f, 0.85f})).Sprite("RoundedPanel").Children({
            MakePart(PartKind::Text, "Mail Row Position", ui::Fill(2)).Style("Line"),
        }),
        MakePart(PartKind::Image, "Mail Row Rating Back", Between({0.27f, 0.15f}, {0.37f, 0.85f})).Sprite("RoundedPanel").Children({
            MakePart(PartKind::Text, "Mail Row Rating", ui::Fill(2)).Style("Line"),
        }),
        MakePart(PartKind::Text, "Mail Row Name", Between({0.39f, 0.5f}, {0.98f, 1})).Style("Line"),
        MakePart(PartKind::Text, "Mail Row Club", Between({0.39f, 0}, {0.98f, 0.5f})).Style("Line"),
    });
    // The root button bears this same name and MakePlayerRow and MakeStaffRow bind it, so the
    // whole row is the tap target.
    layout.handlers = {kRow};
    return layout;
}

// Both orientations are made on the first call and kept until the program ends, so the reference
// handed out stays valid.
const ui::ScreenLayout& RowLayout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeRowLayout(true);
    static const ui::ScreenLayout tall = MakeRowLayout(false);
    return landscape ? wide : tall;
}

ui::BuiltLayout BuildRow(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(RowLayout(landscape), parent, landscape);
    FitTexts(built.root());
    // A name or a figure shrinks to one line rather than break.
    for (const char* part : {"Mail Row Position", "Mail Row Rating", "Mail Row Name", "Mail Row Club"})
        built.Get<host::Text>(part)->SetHorizontalOverflow(host::Text::HorizontalWrapMode::Overflow);
    return built;
}

// A part that was not wired is passed over, so an entry with some of its texts unset can still be
// filled.
void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

// The first text whose object bears the name is taken; a row without such a part, like a gap,
// reads as empty.
std::string TextIn(const host::GameObject* row, const char* part)
{
    for (const host::Text* text : row->GetComponentsInChildren<host::Text>(true))
        if (text->gameObject()->name() == part) return text->text();
    return "";
}

// Lifted by half the clothes' overhang so the whole figure is centred in the row.
Avatar* RowFace(const ui::BuiltLayout& built, bool landscape)
{
    Avatar* avatar = Avatar::Create(built.Find("Mail Row Face"), FaceWidth(landscape));
    host::RectTransform::Of(avatar->gameObject())->SetAnchoredPosition({0, HeadHeight(landscape) * kClothesUnderHead / 2});
    return avatar;
}

} // namespace

// A null player is stored as well, which makes OnClick do nothing, but the texts on show are left
// as they were.
void SquadComparerEntry::SetPlayer(Player* player, BasePanel* playerPanel)
{
    _player = player;
    infoPanel = playerPanel;
    if (!player) return;
    if (_avatar) {
        _avatar->SetFromSeed(player->_avatarID);
        _avatar->SetPlayerClothes(1, player->GetKitColor(1), player->GetKitColor(2));
    }
    SetText(_position, PlayingPositionName(player->_position));
    if (_rating) _rating->SetRating(player->GetRoundedOverallRating());
    SetText(_name, player->_playerName);
    const Club* club = player->GetClub();
    // A clubless player gets an empty line, or a reused row would still show the club of the
    // player before.
    SetText(_clubName, club ? club->_clubName : "");
    if (positionBackground) positionBackground->SetColor(Utils::GetRoleColour(player->_position));
    if (auto* button = gameObject()->GetComponent<host::Button>()) button->SetInteractable(infoPanel != nullptr);
}

// The cast gives null both for no panel and for one that is no player information screen, and the
// tap is then ignored. The player is handed over first, so the screen comes in with him already
// set.
void SquadComparerEntry::OnClick()
{
    auto* screen = dynamic_cast<ui::PlayerInfoScreen*>(infoPanel);
    if (!_player || !screen) return;
    screen->SetPlayer(_player);
    infoPanel->BringIn();
}

namespace MailBodyRows {

float RowHeight(bool landscape) { return landscape ? 60.0f : 66.0f; }

// The caller still has to fill the row with SetPlayer. The handler holds the entry and looks up
// its player at the tap, so a refilled row opens the new player without being bound again.
SquadComparerEntry* MakePlayerRow(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = BuildRow(parent, landscape);
    auto* entry = built.root()->AddComponent<SquadComparerEntry>();
    entry->_avatar = RowFace(built, landscape);
    entry->_position = built.Get<host::Text>("Mail Row Position");
    entry->positionBackground = built.Get<host::Image>("Mail Row Position Back");
    entry->_rating = built.Find("Mail Row Rating Back")->AddComponent<RatingColour>();
    entry->_rating->rating = built.Get<host::Text>("Mail Row Rating");
    entry->_rating->imageToColour = built.Get<host::Image>("Mail Row Rating Back");
    entry->_name = built.Get<host::Text>("Mail Row Name");
    entry->_clubName = built.Get<host::Text>("Mail Row Club");
    built.Bind(kRow, [entry] { entry->OnClick(); });
    return entry;
}

// The staff member must not be null, as his club and role are read here without a check;
// ShowStaffList puts a gap in place of an unknown one.
host::GameObject* MakeStaffRow(host::GameObject* parent, bool landscape, Staff* staff, BasePanel* otherCard, MyStaffDataCard* myCard)
{
    const ui::BuiltLayout built = BuildRow(parent, landscape);
    auto* button = built.root()->AddComponent<StaffBtn>();
    button->staffName = built.Get<host::Text>("Mail Row Name");
    button->rating = built.Get<host::Text>("Mail Row Rating");
    button->ratingCol = built.Find("Mail Row Rating Back")->AddComponent<RatingColour>();
    button->ratingCol->rating = button->rating;
    button->ratingCol->imageToColour = built.Get<host::Image>("Mail Row Rating Back");
    button->staffAvatar = RowFace(built, landscape);
    // The name, rating and face are wired by now, so SetStaff has them all to work on.
    button->SetStaff(staff, otherCard, myCard);
    // A role's name is too long for the position badge: it leads the line under the name.
    built.Find("Mail Row Position Back")->SetActive(false);
    const Club* club = staff->GetClub();
    const std::string role = Utils::GetRoleString(staff->_position);
    SetText(built.Get<host::Text>("Mail Row Club"), club ? role + "  " + club->_clubName : role);
    built.Bind(kRow, [button] { button->OnClick(); });
    return built.root();
}

// One bare part with no text and no handler: it cannot be tapped, and it takes up the same height
// as a filled row.
host::GameObject* MakeGap(host::GameObject* parent, bool landscape)
{
    ui::ScreenLayout gap;
    gap.name = "Mail List Gap";
    gap.root = MakePart(PartKind::Rect, gap.name, ui::ListRow(RowHeight(landscape)));
    return ui::LayoutBuilder::Build(gap, parent, landscape).root();
}

// Empty parts add no separator, so a clubless player reads as name, position and rating with no
// spaces trailing. The name leads here although the badges stand before it in the row.
std::string RowText(const host::GameObject* row)
{
    std::string text;
    for (const char* part : {"Mail Row Name", "Mail Row Position", "Mail Row Rating", "Mail Row Club"}) {
        const std::string value = TextIn(row, part);
        if (value.empty()) continue;
        if (!text.empty()) text += "  ";
        text += value;
    }
    return text;
}

} // namespace MailBodyRows
