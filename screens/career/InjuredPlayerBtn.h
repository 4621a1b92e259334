#pragma once

#include "host/core/Component.h"
#include "ui/framework/ScreenLayout.h"

class Avatar;
class PhysioPopUp;
class Player;
class RatingColour;
namespace host {
class GameObject;
class Image;
class Text;
} // namespace host

// An injured player's button in a staff card: face, rating, position, injury and return date. A
// press opens the physio's window on him, unless the club's medical centre already rehabilitates.
class InjuredPlayerBtn : public host::Component {
public:
    // The medical level from which injuries are treated by the centre itself.
    static constexpr int kRehabMedicalLevel = 5;

    host::Text* playerName = nullptr;
    host::Text* injury = nullptr;
    host::Text* returnDate = nullptr;
    host::Text* position = nullptr;
    Avatar* playerAvatar = nullptr;
    RatingColour* overallRatingCol = nullptr;
    host::Image* positionBackground = nullptr;
    PhysioPopUp* targetPanel = nullptr;
    Player* injuredPlayer = nullptr;

    void SetPlayer(Player* player);
    void SetTargetPanel(PhysioPopUp* panel) { targetPanel = panel; }
    void UpdateButton();
    void OnClick();
    void OnEnable() override;

    static const ui::ScreenLayout& Layout();
    static InjuredPlayerBtn* Create(host::GameObject* parent);
};
