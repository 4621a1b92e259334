/*
 * Counts the groups that use the backdrop: the first Show plays it in, and it leaves only when
 * Hide brings the count back to zero.
 */
#include "ui/framework/PanelBackground.h"

#include "ui/framework/TransitionManager.h"

void PanelBackground::Awake() { m_transMan = GetComponent<TransitionManager>(); }

void PanelBackground::Show()
{
    ++m_showCount;
    if (m_active) return;
    if (m_transMan) m_transMan->PlayTransition(TransitionPlacement::BringIn, nullptr);
    m_active = true;
}

void PanelBackground::Hide()
{
    --m_showCount;
    if (m_showCount > 0 || !m_active) return;
    if (m_transMan) m_transMan->PlayTransition(TransitionPlacement::Dismiss, nullptr);
    m_active = false;
}
