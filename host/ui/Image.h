#pragma once

#include "host/sdl/Sprite.h"
#include "host/ui/Graphic.h"

#include <memory>

namespace host {

// A sprite, or a plain colour when there is none: drawn whole (simple), as nine slices that
// keep their borders (sliced), or partly (filled, as for bars and timers).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1; radial 90 corners
    // BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; radial 180 and 360 Bottom 0, Left 1,
    // Top 2, Right 3.

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    Type type() const { return m_type; }
    void SetType(Type t) { m_type = t; }
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod m) { m_fillMethod = m; }
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float v) { m_fillAmount = v < 0 ? 0 : (v > 1 ? 1 : v); }
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int v) { m_fillOrigin = v; }
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool v) { m_fillClockwise = v; }
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool v) { m_preserveAspect = v; }

    void Draw(UiDrawList& list, float alpha) override;

    // The sprite's own size (0 without one).
    float preferredWidth() const override;
    float preferredHeight() const override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

    // The area drawn for a simple image inside `r`, honouring preserve-aspect.
    Rect DrawnRect(const Rect& r) const;

private:
    void DrawSimple(UiDrawList& list, const Rect& r, Color c);
    void DrawSliced(UiDrawList& list, const Rect& r, Color c);
    void DrawFilled(UiDrawList& list, const Rect& r, Color c);
    void DrawRadial(UiDrawList& list, const Rect& r, Color c);
    Rect SpriteUv() const;

    std::shared_ptr<Sprite> m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1.0f;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
};

} // namespace host
