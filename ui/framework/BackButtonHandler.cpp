/*
 * Keeps one shared handler and answers a back press by dismissing the current panel and, with more
 * than one history entry, bringing in the front one. An empty history is logged and changes
 * nothing.
 */
#include "ui/framework/BackButtonHandler.h"

#include "ui/framework/BasePanel.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"

BackButtonHandler* BackButtonHandler::Instance() { return s_instance.Get(); }

void BackButtonHandler::Awake()
{
    // The first handler to wake keeps the place.
    if (!s_instance) s_instance = this;
}

void BackButtonHandler::Start()
{
    // The panels of the screens the handler sits in.
    m_basePanels = gameObject()->root()->GetComponentsInChildren<BasePanel>(true);
    host::Log::Info("Back button handler knows " + std::to_string(m_basePanels.size()) + " panels");
}

void BackButtonHandler::OnDestroy()
{
    // A second handler being destroyed must not clear the first one's reference.
    if (s_instance.Get() == this) s_instance.Reset();
}

void BackButtonHandler::OnBackButtonClick()
{
    if (m_history.empty()) {
        host::Log::Error("No element found in BackButtonHistory!");
        return;
    }
    if (BasePanel* current = m_currentPanel.Get()) current->Dismiss();
    if (m_history.size() > 1)
        if (BasePanel* oldest = m_history.front().Get()) oldest->BringIn();
}
