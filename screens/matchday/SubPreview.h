#pragma once

#include "host/core/Component.h"

class Player;
namespace host {
class Text;
}

// One bench row of the squad preview: the player's name.
class SubPreview : public host::Component {
public:
    host::Text* _playerName = nullptr;

    static SubPreview* Create(host::GameObject* parent);
    void SetPlayer(const Player& player);
};
