/*
 * Derives a control's state from its interactable flag, the canvas groups and two pointer flags,
 * and tints the target graphic to match. The event handlers change the flags and call ApplyTint,
 * which works the state out afresh. Update calls it too, so a change in a canvas group above also
 * reaches the tint.
 */
#include "host/ui/Selectable.h"

#include "host/core/GameObject.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"

namespace host {

void Selectable::SetInteractable(bool v)
{
    m_interactable = v;
    ApplyTint();
}

bool Selectable::IsInteractable() const
{
    return m_interactable && CanvasGroup::EffectiveInteractable(gameObject());
}

Graphic* Selectable::targetGraphic() const
{
    // Falls back to a graphic on the same object when no target is set.
    if (Graphic* g = m_targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

Selectable::State Selectable::CurrentState() const
{
    if (!IsInteractable()) return State::Disabled;
    // Dragging off a pressed control shows it as normal, and coming back shows it pressed again,
    // since m_pointerDown lasts until release.
    if (m_pointerDown && m_pointerInside) return State::Pressed;
    if (m_pointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyTint()
{
    Graphic* g = targetGraphic();
    if (!g) return;
    switch (CurrentState()) {
    case State::Normal: g->SetTint(colors.normalColor); break;
    case State::Highlighted: g->SetTint(colors.highlightedColor); break;
    case State::Pressed: g->SetTint(colors.pressedColor); break;
    case State::Disabled: g->SetTint(colors.disabledColor); break;
    }
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_pointerInside = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    m_pointerInside = false;
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (!IsInteractable()) return;
    m_pointerDown = true;
    // Set here too, so a press shows even when no enter event came before it.
    m_pointerInside = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&)
{
    m_pointerDown = false;
    ApplyTint();
}

void Selectable::OnDisable()
{
    // Forgets the pointer, so the control does not come back looking pressed or highlighted.
    m_pointerDown = false;
    m_pointerInside = false;
    ApplyTint();
}

void Selectable::RemapReferences(const ReferenceMap& map) { m_targetGraphic = map.Map(m_targetGraphic.Get()); }

} // namespace host

namespace host {
void Selectable::SetTargetGraphic(Graphic* g) { m_targetGraphic = g; }
} // namespace host
