/*
 * Declares a control that keeps a number between two limits and mirrors it in two optional
 * rectangles. The public setters and the pointer handlers share the private Set, while Reversed
 * and AxisIndex reduce the direction to an axis and a sense for both drawing and dragging.
 */
#pragma once

#include "host/core/Event.h"
#include "host/ui/Selectable.h"

namespace host {

class RectTransform;

// A value between a minimum and a maximum, set by pressing or dragging along the slider; the
// fill and the handle follow the value.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Invoked with the stored value after clamping and rounding, and only when that differs from
    // the value before.
    Event<float> onValueChanged;

    float value() const { return m_value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    float minValue() const { return m_minValue; }
    float maxValue() const { return m_maxValue; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool v);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction d);

    RectTransform* fillRect() const { return m_fillRect.Get(); }
    RectTransform* handleRect() const { return m_handleRect.Get(); }
    void SetFillRect(RectTransform* r);
    void SetHandleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void RemapReferences(const ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override;

protected:
    // Brings the anchors in line with the stored value without notifying listeners.
    void OnEnable() override { UpdateVisuals(); }

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateDrag(Vector2 screenPoint);
    void UpdateVisuals();
    // True for directions that run against the growing coordinate. Drawing and dragging both
    // mirror the fraction by this test, so the handle stays under the pointer.
    bool Reversed() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }
    // 0 selects x and 1 selects y.
    int AxisIndex() const { return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1; }

    // Written by Set alone, so that a change is always clamped, drawn and reported together.
    float m_value = 0.0f;
    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    Direction m_direction = Direction::LeftToRight;
    // Either rectangle may be absent, so the code checks Get() before using it.
    ObjectRef<RectTransform> m_fillRect;
    ObjectRef<RectTransform> m_handleRect;
};

} // namespace host
