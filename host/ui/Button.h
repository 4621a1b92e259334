#pragma once

#include "host/core/Event.h"
#include "host/ui/Selectable.h"

namespace host {

// A pressable control: onClick fires when a press is released over it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // A click from code, as if the user had tapped (ignored when not interactable).
    void Press();

    // Listeners are not copied: a copied row gets its own.
    std::unique_ptr<Component> Clone() const override;
};

} // namespace host
