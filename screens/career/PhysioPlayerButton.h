#pragma once

#include "host/core/Component.h"

class PhysioPopUp;
class Player;
namespace host {
class Text;
}

// A player's button in a staff card that opens the physio's window on him: the texts it may fill,
// the window it opens and the player it names, which each kind keeps under its own name.
class PhysioPlayerButton : public host::Component {
public:
    host::Text* playerName = nullptr;
    host::Text* injury = nullptr;
    host::Text* returnDate = nullptr;
    PhysioPopUp* targetPanel = nullptr;

    void SetPlayer(Player* player);
    void SetTargetPanel(PhysioPopUp* panel) { targetPanel = panel; }
    virtual void UpdateButton() = 0;
    virtual void OnClick();
    void OnEnable() override;

protected:
    virtual Player*& ShownPlayer() = 0;
};
