#pragma once

#include "host/core/Component.h"
#include "host/core/Date.h"
#include "host/core/Vector2.h"

#include <vector>

namespace host {
class GameObject;
class RectTransform;
class Text;
} // namespace host
class Club;
class ClubBadge;
class Fixture;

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
    // The same from the fixtures of the user's club, gathered in store order: filling every cell
    // at once then passes over the whole store once, not once a cell.
    void SetDate(const host::Date& newDate, const std::vector<Fixture*>& clubFixtures);

private:
    host::RectTransform* Rect();
    void Show(const host::Date& newDate, const Club* opponent);

    host::RectTransform* _rect = nullptr;
};
