#pragma once

#include "host/core/Component.h"
#include "host/core/Event.h"
#include "host/core/ObjectCloner.h"
#include "host/core/ObjectRef.h"
#include "host/core/Rect.h"
#include "host/ui/PointerEventData.h"

namespace host {

class RectTransform;

// A scroll view: the content rectangle moves inside the viewport when dragged or wheeled,
// keeps moving after release (inertia) and springs back inside its bounds (elastic) or stops at
// them (clamped). onValueChanged reports the normalized position whenever it moves. The drag
// hooks and the after-frame step are virtual for lists that recycle their rows.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IReferenceRemap {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Event<Vector2> onValueChanged;

    RectTransform* content() const { return m_content.Get(); }
    void SetContent(RectTransform* content);
    // The viewport; the scroll view's own rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);
    bool horizontal() const { return m_horizontal; }
    bool vertical() const { return m_vertical; }
    void SetHorizontal(bool v) { m_horizontal = v; }
    void SetVertical(bool v) { m_vertical = v; }
    MovementType movementType() const { return m_movementType; }
    void SetMovementType(MovementType t) { m_movementType = t; }
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 40.0f;

    Vector2 velocity() const { return m_velocity; }
    void SetVelocity(Vector2 v) { m_velocity = v; }
    void StopMovement() { m_velocity = {}; }

    // 0 at the left or bottom end of the content, 1 at the right or top end.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }
    bool IsDragging() const { return m_dragging; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    // Inertia, springing back and the change notification; run once a frame.
    virtual void LateUpdate();

    void RemapReferences(const ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override;

protected:
    void Update() override { LateUpdate(); }
    void OnDisable() override;

    void SetContentAnchoredPosition(Vector2 position);

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    // Where a move to `position` may take the content: inside its bounds when clamped, only
    // part of the way past them (the rubber band) when elastic.
    Vector2 WithinReach(Vector2 position) const;
    void SetNormalizedPositionAxis(float value, int axis);
    static float RubberDelta(float overStretching, float viewSize);
    bool PointerToViewport(Vector2 screen, Vector2& local) const;

    ObjectRef<RectTransform> m_content;
    ObjectRef<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;

    Vector2 m_velocity;
    bool m_dragging = false;
    Vector2 m_pointerStartLocal;
    Vector2 m_contentStartPosition;
    Vector2 m_prevPosition;
    Bounds m_prevContentBounds;
    Bounds m_prevViewBounds;
    bool m_hasPrev = false;
};

} // namespace host
