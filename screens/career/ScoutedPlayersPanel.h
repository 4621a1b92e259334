#pragma once

#include "screens/career/PhysioPlayerButton.h"
#include "screens/career/StaffDataCardExtraBase.h"
#include "ui/framework/ScreenLayout.h"

#include "host/core/Component.h"

class Avatar;
class Player;
class RatingColour;
class ScoutedPlayersPanel;
class ScrollList;
namespace host {
class GameObject;
class Image;
class Text;
} // namespace host

// A player whose scout report is still being prepared: face, rating, name, position and the days
// left on the report.
class ScoutedPlayerEntry : public host::Component {
public:
    Avatar* avatar = nullptr;
    RatingColour* playerRating = nullptr;
    host::Text* playerName = nullptr;
    host::Text* daysRemaining = nullptr;
    host::Text* position = nullptr;
    host::Image* positionBackground = nullptr;
    Player* scoutedPlayer = nullptr;
    ScoutedPlayersPanel* parentPanel = nullptr;

    void SetPlayer(Player* player);
    void SetParent(ScoutedPlayersPanel* panel) { parentPanel = panel; }
    void OnPressed();

    static const ui::ScreenLayout& Layout();
    static ScoutedPlayerEntry* Create(host::GameObject* parent);
};

// The scouts' card section: the players being scouted, rebuilt whenever it is switched on.
class ScoutedPlayersPanel : public StaffDataCardExtraBase {
public:
    ScrollList* scoutedPlayers = nullptr;

    void SetupScoutedPlayers();
    void ClearScoutedPlayers();
    void PopulatePlayersList();
    void PlayerPressed(Player* player);
    int RowCount() const;
    ScoutedPlayerEntry* Row(int index) const;

protected:
    void OnEnable() override { SetupScoutedPlayers(); }
    void OnDisable() override { ClearScoutedPlayers(); }
};

// A small button naming a player, opening the physio's window on him.
class ScoutedPlayerBtn : public PhysioPlayerButton {
public:
    Player* scoutedPlayer = nullptr;

    void UpdateButton() override;

    static const ui::ScreenLayout& Layout();
    static ScoutedPlayerBtn* Create(host::GameObject* parent);

protected:
    Player*& ShownPlayer() override { return scoutedPlayer; }
};
