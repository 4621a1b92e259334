#pragma once

#include "host/core/Component.h"

class Avatar;
class Player;
namespace host {
class Text;
}

// One figure of the squad preview's pitch: the player's face in his side's kit and his name.
class PlayerPreview : public host::Component {
public:
    host::Text* _playerName = nullptr;
    Avatar* _avatar = nullptr;

    // Makes a figure with its face and name under `parent`.
    static PlayerPreview* Create(host::GameObject* parent);
    void SetPlayer(const Player& player);
};
