/*
 * Supplies the defaults that graphics share: a hit test against the whole rectangle, edges
 * included, and the colour finally drawn.
 */
#include "host/ui/Graphic.h"

#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"

namespace host {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::IsRaycastHit(Vector2 localPoint) const
{
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    const Rect r = rt->rect();
    return localPoint.x >= r.x && localPoint.x <= r.xMax() && localPoint.y >= r.y && localPoint.y <= r.yMax();
}

Color Graphic::DrawColor(Color base, float alpha) const
{
    // Alpha has three factors: 0.8 with tint 0.5 and inherited 0.5 gives 0.2.
    return {base.r * m_tint.r, base.g * m_tint.g, base.b * m_tint.b, base.a * m_tint.a * alpha};
}

} // namespace host
