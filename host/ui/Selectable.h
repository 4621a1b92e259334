#pragma once

#include "host/core/Color.h"
#include "host/core/Component.h"
#include "host/core/ObjectCloner.h"
#include "host/core/ObjectRef.h"
#include "host/ui/PointerEventData.h"

namespace host {

class Graphic;

// The colours a control's target graphic is tinted with in each state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1);
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
};

// Base of the controls: interactable or not (also through the canvas groups above it), and the
// tint of its target graphic for normal, highlighted, pressed and disabled.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IReferenceRemap {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool v);
    // The flag and every canvas group above agree.
    bool IsInteractable() const;

    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    ColorBlock colors;

    State CurrentState() const;

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void RemapReferences(const ReferenceMap& map) override;

protected:
    void Update() override { ApplyTint(); }
    void OnDisable() override;
    void ApplyTint();

    bool m_pointerInside = false;
    bool m_pointerDown = false;

private:
    bool m_interactable = true;
    ObjectRef<Graphic> m_targetGraphic;
};

} // namespace host
