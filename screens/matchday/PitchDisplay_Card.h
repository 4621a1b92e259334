#pragma once

#include "host/core/Component.h"

class Player;
namespace host {
class Image;
class Text;
} // namespace host

// The booking notice over the live pitch; it hides itself a second after the latest card.
class PitchDisplay_Card : public host::Component {
public:
    static constexpr float ShowFor = 1.0f;

    // Card type 1 is a yellow card, any other a red one.
    void ShowCardDisplay(const Player* player, int cardType);
    void Update() override;
    void Step(float frameSeconds);

    host::Text* _playerName = nullptr;
    host::Text* _cardType = nullptr;
    host::Image* _cardColor = nullptr;

private:
    float m_hideIn = 0.0f;
};
