#pragma once

#include "model/Korvel_Enums.h"

#include "host/core/ObjectRef.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class BasePanel;
class PanelBackground;

// The panels of which at most one is shown at a time, with the history of those sent away.
class PanelGroup {
public:
    static constexpr size_t MaxHistory = 10;

    // Configured.
    std::string m_groupID;
    std::vector<BasePanel*> m_panels;
    PanelBackground* m_background = nullptr;
    bool m_playTransitionSound = false;
    Korvel_Enums::SFX m_inSound = Korvel_Enums::SFX::panelin;
    Korvel_Enums::SFX m_outSound = Korvel_Enums::SFX::panelout;

    int32_t m_activePanelIndex = -1;

    void ShowPanel(BasePanel* panel, bool storePrevious);
    void HidePanel(BasePanel* panel, bool storePrevious);
    void PreviousPanel();
    void NextPanel();
    void TogglePanel(BasePanel* panel);
    void AddToPreviousPanels(BasePanel* panel);
    bool IsPanelActive() const { return m_activePanelIndex >= 0; }
    // The shown panel, or nullptr.
    BasePanel* ActivePanel() const;
    size_t HistorySize() const { return m_panelHistory.size(); }

private:
    void PlaySound(Korvel_Enums::SFX sound) const;

    // Oldest first; weak, as the scene owns the panels.
    std::deque<host::ObjectRef<BasePanel>> m_panelHistory;
};
