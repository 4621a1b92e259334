#pragma once

#include "ui/framework/BasePanel.h"

class Player;
namespace host {
class Text;
}

// A player's name, five area ratings, fitness and morale as plain numbers, shown when his marker
// is pressed.
class PlayerInfoView : public BasePanel {
public:
    host::Text* _nameText = nullptr;
    host::Text* _gkRatingText = nullptr;
    host::Text* _defRatingText = nullptr;
    host::Text* _midRatingText = nullptr;
    host::Text* _attRatingText = nullptr;
    host::Text* _finRatingText = nullptr;
    host::Text* _fitnessText = nullptr;
    host::Text* _moraleText = nullptr;

    void SetPlayer(const Player& player);
};
