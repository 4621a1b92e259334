/*
 * Fills a list with the players under scouting and builds a small button that names one player.
 * Setup clears the list, walks the transfer market's scout reports and makes a row for those that
 * still have days left and whose player can be found. A press on a row goes back through its
 * parent panel, which opens the player information panel. Rows and button follow one pattern: a
 * layout built once per type, then a static Create that builds the parts and looks them up by
 * name.
 */
#include "screens/career/ScoutedPlayersPanel.h"

#include "screens/career/PlayerInfo_Panel.h"
#include "services/Avatar.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/RatingColour.h"
#include "ui/framework/ScrollList.h"
#include "ui/hub/FitTexts.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "model/World.h"

#include <string>

namespace {

using ClubScreenParts::SetText;
using ui::At;
using ui::Between;
using ui::MakePart;
using ui::PartKind;

// The part names are the keys Create uses to find and bind the parts, so a rename has to be made
// in both functions.
ui::ScreenLayout MakeEntryLayout()
{
    ui::ScreenLayout layout;
    layout.name = "ScoutedPlayerEntry";
    layout.root = MakePart(PartKind::Button, "Scouted Player", ui::ListRow(72.0f)).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Rect, "Scouted Player Face", At({0.06f, 0.5f}, {0, 0}, {56, 56})),
        MakePart(PartKind::Image, "Scouted Player Rating", Between({0.12f, 0.15f}, {0.2f, 0.85f})).Style("Card").Children({
            MakePart(PartKind::Text, "Scouted Player Rating Text", ui::Fill()).Style("Body"),
        }),
        MakePart(PartKind::Text, "Scouted Player Name", Between({0.22f, 0.1f}, {0.62f, 0.9f})).Style("Line"),
        MakePart(PartKind::Image, "Scouted Player Position Back", Between({0.64f, 0.15f}, {0.76f, 0.85f})).Style("Card").Children({
            MakePart(PartKind::Text, "Scouted Player Position", ui::Fill()).Style("Caption"),
        }),
        MakePart(PartKind::Text, "Scouted Player Days", Between({0.78f, 0.1f}, {0.98f, 0.9f})).Style("Line"),
    });
    layout.handlers = {"Scouted Player"};
    return layout;
}

ui::ScreenLayout MakeButtonLayout()
{
    ui::ScreenLayout layout;
    layout.name = "ScoutedPlayerBtn";
    layout.root = MakePart(PartKind::Button, "Scouted Player Button", ui::ListRow(48.0f)).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Text, "Scouted Player Button Name", Between({0.04f, 0.1f}, {0.96f, 0.9f})).Style("Line"),
    });
    layout.handlers = {"Scouted Player Button"};
    return layout;
}

} // namespace

const ui::ScreenLayout& ScoutedPlayerEntry::Layout()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later rows reuse it.
    static const ui::ScreenLayout layout = MakeEntryLayout();
    return layout;
}

ScoutedPlayerEntry* ScoutedPlayerEntry::Create(host::GameObject* parent)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, true);
    auto* entry = built.root()->AddComponent<ScoutedPlayerEntry>();
    entry->avatar = Avatar::Create(built.Find("Scouted Player Face"), 56.0f);
    entry->playerRating = ClubScreenParts::RatedCell(built, "Scouted Player Rating");
    entry->playerName = built.Get<host::Text>("Scouted Player Name");
    entry->position = built.Get<host::Text>("Scouted Player Position");
    entry->positionBackground = built.Get<host::Image>("Scouted Player Position Back");
    entry->daysRemaining = built.Get<host::Text>("Scouted Player Days");
    built.Bind("Scouted Player", [entry] { entry->OnPressed(); });
    return entry;
}

void ScoutedPlayerEntry::SetPlayer(Player* player)
{
    // Stored before the null check: after SetPlayer(nullptr) the row keeps its old texts, but
    // OnPressed then does nothing.
    scoutedPlayer = player;
    if (!player) return;
    if (avatar) avatar->SetFromSeed(player->_avatarID);
    if (playerRating) playerRating->SetRating(player->GetRoundedOverallRating());
    SetText(playerName, player->_playerName);
    SetText(position, host::Localisation::Get(Player::GetExactRoleString(player->_position)));
    if (positionBackground) positionBackground->SetColor(Utils::GetRoleColour(player->_position));
    // The days are looked up in the market by player ID, so they are as of this call and do not
    // count down by themselves.
    SetText(daysRemaining, std::to_string(TransferMarket::GetRemainingScoutingReoprtDuration(player->_pID)));
}

void ScoutedPlayerEntry::OnPressed()
{
    if (parentPanel && scoutedPlayer) parentPanel->PlayerPressed(scoutedPlayer);
}

void ScoutedPlayersPanel::SetupScoutedPlayers()
{
    // Clearing comes before the checks, so a user without a club gets an empty list and not the
    // rows of an earlier setup.
    ClearScoutedPlayers();
    if (!World::MyClub() || !scoutedPlayers) return;
    PopulatePlayersList();
}

void ScoutedPlayersPanel::ClearScoutedPlayers()
{
    if (scoutedPlayers && scoutedPlayers->Count() > 0) scoutedPlayers->ClearList(true);
}

// Needs scoutedPlayers to be set, which SetupScoutedPlayers checks first. It appends without
// clearing, so calling it twice on its own would list the players twice.
void ScoutedPlayersPanel::PopulatePlayersList()
{
    for (const PlayerScoutReport& report : TransferMarket::GetScoutReportList()) {
        // A report with 1 day left gets a row; one with 0 days does not.
        if (report.daysRemaining <= 0) continue;
        Player* player = World::PlayerByID(report.playerID);
        if (!player) continue;
        ScoutedPlayerEntry* entry = ScoutedPlayerEntry::Create(scoutedPlayers->gameObject());
        // Count is read before AddItem, so the first row of an empty list is named "Scouted Player
        // 0". Renaming is possible here because Create has already done its lookups by name.
        entry->gameObject()->SetName("Scouted Player " + std::to_string(scoutedPlayers->Count()));
        entry->SetParent(this);
        entry->SetPlayer(player);
        // Comes after SetPlayer so that the row already holds its final texts.
        FitTexts(entry->gameObject());
        scoutedPlayers->AddItem(entry->gameObject());
    }
}

void ScoutedPlayersPanel::PlayerPressed(Player* player) { PlayerInfo_Panel::Open(player); }

int ScoutedPlayersPanel::RowCount() const { return scoutedPlayers ? scoutedPlayers->Count() : 0; }

ScoutedPlayerEntry* ScoutedPlayersPanel::Row(int index) const
{
    // The bounds are tested before GetItem: with 3 rows, indexes 0 to 2 give a row, while -1 and 3
    // give null, as does a missing list.
    host::GameObject* row = scoutedPlayers && index >= 0 && index < scoutedPlayers->Count() ? scoutedPlayers->GetItem(index) : nullptr;
    return row ? row->GetComponent<ScoutedPlayerEntry>() : nullptr;
}

const ui::ScreenLayout& ScoutedPlayerBtn::Layout()
{
    static const ui::ScreenLayout layout = MakeButtonLayout();
    return layout;
}

ScoutedPlayerBtn* ScoutedPlayerBtn::Create(host::GameObject* parent)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, true);
    auto* button = built.root()->AddComponent<ScoutedPlayerBtn>();
    button->playerName = built.Get<host::Text>("Scouted Player Button Name");
    built.Bind("Scouted Player Button", [button] { button->OnClick(); });
    return button;
}

// Create leaves scoutedPlayer null, so until a player is assigned this keeps whatever text the
// label has.
void ScoutedPlayerBtn::UpdateButton()
{
    if (scoutedPlayer) SetText(playerName, scoutedPlayer->_playerName);
}
