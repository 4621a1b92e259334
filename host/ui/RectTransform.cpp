/*
 * Derives a rectangle's size, position and transforms from its anchors, pivot, offsets, turn and
 * scale. Nothing derived is stored: each query climbs through the parents again, so a change
 * anywhere above shows at once, at a cost that grows with depth. Sizes come down through
 * ParentLocalRect, and places on the screen through the product of the local matrices.
 */
#include "host/ui/RectTransform.h"

#include "host/core/GameObject.h"
#include "host/ui/RectMath.h"

namespace host {

RectTransform* RectTransform::CreateObject(std::string name, GameObject* parent)
{
    GameObject* object = GameObject::Create(std::move(name), parent);
    return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(const GameObject* object)
{
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

RectTransform* RectTransform::ParentRect() const
{
    const GameObject* object = gameObject();
    return object ? Of(object->parent()) : nullptr;
}

// Without a parent rectangle a default Rect stands in for it.
Rect RectTransform::ParentLocalRect() const
{
    const RectTransform* parent = ParentRect();
    return parent ? parent->rect() : Rect{};
}

Vector2 RectTransform::offsetMin() const { return RectMath::OffsetMin(m_anchoredPosition, m_sizeDelta, m_pivot); }
Vector2 RectTransform::offsetMax() const { return RectMath::OffsetMax(m_anchoredPosition, m_sizeDelta, m_pivot); }

// The opposite corner's offset is read before anything is written, so that corner stays put while
// position and size both change.
void RectTransform::SetOffsetMin(Vector2 v) { RectMath::FromOffsets(v, offsetMax(), m_pivot, m_anchoredPosition, m_sizeDelta); }
void RectTransform::SetOffsetMax(Vector2 v) { RectMath::FromOffsets(offsetMin(), v, m_pivot, m_anchoredPosition, m_sizeDelta); }

Rect RectTransform::rect() const
{
    const Rect inParent = RectMath::ChildRect(ParentLocalRect(), m_anchorMin, m_anchorMax, m_pivot, m_anchoredPosition,
                                              m_sizeDelta);
    // Only the size is taken from the parent's space; the pivot then sets the origin.
    return RectMath::LocalRect(inParent.Size(), m_pivot);
}

Vector2 RectTransform::localPosition() const
{
    const Rect inParent = RectMath::ChildRect(ParentLocalRect(), m_anchorMin, m_anchorMax, m_pivot, m_anchoredPosition,
                                              m_sizeDelta);
    return inParent.Min() + Vector2::Scale(m_pivot, inParent.Size());
}

// The local position moves one for one with the anchored position, so adding the difference lands
// exactly on `v`.
void RectTransform::SetLocalPosition(Vector2 v) { m_anchoredPosition += v - localPosition(); }

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int i = static_cast<int>(axis);
    const Vector2 parentSize = ParentLocalRect().Size();
    // The part of the size that the anchors already give. Anchors 0 and 1 in a parent 200 wide
    // give 200, so a size of 150 needs a delta of -50.
    const float stretched = (i == 0 ? m_anchorMax.x - m_anchorMin.x : m_anchorMax.y - m_anchorMin.y) *
                            (i == 0 ? parentSize.x : parentSize.y);
    if (i == 0) m_sizeDelta.x = size - stretched;
    else m_sizeDelta.y = size - stretched;
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    if (horizontal) {
        m_anchorMin.x = m_anchorMax.x = anchor;
        m_sizeDelta.x = size;
        // For the right edge, inset 10, size 100 and pivot 0.5 give -60: the pivot is 60 left of
        // the edge and the near side 10 left of it.
        m_anchoredPosition.x = fromEnd ? -inset - size * (1 - m_pivot.x) : inset + size * m_pivot.x;
    } else {
        m_anchorMin.y = m_anchorMax.y = anchor;
        m_sizeDelta.y = size;
        m_anchoredPosition.y = fromEnd ? -inset - size * (1 - m_pivot.y) : inset + size * m_pivot.y;
    }
}

Affine2D RectTransform::LocalMatrix() const { return Affine2D::TRS(localPosition(), m_rotation, m_localScale); }

Affine2D RectTransform::LocalToWorld() const
{
    Affine2D m = LocalMatrix();
    // Parents multiply from the left, so a point passes through its own matrix first. The climb
    // ends at the first ancestor without a RectTransform.
    for (const RectTransform* p = ParentRect(); p; p = p->ParentRect()) m = p->LocalMatrix() * m;
    return m;
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const
{
    const Affine2D m = LocalToWorld();
    const Rect r = rect();
    return {m.TransformPoint(r.Min()), m.TransformPoint({r.x, r.yMax()}), m.TransformPoint(r.Max()),
            m.TransformPoint({r.xMax(), r.y})};
}

Rect RectTransform::WorldRect() const { return LocalToWorld().TransformRectBounds(rect()); }

bool RectTransform::ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const
{
    Affine2D inverse;
    // On failure `local` is left as the caller had it.
    if (!LocalToWorld().TryInverse(inverse)) return false;
    local = inverse.TransformPoint(screenPoint);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const
{
    Vector2 local;
    if (!ScreenPointToLocal(screenPoint, local)) return false;
    const Rect r = rect();
    // Tested in local space, so a turned rectangle is matched by its true shape and not its
    // bounds. Points on the edges count as inside.
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

} // namespace host
