#pragma once

#include "screens/career/PhysioPlayerButton.h"
#include "ui/framework/ScreenLayout.h"

class Avatar;
class RatingColour;
namespace host {
class GameObject;
class Image;
class Text;
} // namespace host

// An injured player's button in a staff card: face, rating, position, injury and return date. A
// press opens the physio's window on him, unless the club's medical centre already rehabilitates.
class InjuredPlayerBtn : public PhysioPlayerButton {
public:
    // The medical level from which injuries are treated by the centre itself.
    static constexpr int kRehabMedicalLevel = 5;

    host::Text* position = nullptr;
    Avatar* playerAvatar = nullptr;
    RatingColour* overallRatingCol = nullptr;
    host::Image* positionBackground = nullptr;
    Player* injuredPlayer = nullptr;

    void UpdateButton() override;
    void OnClick() override;

    static const ui::ScreenLayout& Layout();
    static InjuredPlayerBtn* Create(host::GameObject* parent);

protected:
    Player*& ShownPlayer() override { return injuredPlayer; }
};
