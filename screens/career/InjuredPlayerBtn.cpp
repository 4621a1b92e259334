/*
 * Builds a pressable list row for an injured player and keeps its contents in step with him.
 * Create builds the declared layout, adds the component to its root and looks up each widget by
 * part name, so a renamed part must change in both places. The owner then sets the player and
 * calls UpdateButton, which copies his current values into the widgets. A press goes through the
 * bound handler to OnClick, which picks between the physio's window and a warning from the board.
 */
#include "screens/career/InjuredPlayerBtn.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/InjuryData.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/messages/PhysioPopUp.h"
#include "services/Avatar.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/RatingColour.h"

#include <cmath>

namespace {

using ui::At;
using ui::Between;
using ui::MakePart;
using ui::PartKind;

ui::ScreenLayout MakeLayout()
{
    const ui::Placement place = ui::ListRow(84.0f);
    ui::ScreenLayout layout;
    layout.name = "InjuredPlayerBtn";
    layout.root = MakePart(PartKind::Button, "Injured Player", place).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Image, "Injured Player Position Back", Between({0.01f, 0.15f}, {0.08f, 0.85f})).Style("Card").Children({
            MakePart(PartKind::Text, "Injured Player Position", ui::Fill()).Style("Caption"),
        }),
        MakePart(PartKind::Rect, "Injured Player Face", At({0.12f, 0.5f}, {0, 0}, {64, 64})),
        MakePart(PartKind::Image, "Injured Player Rating", Between({0.17f, 0.15f}, {0.23f, 0.85f})).Style("Card").Children({
            MakePart(PartKind::Text, "Injured Player Rating Text", ui::Fill()).Style("Body"),
        }),
        MakePart(PartKind::Text, "Injured Player Name", Between({0.25f, 0.5f}, {0.97f, 0.95f})).Style("Line"),
        MakePart(PartKind::Text, "Injured Player Injury", Between({0.25f, 0.05f}, {0.6f, 0.5f})).Style("Line"),
        MakePart(PartKind::Text, "Injured Player Return", Between({0.6f, 0.05f}, {0.97f, 0.5f})).Style("Line"),
    });
    // The same name is the root part's and the one Create binds the press to; all three must
    // agree.
    layout.handlers = {"Injured Player"};
    return layout;
}

} // namespace

const ui::ScreenLayout& InjuredPlayerBtn::Layout()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

InjuredPlayerBtn* InjuredPlayerBtn::Create(host::GameObject* parent)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, true);
    auto* button = built.root()->AddComponent<InjuredPlayerBtn>();
    button->positionBackground = built.Get<host::Image>("Injured Player Position Back");
    button->position = built.Get<host::Text>("Injured Player Position");
    button->playerAvatar = Avatar::Create(built.Find("Injured Player Face"), 64.0f);
    button->overallRatingCol = ClubScreenParts::RatedCell(built, "Injured Player Rating");
    button->playerName = built.Get<host::Text>("Injured Player Name");
    button->injury = built.Get<host::Text>("Injured Player Injury");
    button->returnDate = built.Get<host::Text>("Injured Player Return");
    built.Bind("Injured Player", [button] { button->OnClick(); });
    return button;
}

void InjuredPlayerBtn::UpdateButton()
{
    // Without a player the widgets keep what they showed before. Each widget is checked on its own
    // below, so a row lacking some of them still fills the rest.
    if (!injuredPlayer) return;
    const Player& player = *injuredPlayer;
    if (playerName) playerName->SetText(player._playerName);
    // A negative index names no injury: the earlier text stays.
    if (injury && player._injuryIndex >= 0) injury->SetText(InjuryData::GetInjuryName(player._injuryIndex));
    if (returnDate) returnDate->SetText(player.GetEstimatedDaysLeftUntilRecoveryString());
    if (playerAvatar) {
        playerAvatar->SetFromSeed(player._avatarID);
        playerAvatar->SetPlayerClothes(1, player.GetKitColor(1), player.GetKitColor(2));
    }
    if (position) position->SetText(host::Localisation::Get(Player::GetExactRoleString(player._position)));
    // Rounded down, so 74.9 shows as 74 and a player never appears better than he is.
    if (overallRatingCol) overallRatingCol->SetRating(static_cast<int32_t>(std::floor(player._overall)));
    if (positionBackground) positionBackground->SetColor(Utils::GetRoleColour(player._position));
}

void InjuredPlayerBtn::OnClick()
{
    if (!targetPanel) return;
    const Club* club = World::MyClub();
    // Having no club counts as being below the level, so the window opens then too. At level 4 the
    // press opens the window, at level 5 the board's warning comes instead. Past this test the
    // club is known to exist, which the board's avatar below relies on.
    if (!club || club->_medicalLevel < kRehabMedicalLevel) {
        targetPanel->ShowInjuredPlayer(injuredPlayer);
        return;
    }
    if (PanelManager* manager = PanelManager::Instance.Get())
        manager->ShowWarning(Utils::StringFormat(host::Localisation::Get("The Board")),
                             Utils::StringFormat(host::Localisation::Get("MedicalRehabWarning")), Avatar::GetSeedForBoard(club),
                             false, false);
}
