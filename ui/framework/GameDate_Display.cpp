/*
 * Keeps a text showing the hub's date while its object is enabled. The game's date changing and
 * the calendar strip showing a day both lead to UpdateDisplay, and disabling drops both
 * subscriptions.
 */
#include "ui/framework/GameDate_Display.h"

#include "host/ui/Text.h"
#include "model/DateManager.h"
#include "ui/hub/CalendarDisplay.h"

void GameDate_Display::OnEnable()
{
    if (!_textField) _textField = GetComponent<host::Text>();
    if (!m_dateToken) m_dateToken = DateManager::DateChanged.Subscribe([this] { UpdateDisplay(); });
    // While the strip rolls the date moves on with its step, not ahead of it.
    if (!m_stripToken) m_stripToken = CalendarDisplay::DayShown.Subscribe([this] { UpdateDisplay(); });
    UpdateDisplay();
}

void GameDate_Display::OnDisable()
{
    if (m_dateToken) DateManager::DateChanged.Unsubscribe(m_dateToken);
    if (m_stripToken) CalendarDisplay::DayShown.Unsubscribe(m_stripToken);
    m_dateToken = 0;
    m_stripToken = 0;
}

std::unique_ptr<host::Component> GameDate_Display::Clone() const
{
    auto copy = std::make_unique<GameDate_Display>(*this);
    // Kept, the copied tokens would stop the clone from subscribing and make its OnDisable drop
    // the source's subscriptions.
    copy->m_dateToken = 0;
    copy->m_stripToken = 0;
    return copy;
}

void GameDate_Display::UpdateDisplay()
{
    if (_textField) _textField->SetText(CalendarDisplay::HubDate().ToString("D"));
}
