/*
 * Draws one prospect as a pressable card and reports presses to the panel that owns the list.
 * Create builds the card and collects its parts; one of the two SetPlayer overloads then sets the
 * player and the owner and redraws. The overloads keep at most one owner set, which is how a press
 * knows where to go. A card can be given another player at any time, since Show rewrites its
 * contents.
 */
#include "screens/career/ProspectListEntry.h"

#include "screens/career/U23ManagerPanel.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "screens/matchday/PlayerMatchMarks.h"
#include "services/Avatar.h"
#include "ui/club/AcademyManager_Panel.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/RatingColour.h"

#include <cmath>

namespace {

using ui::At;
using ui::Between;
using ui::MakePart;
using ui::PartKind;

ui::ScreenLayout MakeLayout()
{
    ui::Placement place;
    // Both anchors and the pivot sit at the parent's top left, so the card keeps its fixed 200 by
    // 240 size whatever the parent's size.
    place.anchorMin = place.anchorMax = {0, 1};
    place.pivot = {0, 1};
    place.size = {200, 240};
    ui::ScreenLayout layout;
    layout.name = "ProspectListEntry";
    layout.root = MakePart(PartKind::Button, "Prospect", place).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Rect, "Prospect Face", At({0.5f, 1}, {0, -30}, {84, 84})),
        MakePart(PartKind::Image, "Prospect Rating Back", Between({0.7f, 0.86f}, {0.96f, 0.98f})).Sprite("RoundedPanel").Style("Card").Children({
            MakePart(PartKind::Text, "Prospect Rating", ui::Fill()).Style("Line"),
        }),
        MakePart(PartKind::Text, "Prospect Name", Between({0.04f, 0.2f}, {0.96f, 0.36f})).Style("Line"),
        MakePart(PartKind::Image, "Prospect Position Back", Between({0.25f, 0.03f}, {0.75f, 0.18f})).Style("Card").Children({
            MakePart(PartKind::Text, "Prospect Position", ui::Fill()).Style("Caption"),
        }),
    });
    layout.handlers = {"Prospect"};
    return layout;
}

} // namespace

const ui::ScreenLayout& ProspectListEntry::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

ProspectListEntry* ProspectListEntry::Create(host::GameObject* parent)
{
    // The cards have a single layout, so landscape is passed as a constant. The built layout is
    // not kept; the row holds pointers to the parts it needs.
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, true);
    auto* row = built.root()->AddComponent<ProspectListEntry>();
    // The avatar size equals the 84 by 84 face part declared in MakeLayout; change them together.
    row->_avatar = Avatar::Create(built.Find("Prospect Face"), 84.0f);
    row->_ratingText = built.Get<host::Text>("Prospect Rating");
    row->_ratingCol = ClubScreenParts::RatedCell(built, "Prospect Rating");
    row->_nameText = built.Get<host::Text>("Prospect Name");
    row->_positionText = built.Get<host::Text>("Prospect Position");
    row->positionBackground = built.Get<host::Image>("Prospect Position Back");
    // A long name runs past its box instead of wrapping onto a second line.
    row->_nameText->SetHorizontalOverflow(host::Text::HorizontalWrapMode::Overflow);
    built.Bind("Prospect", [row] { row->Pressed(); });
    return row;
}

void ProspectListEntry::SetPlayer(Player* player, AcademyManager_Panel* parent)
{
    _player = player;
    _academyParentPanel = parent;
    // The other owner is cleared so that a card reused from the under-23 list does not report
    // there.
    _u23ParentPanel = nullptr;
    Show();
}

void ProspectListEntry::SetPlayer(Player* player, U23ManagerPanel* parent)
{
    _player = player;
    _academyParentPanel = nullptr;
    _u23ParentPanel = parent;
    Show();
}

void ProspectListEntry::Show()
{
    Player* player = _player;
    // With no player the card keeps its last drawn contents, but Pressed ignores it.
    if (!player) return;
    const Club* club = ClubScreenParts::MyClub();
    _avatar->SetFromSeed(player->_avatarID);
    // Without a club of the user's own, the clothes are left as they are.
    if (club) _avatar->SetPlayerClothes(1, Utils::HexToColor(club->_color1), Utils::HexToColor(club->_color2));
    // Rounded down, so 71.9 shows as 71 and a prospect never appears better than he is.
    const auto rating = static_cast<int32_t>(std::floor(player->_overall));
    _ratingCol->SetRating(rating);
    _nameText->SetText(player->_playerName);
    _positionText->SetText(PlayerMatchMarks::PositionName(*player));
    positionBackground->SetColor(Utils::GetRoleColour(player->_position));
}

void ProspectListEntry::Pressed()
{
    if (!_player) return;
    // The academy panel is tested first, but the order does not matter while SetPlayer clears the
    // other pointer.
    if (_academyParentPanel) _academyParentPanel->PlayerPressed(_player);
    else if (_u23ParentPanel) _u23ParentPanel->PlayerPressed(_player);
}
