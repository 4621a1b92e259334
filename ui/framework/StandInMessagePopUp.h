#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include "model/ScreenRequests.h"

#include <deque>
#include <optional>
#include <string>

namespace ui {

struct ScreenLayout;

// The scheduler's pop-ups until their own screens exist: a ticker-tape message, a phone call, a
// newspaper page, the rating prompt, a reward or the season awards, each as one plain notice (a
// title, who speaks, the text, an OK button). While one is up or waiting the scheduler knows it;
// closing it hands over to the scheduler. The day stops while a notice is shown.
class StandInMessagePopUp : public BasePanel {
public:
    ScreenKind Kind() const override { return ScreenKind::MessagePopUp; }

    static const ScreenLayout& Layout();
    static void Register();
    // Builds the pop-up's parts under `parent` (the pop-up group's object).
    static StandInMessagePopUp* Create(host::GameObject* parent, bool landscape);

    // Shows the request now, or after the notices already waiting.
    void Show(const ScreenRequestVariant& request);
    // The request on screen; none when nothing is.
    const std::optional<ScreenRequestVariant>& Shown() const { return m_shown; }
    // The words on screen.
    std::string ShownTitle() const;
    std::string ShownSpeaker() const;
    std::string ShownText() const;
    size_t Waiting() const { return m_queue.size(); }

    void DismissCompleteEvent() override;

protected:
    void OnDestroy() override;

private:
    void ShowNext();
    std::string ShownPart(const char* part) const;

    BuiltLayout m_layout;
    std::deque<ScreenRequestVariant> m_queue;
    std::optional<ScreenRequestVariant> m_shown;
};

} // namespace ui
