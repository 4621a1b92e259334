#pragma once

#include "host/core/Color.h"
#include "host/core/Component.h"
#include "host/core/Vector2.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/UiKinds.h"

namespace host {

class RectTransform;
class UiDrawList;

// Something drawn on a screen (an image or a text): a colour, a tint that buttons set for
// their states, and whether it catches touches.
class Graphic : public Component, public ILayoutElement {
public:
    using KindOf = Graphic;
    static constexpr uint32_t kKind = UiKind::Graphic;
    Graphic() { AddKinds(kKind); }

    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool v) { m_raycastTarget = v; }
    // Multiplied with the colour when drawn (a button's state colours).
    Color tint() const { return m_tint; }
    void SetTint(Color c) { m_tint = c; }
    void CrossFadeAlpha(float alpha) { m_tint.a = alpha; }

    RectTransform* rectTransform() const;

    // Adds the graphic's triangles; the list's transform is already this object's.
    virtual void Draw(UiDrawList& list, float alpha) = 0;
    // Whether a point in local space hits the graphic (its rectangle, by default).
    virtual bool IsRaycastHit(Vector2 localPoint) const;
    // Whether everything Draw adds lies inside the rectangle, so the renderer may skip the
    // graphic when the rectangle is clipped away.
    virtual bool DrawsInsideRect() const { return true; }

    // The colour actually drawn: colour times tint, with the inherited opacity.
    Color DrawColor(Color base, float alpha) const;

protected:
    Color m_color = Color::White();
    Color m_tint = Color::White();
    bool m_raycastTarget = true;
};

} // namespace host
