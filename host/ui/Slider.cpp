/*
 * Turns setter calls and pointer positions into a clamped value and shows it through the anchors
 * of the fill and the handle. Value and limit changes end in Set, which clamps, stores, redraws
 * and then notifies. A press or drag goes through UpdateDrag, which finds the pointer's place
 * along the track as a fraction and passes it to SetNormalizedValue.
 */
#include "host/ui/Slider.h"

#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace host {

float Slider::ClampValue(float v) const
{
    // The limits are sorted first because std::clamp needs its lower bound no greater than its
    // upper. With a minimum of 10 and a maximum of 0, a request for 12 gives 10.
    v = std::clamp(v, std::min(m_minValue, m_maxValue), std::max(m_minValue, m_maxValue));
    if (m_wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify)
{
    v = ClampValue(v);
    // Compared after clamping: at 1 in a range of 0 to 1, a request for 5 becomes 1 again and
    // notifies nobody.
    const bool changed = v != m_value;
    m_value = v;
    // Needed even when the value stays the same, since a new limit still moves its place: 5 sits
    // at 0.5 in 0 to 10 but at 0.25 in 0 to 20.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(m_value);
}

float Slider::normalizedValue() const
{
    // Equal limits would divide by zero below, so the slider counts as empty.
    if (m_maxValue == m_minValue) return 0.0f;
    return std::clamp((m_value - m_minValue) / (m_maxValue - m_minValue), 0.0f, 1.0f);
}

// The inverse of normalizedValue: 0.25 between 10 and 20 gives 12.5, which Set makes 13 when whole
// numbers are on.
void Slider::SetNormalizedValue(float v) { SetValue(m_minValue + (m_maxValue - m_minValue) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::SetMinValue(float v)
{
    m_minValue = v;
    // Setting the current value again pulls it into the new range; listeners hear of it only if it
    // had to move.
    Set(m_value, true);
}

void Slider::SetMaxValue(float v)
{
    m_maxValue = v;
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool v)
{
    m_wholeNumbers = v;
    Set(m_value, true);
}

void Slider::SetDirection(Direction d)
{
    m_direction = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r)
{
    m_fillRect = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r)
{
    m_handleRect = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    const int axis = AxisIndex();
    const float n = normalizedValue();
    if (RectTransform* fill = m_fillRect.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        float& lo = axis == 0 ? min.x : min.y;
        float& hi = axis == 0 ? max.x : max.y;
        // Only one edge moves. At n = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
        if (Reversed()) lo = 1 - n;
        else hi = n;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        const float at = Reversed() ? 1 - n : n;
        // Equal anchors pin the handle to a point on the sliding axis, while it keeps spanning its
        // parent on the other.
        if (axis == 0) min.x = max.x = at;
        else min.y = max.y = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(Vector2 screenPoint)
{
    // The area the handle (or fill) moves in is its parent's rectangle.
    RectTransform* area = nullptr;
    if (RectTransform* h = m_handleRect.Get()) area = h->ParentRect();
    if (!area) {
        if (RectTransform* f = m_fillRect.Get()) area = f->ParentRect();
    }
    if (!area) area = GetComponent<RectTransform>();
    Vector2 local;
    if (!area || !area->ScreenPointToLocal(screenPoint, local)) return;
    const Rect r = area->rect();
    const int axis = AxisIndex();
    const float extent = axis == 0 ? r.width : r.height;
    if (extent <= 0) return;
    // With r.x = -50 and a width of 200, a local x of 100 gives 0.75, or 0.25 once reversed.
    // Points past the ends are clamped by SetNormalizedValue.
    float n = ((axis == 0 ? local.x - r.x : local.y - r.y)) / extent;
    if (Reversed()) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e)
{
    Selectable::OnPointerDown(e);
    if (IsInteractable()) UpdateDrag(e.position);
}

void Slider::OnDrag(PointerEventData& e)
{
    if (IsInteractable()) UpdateDrag(e.position);
}

void Slider::RemapReferences(const ReferenceMap& map)
{
    Selectable::RemapReferences(map);
    m_fillRect = map.Map(m_fillRect.Get());
    m_handleRect = map.Map(m_handleRect.Get());
}

std::unique_ptr<Component> Slider::Clone() const
{
    auto copy = std::make_unique<Slider>(*this);
    copy->onValueChanged.Clear();
    return copy;
}

} // namespace host
