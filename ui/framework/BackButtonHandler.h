#pragma once

#include "host/core/Component.h"
#include "host/core/ObjectRef.h"

#include <string>
#include <vector>

class BasePanel;

// Drives an on-screen back button from a stack of panels. Nothing fills the stack yet, so a press
// reports the empty history.
class BackButtonHandler : public host::Component {
public:
    // Configured main screens; no operation reads them.
    BasePanel* _screenYourInfoMain = nullptr;
    BasePanel* _screenStaffMain = nullptr;
    BasePanel* _screenTeamMain = nullptr;
    BasePanel* _screenYouthTeamMain = nullptr;
    BasePanel* _screenScoutActionsMain = nullptr;
    BasePanel* _screenAcademyManagerMain = nullptr;
    BasePanel* _screenTransferActions = nullptr;
    std::string hubScreen;

    // The scene's handler (the first one created); absent once it is destroyed.
    static BackButtonHandler* Instance();

    BasePanel* CurrentPanel() const { return m_currentPanel.Get(); }
    void SetCurrentPanel(BasePanel* panel) { m_currentPanel = panel; }
    // Bottom of the stack first.
    std::vector<host::ObjectRef<BasePanel>>& BackButtonHistory() { return m_history; }
    size_t KnownPanelCount() const { return m_basePanels.size(); }

    void OnBackButtonClick();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline host::ObjectRef<BackButtonHandler> s_instance;
    host::ObjectRef<BasePanel> m_currentPanel;
    std::vector<host::ObjectRef<BasePanel>> m_history;
    std::vector<BasePanel*> m_basePanels;
};
