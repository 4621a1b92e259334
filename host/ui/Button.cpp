/*
 * Routes pointer clicks and presses from code through one check, so a disabled or non-interactable
 * button never invokes onClick.
 */
#include "host/ui/Button.h"

namespace host {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press()
{
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

std::unique_ptr<Component> Button::Clone() const
{
    auto copy = std::make_unique<Button>(*this);
    copy->onClick.Clear();
    return copy;
}

} // namespace host
