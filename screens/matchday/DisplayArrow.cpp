/*
 * Labels and colours a movable arrow for a match event, and attaches it to the object it is given.
 * SetEvent looks the event up in a fixed table, and also shows the arrow again after Hide.
 */
#include "screens/matchday/DisplayArrow.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace {

struct EventLook {
    DisplayArrow::DisplayEvent event;
    const char* term;
    uint8_t r, g, b;
};

// FreeKick has no row here, so that event leaves the previous text and colour in place. A new
// event needs a row to get its own label.
constexpr EventLook kLooks[] = {
    {DisplayArrow::DisplayEvent::Possession, "Possession", 19, 158, 37},
    {DisplayArrow::DisplayEvent::Attacking, "Attacking", 210, 78, 6},
    {DisplayArrow::DisplayEvent::Shot, "Chance", 163, 0, 0},
    {DisplayArrow::DisplayEvent::Save, "Saved", 0, 0, 150},
    {DisplayArrow::DisplayEvent::Miss, "Off Target", 0, 0, 150},
    {DisplayArrow::DisplayEvent::Corner, "Corner", 3, 81, 0},
    {DisplayArrow::DisplayEvent::PenaltyGiven, "Penalty", 0, 0, 0},
    {DisplayArrow::DisplayEvent::PenaltyTaken, "Shot", 0, 0, 0},
    {DisplayArrow::DisplayEvent::Goal, "Goal", 19, 158, 37},
};

} // namespace

void DisplayArrow::SetTeam(const std::string& teamName)
{
    if (_teamText) _teamText->SetText(teamName);
}

void DisplayArrow::SetEvent(host::RectTransform* parent, DisplayEvent event, const std::string& extraText)
{
    // Done before the lookup, so even an event without a row makes the arrow visible.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    for (const EventLook& look : kLooks) {
        if (look.event != event) continue;
        // Kept whether or not a text object is set, so EventText still answers. The extra text is
        // joined without a space, so a caller has to include its own.
        m_eventText = host::Localisation::Get(look.term) + extraText;
        if (_eventText) _eventText->SetText(m_eventText);
        if (_color) _color->SetColor(host::Color::FromBytes(look.r, look.g, look.b));
        break;
    }
    if (!parent) return;
    // The position is zeroed after the move because it is relative to the parent; this puts the
    // arrow at its new parent's anchor.
    gameObject()->SetParent(parent->gameObject());
    if (auto* rect = host::RectTransform::Of(gameObject())) rect->SetAnchoredPosition({0, 0});
}

void DisplayArrow::Hide()
{
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

bool DisplayArrow::IsShown() const { return gameObject()->activeSelf(); }
