#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include <deque>
#include <string>
#include <utility>

namespace ui {

struct ScreenLayout;

// The warning pop-up until the messages' own exists: each warning's title and text in the order
// posted, the next one shown when the user closes the last.
class StandInWarningPopUp : public BasePanel {
public:
    ScreenKind Kind() const override { return ScreenKind::WarningsPopUp; }

    static const ScreenLayout& Layout();
    static void Register();
    // Builds the pop-up's parts under `parent` (the pop-up group's object).
    static StandInWarningPopUp* Create(host::GameObject* parent, bool landscape);

    void Queue(const std::string& title, const std::string& message);
    // The warning shown, or empty texts when none.
    const std::string& ShownTitle() const { return m_shownTitle; }
    const std::string& ShownMessage() const { return m_shownMessage; }
    size_t Waiting() const { return m_queue.size(); }

    void DismissCompleteEvent() override;

private:
    void ShowNext();

    BuiltLayout m_layout;
    std::deque<std::pair<std::string, std::string>> m_queue;
    std::string m_shownTitle;
    std::string m_shownMessage;
};

} // namespace ui
