#pragma once

#include "host/core/Component.h"
#include "host/core/Rect.h"
#include "host/core/Vector2.h"
#include "host/ui/Affine2D.h"
#include "host/ui/UiKinds.h"

#include <array>
#include <memory>
#include <string>

namespace host {

// The layout rectangle of a screen object: where it sits inside its parent's rectangle
// (anchors, pivot, size delta, anchored position) and how it is turned and scaled about its
// pivot. Local space has the pivot at the origin; world space is screen pixels with the origin
// at the bottom-left and y upward.
class RectTransform : public Component {
public:
    using KindOf = RectTransform;
    static constexpr uint32_t kKind = UiKind::RectTransform;
    RectTransform() { AddKinds(kKind); }

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // A new screen object with a layout rectangle, under `parent` (which may be null).
    static RectTransform* CreateObject(std::string name, GameObject* parent = nullptr);
    static RectTransform* Of(const GameObject* object);

    Vector2 anchorMin() const { return m_anchorMin; }
    Vector2 anchorMax() const { return m_anchorMax; }
    Vector2 pivot() const { return m_pivot; }
    Vector2 anchoredPosition() const { return m_anchoredPosition; }
    Vector2 sizeDelta() const { return m_sizeDelta; }
    Vector2 localScale() const { return m_localScale; }
    float localRotation() const { return m_rotation; }  // degrees about z, counter-clockwise
    void SetAnchorMin(Vector2 v) { m_anchorMin = v; }
    void SetAnchorMax(Vector2 v) { m_anchorMax = v; }
    void SetAnchors(Vector2 min, Vector2 max) { m_anchorMin = min; m_anchorMax = max; }
    void SetPivot(Vector2 v) { m_pivot = v; }
    void SetAnchoredPosition(Vector2 v) { m_anchoredPosition = v; }
    void SetSizeDelta(Vector2 v) { m_sizeDelta = v; }
    void SetLocalScale(Vector2 v) { m_localScale = v; }
    void SetLocalRotation(float degrees) { m_rotation = degrees; }

    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The pivot's place in the parent's local space.
    Vector2 localPosition() const;
    void SetLocalPosition(Vector2 v);

    // This rectangle in its own local space.
    Rect rect() const;
    Vector2 Size() const { return rect().Size(); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    RectTransform* ParentRect() const;
    Affine2D LocalMatrix() const;
    Affine2D LocalToWorld() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // Axis-aligned bounds of the world corners.
    Rect WorldRect() const;
    // A world (screen) point in this rectangle's local space; false when the rectangle is
    // collapsed to nothing.
    bool ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectTransform>(*this); }

private:
    Rect ParentLocalRect() const;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100, 100};
    Vector2 m_localScale{1, 1};
    float m_rotation = 0.0f;
};

} // namespace host
