#pragma once

#include "host/core/Component.h"

#include <cstdint>
#include <string>

namespace host {
class Image;
class RectTransform;
class Text;
} // namespace host

// The labelled arrow of the live pitch: what the side on the ball is doing, placed at a chevron.
class DisplayArrow : public host::Component {
public:
    enum class DisplayEvent : int32_t {
        Possession = 0,
        Attacking = 1,
        Shot = 2,
        Save = 3,
        Miss = 4,
        Corner = 5,
        FreeKick = 6,
        PenaltyGiven = 7,
        PenaltyTaken = 8,
        Goal = 9,
    };

    void SetTeam(const std::string& teamName);
    // Shown under `parent`; an event without a row in the table keeps the text and colour.
    void SetEvent(host::RectTransform* parent, DisplayEvent event, const std::string& extraText);
    void Hide();
    bool IsShown() const;
    const std::string& EventText() const { return m_eventText; }

    host::Text* _eventText = nullptr;
    host::Text* _teamText = nullptr;
    host::Image* _color = nullptr;

private:
    std::string m_eventText;
};
