/*
 * Moves a content rectangle within a viewport from two sides: pointer events write the content's
 * anchored position at once, while the per-frame step carries the velocity on, springs or clamps
 * the content back and reports changes. Both sides measure in the viewport's local space and get
 * their correction from the same offset calculation. A drag keeps its starting point until it
 * ends, and the frame step leaves the position alone meanwhile, only sampling how fast the content
 * moves so that the release can continue at that speed.
 */
#include "host/ui/ScrollRect.h"

#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step reached or crossed the target: it lands exactly there and stops instead
    // of swinging to the other side.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

bool Same(const Vector2& a, const Vector2& b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }

} // namespace

void ScrollRect::SetContent(RectTransform* content) { m_content = content; }
void ScrollRect::SetViewport(RectTransform* viewport) { m_viewport = viewport; }

RectTransform* ScrollRect::viewport() const
{
    if (RectTransform* v = m_viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const
{
    const RectTransform* view = viewport();
    if (!view) return {};
    const Rect r = view->rect();
    return {r.Min(), r.Max()};
}

// The content's box in the viewport's local space, so that it compares directly with ViewBounds
// even when the two are scaled or turned differently. Empty when a rectangle is absent or the
// view's matrix has no inverse.
ScrollRect::Bounds ScrollRect::ContentBounds() const
{
    const RectTransform* view = viewport();
    const RectTransform* content = m_content.Get();
    if (!view || !content) return {};
    Affine2D toView;
    if (!view->LocalToWorld().TryInverse(toView)) return {};
    const Rect r = (toView * content->LocalToWorld()).TransformRectBounds(content->rect());
    Bounds b{r.Min(), r.Max()};
    // Content smaller than the view behaves as if as large as the view, around its pivot.
    const Bounds view_ = ViewBounds();
    const Vector2 viewSize = view_.Size();
    for (int axis = 0; axis < 2; ++axis) {
        const float size = At(b.max, axis) - At(b.min, axis);
        const float vs = At(viewSize, axis);
        if (size < vs) {
            // With a view 300 high, content 200 high and pivot y 1, all 100 spare units go below,
            // so short content rests against the top.
            const float excess = vs - size;
            const float pivot = At(content->pivot(), axis);
            At(b.min, axis) -= excess * pivot;
            At(b.max, axis) += excess * (1 - pivot);
        }
    }
    return b;
}

// The correction that would bring the content back over the view after moving it by `delta`; zero
// on an axis that is switched off or leaves no gap. A view from 0 to 100 with content from 20 to
// 320 gives -20. ContentBounds is never smaller than the view, so a gap can open at one end only.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (m_movementType == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    content.min += delta;
    content.max += delta;
    if (m_horizontal) {
        const float minOffset = view.min.x - content.min.x;
        const float maxOffset = view.max.x - content.max.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (m_vertical) {
        const float minOffset = view.min.y - content.min.y;
        const float maxOffset = view.max.y - content.max.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

// Needs a content: callers check for null first.
Vector2 ScrollRect::WithinReach(Vector2 position) const
{
    const Vector2 offset = CalculateOffset(position - m_content->anchoredPosition());
    position += offset;
    // The position now sits exactly at the edge; elastic movement gives back a dampened part of
    // the overshoot.
    if (m_movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    return position;
}

// Turns an overshoot into the stretch shown, with the same sign and always short of one view size.
// For 100 units past the edge of a 200-unit view: 1 - 1 / 1.275 is about 0.216, so about 43 units
// show.
float ScrollRect::RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0) return 0.0f;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

Vector2 ScrollRect::normalizedPosition() const
{
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    Vector2 n;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
        if (hidden <= 0.0001f) {
            // Everything shows: at the start (or past it) reads 0, past the far end 1.
            At(n, axis) = At(view.min, axis) > At(content.min, axis) + 0.001f ? 1.0f : 0.0f;
            continue;
        }
        At(n, axis) = (At(view.min, axis) - At(content.min, axis)) / hidden;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 v)
{
    SetNormalizedPositionAxis(v.x, 0);
    SetNormalizedPositionAxis(v.y, 1);
}

// Places the content so that `value` of its hidden length lies before the view. With a view from 0
// to 100 and content 300 long, 0.25 puts the content's lower end at -50. The value is not limited
// to 0..1, and an axis closed to dragging can still be set here.
void ScrollRect::SetNormalizedPositionAxis(float value, int axis)
{
    RectTransform* content = m_content.Get();
    if (!content) return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = At(bounds.Size(), axis) - At(view.Size(), axis);
    const float wantedMin = At(view.min, axis) - value * hidden;
    Vector2 position = content->anchoredPosition();
    const float move = wantedMin - At(bounds.min, axis);
    if (std::fabs(move) > 0.001f) {
        At(position, axis) += move;
        content->SetAnchoredPosition(position);
        // Leftover inertia would carry the content away from the place just set.
        m_velocity = {};
    }
}

bool ScrollRect::PointerToViewport(Vector2 screen, Vector2& local) const
{
    const RectTransform* view = viewport();
    return view && view->ScreenPointToLocal(screen, local);
}

// Drags, wheel turns and the frame step write through here, so a switched-off axis keeps its
// present value whatever they computed.
void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = m_content.Get();
    if (!content) return;
    const Vector2 current = content->anchoredPosition();
    if (!m_horizontal) position.x = current.x;
    if (!m_vertical) position.y = current.y;
    if (!Same(position, current)) content->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& e)
{
    if (!isActiveAndEnabled() || !m_content) return;
    if (!PointerToViewport(e.position, m_pointerStartLocal)) return;
    m_contentStartPosition = m_content->anchoredPosition();
    // Set last, once both starting points are stored: a press that cannot be mapped to the
    // viewport starts no drag, and OnDrag then ignores its moves.
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e)
{
    RectTransform* content = m_content.Get();
    if (!m_dragging || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!PointerToViewport(e.position, local)) return;
    // Measured from the start of the drag rather than added move by move, so the rubber band acts
    // on the full pointer distance and does not compound.
    SetContentAnchoredPosition(WithinReach(m_contentStartPosition + (local - m_pointerStartLocal)));
}

void ScrollRect::OnEndDrag(PointerEventData&) { m_dragging = false; }

void ScrollRect::OnScroll(PointerEventData& e)
{
    RectTransform* content = m_content.Get();
    if (!isActiveAndEnabled() || !content) return;
    Vector2 delta = e.scrollDelta;
    // A vertical-only view takes sideways wheel turns as vertical, and the reverse.
    if (m_vertical && !m_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (m_horizontal && !m_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Turning the wheel away from the user shows what lies above: the content moves down.
    Vector2 position = content->anchoredPosition();
    position.x += delta.x * scrollSensitivity;
    position.y -= delta.y * scrollSensitivity;
    // Past an end a wheel stretches the band as a drag does: one long turn would otherwise carry
    // the whole list out of view.
    SetContentAnchoredPosition(WithinReach(position));
    m_velocity = {};
}

// The order matters: settle the content, sample the drag speed against the previous position, and
// only then store the new position and notify.
void ScrollRect::LateUpdate()
{
    RectTransform* content = m_content.Get();
    if (!content) return;
    const float dt = Time::unscaledDeltaTime;
    const Vector2 offset = CalculateOffset({});
    if (!m_dragging && dt > 0 && (offset != Vector2{} || m_velocity != Vector2{})) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(m_velocity, axis);
            if (m_movementType == MovementType::Elastic && At(offset, axis) != 0) {
                const float current = At(position, axis);
                // The target is the current position plus its correction, which is the edge
                // itself.
                At(position, axis) = SmoothDamp(current, current + At(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, so the result does not
                // depend on the frame rate: at 0.135, 1000 units per second fall to 135 a second
                // later.
                v *= std::pow(decelerationRate, dt);
                // Below one unit per second the motion ends, since decay alone would never reach
                // zero.
                if (std::fabs(v) < 1) v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (m_movementType == MovementType::Clamped) {
            // The new position is not written yet, so the step is passed as a delta to the bounds
            // still in force.
            const Vector2 clampOffset = CalculateOffset(position - content->anchoredPosition());
            position += clampOffset;
        }
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && inertia && dt > 0) {
        const Vector2 newVelocity = (content->anchoredPosition() - m_prevPosition) / dt;
        // Blends in the newest speed by ten times the frame time, about 16% at 0.016 s, so one
        // jerky frame does not decide the speed at release.
        m_velocity = Vector2::Lerp(m_velocity, newVelocity, std::min(dt * 10, 1.0f));
    }
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    // Bounds count as well as position: a resized view or content changes the normalized position
    // without any scrolling. The first pass only records, as it has nothing to compare with.
    const bool moved = !m_hasPrev || !Same(content->anchoredPosition(), m_prevPosition) ||
                       !Same(bounds.min, m_prevContentBounds.min) || !Same(bounds.max, m_prevContentBounds.max) ||
                       !Same(view.min, m_prevViewBounds.min) || !Same(view.max, m_prevViewBounds.max);
    m_prevPosition = content->anchoredPosition();
    m_prevContentBounds = bounds;
    m_prevViewBounds = view;
    // Invoked after the stored state is updated, so a handler that moves the content is noticed on
    // the next pass.
    if (moved && m_hasPrev) onValueChanged.Invoke(normalizedPosition());
    m_hasPrev = true;
}

void ScrollRect::OnDisable()
{
    m_dragging = false;
    m_velocity = {};
}

void ScrollRect::RemapReferences(const ReferenceMap& map)
{
    m_content = map.Map(m_content.Get());
    m_viewport = map.Map(m_viewport.Get());
}

// The copy starts without the original's listeners, and its first pass records its own state
// instead of reporting a change against the copied values.
std::unique_ptr<Component> ScrollRect::Clone() const
{
    auto copy = std::make_unique<ScrollRect>(*this);
    copy->onValueChanged.Clear();
    copy->m_hasPrev = false;
    return copy;
}

} // namespace host
