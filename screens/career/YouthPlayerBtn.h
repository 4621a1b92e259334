#pragma once

#include "host/core/Component.h"
#include "ui/framework/ScreenLayout.h"

class PhysioPopUp;
class Player;
namespace host {
class GameObject;
class Text;
} // namespace host

// A scholar's button in a staff card: his name, and a press that opens the physio's window on him.
class YouthPlayerBtn : public host::Component {
public:
    host::Text* playerName = nullptr;
    host::Text* injury = nullptr;
    host::Text* returnDate = nullptr;
    PhysioPopUp* targetPanel = nullptr;
    Player* youthPlayer = nullptr;

    void SetPlayer(Player* player);
    void SetTargetPanel(PhysioPopUp* panel) { targetPanel = panel; }
    void UpdateButton();
    void OnClick();
    void OnEnable() override;

    static const ui::ScreenLayout& Layout();
    static YouthPlayerBtn* Create(host::GameObject* parent);
};
