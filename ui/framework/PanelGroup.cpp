#include "ui/framework/PanelGroup.h"

#include "ui/framework/BasePanel.h"
#include "ui/framework/PanelBackground.h"
#include "ui/framework/SoundManager.h"

BasePanel* PanelGroup::ActivePanel() const
{
    if (m_activePanelIndex < 0 || m_activePanelIndex >= static_cast<int32_t>(m_panels.size())) return nullptr;
    return m_panels[m_activePanelIndex];
}

void PanelGroup::PlaySound(Korvel_Enums::SFX sound) const
{
    if (!m_playTransitionSound) return;
    SoundManager* player = SoundManager::Get();
    // A sound still playing from the last swap is not started again on top of itself.
    if (player && !player->IsSoundEffectPlaying(sound)) player->PlaySoundEffect(sound, false);
}

void PanelGroup::ShowPanel(BasePanel* panel, bool storePrevious)
{
    if (m_activePanelIndex >= 0 && m_activePanelIndex == panel->GetGroupIndex()) return;
    if (BasePanel* shown = ActivePanel()) HidePanel(shown, storePrevious);
    PlaySound(m_inSound);
    // The group's state is settled before the arrival starts: an arrival without animation
    // completes inside BringIn, and its listeners may already send the panel away again.
    m_activePanelIndex = panel->GetGroupIndex();
    if (m_background) m_background->Show();
    panel->BringIn(true);
}

void PanelGroup::HidePanel(BasePanel* panel, bool storePrevious)
{
    if (m_activePanelIndex < 0 || m_activePanelIndex != panel->GetGroupIndex()) return;
    PlaySound(m_outSound);
    // Settled first, as in ShowPanel: a departure's listeners may bring the next panel in.
    m_activePanelIndex = -1;
    if (storePrevious) AddToPreviousPanels(panel);
    if (m_background) m_background->Hide();
    panel->Dismiss(true);
}

void PanelGroup::AddToPreviousPanels(BasePanel* panel)
{
    m_panelHistory.emplace_back(panel);
    if (m_panelHistory.size() > MaxHistory) m_panelHistory.pop_front();
}

void PanelGroup::PreviousPanel()
{
    // A panel destroyed since it was left is no step back.
    while (!m_panelHistory.empty() && !m_panelHistory.back()) m_panelHistory.pop_back();
    if (m_panelHistory.empty()) return;
    BasePanel* previous = m_panelHistory.back().Get();
    ShowPanel(previous, false);
    m_panelHistory.pop_back();
}

void PanelGroup::NextPanel()
{
    if (m_panels.empty()) return;
    const size_t next = m_activePanelIndex < 0 ? 0 : (static_cast<size_t>(m_activePanelIndex) + 1) % m_panels.size();
    ShowPanel(m_panels[next], true);
}

void PanelGroup::TogglePanel(BasePanel* panel)
{
    // A panel of another group, or of none, is left alone without a word.
    if (!panel->HasParentGroup() || panel->GetParentGroup() != this) return;
    if (m_activePanelIndex == panel->GetGroupIndex()) HidePanel(panel, true);
    else ShowPanel(panel, true);
}
