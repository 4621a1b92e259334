#pragma once

#include "host/core/Component.h"

class Player;
namespace host {
class Text;
}

// The substitution notice over the live pitch; it hides itself two seconds after the latest
// substitution it shows, counted from its first visible frame.
class PitchDisplay_Sub : public host::Component {
public:
    static constexpr float ShowFor = 2.0f;

    void ShowSubDisplay(const Player* on, const Player* off);
    void Update() override;
    void Step(float frameSeconds);

    host::Text* _onText = nullptr;
    host::Text* _offText = nullptr;
    host::Text* _temText = nullptr;
    bool showNeeded = false;

private:
    float m_hideIn = 0.0f;
};
