#pragma once

#include "host/core/Component.h"
#include "host/core/Date.h"
#include "host/core/Vector2.h"

namespace host {
class GameObject;
class RectTransform;
class Text;
} // namespace host
class ClubBadge;

// One day cell of the calendar strip: the day, the transfer-window mark and the club's opponent
// that day. Its position is measured at its left edge.
class CalendarEntry : public host::Component {
public:
    // Configured.
    host::Text* _dateText = nullptr;
    host::GameObject* _transferActive = nullptr;
    ClubBadge* _badge = nullptr;
    host::Text* _opponentText = nullptr;
    host::Date _date;

    void SetPosition(host::Vector2 newPosition);
    host::Vector2 GetPosition();
    void Move(host::Vector2 moveAmount);
    void SetSize(host::Vector2 newSize);
    host::Vector2 GetSize();
    void SetDate(const host::Date& newDate);

private:
    host::RectTransform* Rect();

    host::RectTransform* _rect = nullptr;
};
