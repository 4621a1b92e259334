#pragma once

#include "host/core/Component.h"

#include <array>
#include <memory>
#include <string>

namespace host {
class AudioSource;
class Image;
class Sprite;
class Text;
} // namespace host

// A goal or card row of the live match.
class MatchdayEvent_Entry : public host::Component {
public:
    void SetEvent(const std::string& text, const std::shared_ptr<host::Sprite>& icon);
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<MatchdayEvent_Entry>(*this); }

    host::Text* m_eventText = nullptr;
    host::Image* m_eventIcon = nullptr;
};

// A substitution row of the live match.
class SubEvent_Entry : public host::Component {
public:
    void SetEvent(const std::string& playerOn, const std::string& playerOff);
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<SubEvent_Entry>(*this); }

    host::Text* m_playerOnText = nullptr;
    host::Text* m_playerOffText = nullptr;
};

// The shoot-out board: five kicks a side; sudden death is not drawn.
class PenaltyDisplay : public host::Component {
public:
    static constexpr int Kicks = 5;

    void AddResult(bool home, bool goal);

    std::array<host::Image*, Kicks> _homeResults{};
    std::array<host::Image*, Kicks> _awayResults{};
    std::shared_ptr<host::Sprite> _goalSprite;
    std::shared_ptr<host::Sprite> _missSprite;
    int32_t _homeIndex = 0;
    int32_t _awayIndex = 0;
};

// The crowd's ambience of the match-day scene, following the sound-effects setting.
class MatchSFX : public host::Component {
public:
    void Start() override;

    host::AudioSource* ambience = nullptr;
};
