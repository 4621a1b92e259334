/*
 * Places items on a ring around a focused front item and turns the ring by drag or swipe. The
 * first item's angle drives everything: AssignAngles derives the other angles from it, updates the
 * focus and repositions the items. Update reads input first, then advances a running turn, which
 * StartTurn sets up and RunTurn eases to its target. Angles are in degrees, with 0 at the front.
 */
#include "ui/framework/CarouselList.h"

#include "host/core/GameObject.h"
#include "host/core/Input.h"
#include "host/core/Mathf.h"
#include "host/core/Quaternion.h"
#include "host/core/Time.h"
#include "host/ui/RectTransform.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using host::Input;
using host::Vector3;

namespace {

constexpr float kSwipeSeconds = 0.5f;
constexpr float kSwipePixels = 40.0f;
// Compared with the sideways share of the movement, not with a rise over run: 60 pixels across and
// 80 up give 60 / 100 = 0.6, which just counts.
constexpr float kSwipeSlope = 0.6f;

} // namespace

// Brings an angle into 0 to 360, both ends possible: 370 becomes 10, -30 becomes 330, while 360
// and -360 both give 360.
float CarouselList::WrapAngle(float angle)
{
    if (angle > 360.0f) return std::fmod(angle, 360.0f);
    if (angle < 0.0f) return 360.0f - std::fmod(std::fabs(angle), 360.0f);
    return angle;
}

host::GameObject* CarouselList::GetItem(int index) const
{
    if (index < 0 || index >= GetItemCount()) return nullptr;
    return m_listItems[static_cast<size_t>(index)].m_item;
}

void CarouselList::Start()
{
    if (m_forcedSpacing > 0.0f) m_angleInc = m_forcedSpacing;
}

void CarouselList::AddItem(host::GameObject* newItem)
{
    if (!newItem) return;
    newItem->SetParent(gameObject());
    m_listItems.push_back({newItem, 0.0f});
    const int count = GetItemCount();
    if (m_forcedSpacing > 0.0f) {
        m_angleInc = m_forcedSpacing;
        // Half the width of the fan. Five items 30 apart give 30 * (4 * 0.5 + 0.5) = 75.
        m_loopAngle = m_forcedSpacing * ((count - 1) * 0.5f + 0.5f);
    } else {
        m_loopAngle = 0.0f;
        // Without forced spacing the items share the full circle, so four items stand 90 apart and
        // each addition changes the step.
        m_angleInc = 360.0f / static_cast<float>(count);
    }
    for (int i = 0; i < count; ++i) {
        // Counts forward from the focused item, wrapping at the end; the second modulo keeps a
        // negative difference in range.
        const int steps = ((i - m_currentItemIndex) % count + count) % count;
        m_listItems[static_cast<size_t>(i)].m_currentAngle = m_angleInc * static_cast<float>(steps);
    }
    // With forced spacing the items fan out on both sides of the focused one.
    for (int j = m_currentItemIndex - 1; j >= m_currentItemIndex - count + 1; --j) {
        const int k = (j % count + count) % count;
        CarouselItem& item = m_listItems[static_cast<size_t>(k)];
        if (count > 2 && m_loopAngle > 0.0f && item.m_currentAngle > m_loopAngle) {
            const CarouselItem& next = m_listItems[static_cast<size_t>((k + 1) % count)];
            item.m_currentAngle = WrapAngle(next.m_currentAngle - m_angleInc);
        }
    }
    RepositionItems();
}

Vector3 CarouselList::OffsetAt(float angle) const
{
    // The ring is seen edge on from the front: forward points at the viewer.
    return host::Quaternion::AngleAxis(angle, Vector3::Up()) * Vector3(0, 0, -1) * m_radius;
}

void CarouselList::RepositionItems()
{
    for (CarouselItem& item : m_listItems) {
        const float angle = item.m_currentAngle;
        // Hides the far side symmetrically: with a limit of 100, angles strictly between 100 and
        // 260 are switched off.
        if (angle > hideBeyondAngle && angle < 360.0f - hideBeyondAngle) {
            item.m_item->SetActive(false);
            continue;
        }
        item.m_item->SetActive(true);
        const Vector3 offset = OffsetAt(angle);
        host::RectTransform* rt = host::RectTransform::Of(item.m_item);
        if (!rt) continue;
        if (m_fakePerspective) {
            // Folds both sides onto one distance from the front, so 270 counts as 90. With scales
            // from 0.5 to 1, that distance gives 0.75, and hardMinScale is the floor.
            const float fromFront = angle <= 180.0f ? angle : 360.0f - angle;
            const float scale = std::max(minScale + (maxScale - minScale) * (1.0f - fromFront / 180.0f), hardMinScale);
            if (scale <= 0.0f) {
                item.m_item->SetActive(false);
                continue;
            }
            rt->SetLocalScale({scale, scale});
        }
        rt->SetLocalPosition({offset.x, offset.y});
    }
    SortBackToFront();
}

// Children are drawn in order: the farthest first, the focused front item last.
void CarouselList::SortBackToFront()
{
    m_order.resize(m_listItems.size());
    std::iota(m_order.begin(), m_order.end(), 0);
    // A larger z is farther away, so descending order puts the back first. The stable sort keeps
    // items of equal depth in list order, so they do not swap places between frames.
    std::stable_sort(m_order.begin(), m_order.end(), [this](int a, int b) {
        return OffsetAt(m_listItems[static_cast<size_t>(a)].m_currentAngle).z >
               OffsetAt(m_listItems[static_cast<size_t>(b)].m_currentAngle).z;
    });
    bool inOrder = true;
    for (size_t i = 0; i < m_order.size() && inOrder; ++i) {
        const host::GameObject* item = m_listItems[static_cast<size_t>(m_order[i])].m_item;
        // Compares against the last children only, since re-added items go to the end, after any
        // other child. When the order already fits, nothing is re-parented.
        inOrder = gameObject()->GetChild(static_cast<int>(gameObject()->childCount() - m_order.size() + i)) == item;
    }
    if (inOrder) return;
    // Taken off and put back, each goes to the end of the children.
    for (int index : m_order) {
        host::GameObject* item = m_listItems[static_cast<size_t>(index)].m_item;
        item->SetParent(nullptr);
        item->SetParent(gameObject());
    }
}

void CarouselList::AssignAngles(float first)
{
    const int count = GetItemCount();
    const int focused = m_currentItemIndex;
    float a = first;
    for (int i = 0; i < count; ++i, a += m_angleInc) {
        float angle = WrapAngle(a);
        // Applies only to a forced-spacing fan of three or more. With five items 30 apart the loop
        // is 150 long, so the fourth item at 90 moves to -60, which wraps to 300.
        if (m_loopAngle > 0.0f && count > 2 && angle > m_loopAngle && angle < 360.0f - m_loopAngle) {
            const float loop = static_cast<float>(count) * m_angleInc;
            angle = WrapAngle(i == 0 && !m_clockWise ? angle + loop : angle - loop);
        }
        m_listItems[static_cast<size_t>(i)].m_currentAngle = angle;
        // An item takes the focus within 45% of a step from the front, which is 40.5 degrees for a
        // step of 90. Midway between two items neither qualifies and the old focus stays.
        if (angle < 0.45f * m_angleInc || angle > 360.0f - 0.45f * m_angleInc) m_currentItemIndex = i;
    }
    // Listeners are told once all angles are set but before the items are moved on screen.
    if (m_currentItemIndex != focused) FocusChanged.Invoke();
    RepositionItems();
}

void CarouselList::StartTurn(float from, float to)
{
    m_startAngle = from;
    m_targetAngle = to;
    m_turnElapsed = 0.0f;
    float change = m_targetAngle - m_startAngle;
    // Drops whole turns. If a first item at 350 is sent to -180, the change of -530 becomes -170,
    // which ends at the same place. RunTurn must reduce it the same way to match this duration.
    if (std::fabs(change) >= 360.0f) change = std::fmod(change, 360.0f);
    // A speed of zero or less turns at once.
    tweenDur = m_speed > 0.0f ? std::fabs(change) / m_speed : 0.0f;
    rotating = true;
}

void CarouselList::Snap()
{
    const float start = m_listItems.front().m_currentAngle;
    // Rounds to the nearest step: with steps of 90, 100 goes to 90. A zero step would divide by
    // zero, so the angle is then kept.
    const float target = m_angleInc > 0.0f ? static_cast<float>(host::Mathf::RoundToInt(start / m_angleInc)) * m_angleInc : start;
    m_clockWise = target < start;
    averageVelocity = 0.0f;
    StartTurn(start, target);
}

void CarouselList::RunTurn(float dt)
{
    float change = m_targetAngle - m_startAngle;
    if (std::fabs(change) >= 360.0f) change = std::fmod(change, 360.0f);
    m_turnElapsed += dt;
    // Ends exactly on the target, so easing leaves no remainder. A duration of zero also finishes
    // here, before the tween is asked to work with it.
    if (m_turnElapsed >= tweenDur) {
        rotating = false;
        AssignAngles(m_targetAngle);
        return;
    }
    AssignAngles(Tweener::Tween(m_easing, m_turnElapsed, m_startAngle, change, tweenDur, 0.0f, 0.0f));
}

void CarouselList::HandleDrag(float dt)
{
    const host::Vector2 pointer = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
        recentVelocity.fill(0.0f);
        velocityIterator = 0;
        averageVelocity = 0.0f;
        // Grabbing the ring cancels a turn in progress, and clearing the velocities above stops a
        // glide.
        rotating = false;
        m_pressStartTime = host::Time::time;
        m_mouseStartLoc = m_lastPointer = pointer;
    } else if (Input::GetMouseButton(0)) {
        const float step = (pointer.x - m_lastPointer.x) * m_speed * dt;
        recentVelocity[static_cast<size_t>(velocityIterator)] = step;
        m_lastPointer = pointer;
        // Moving right lowers the first angle, the same direction the glide below takes when
        // m_clockWise is true.
        AssignAngles(m_listItems.front().m_currentAngle - step);
        velocityIterator = (velocityIterator + 1) % static_cast<int>(recentVelocity.size());
    }
    if (Input::GetMouseButtonUp(0)) {
        if (!m_residualVelocity) {
            Snap();
            return;
        }
        const float mean = (recentVelocity[0] + recentVelocity[1] + recentVelocity[2]) / 3.0f;
        m_clockWise = mean > 0.0f;
        averageVelocity = std::fabs(mean);
        // A release with no mean movement would never enter the glide below, so it settles at
        // once.
        if (averageVelocity == 0.0f) Snap();
        return;
    }
    if (!Input::GetMouseButton(0) && m_residualVelocity && averageVelocity > 0.0f) {
        const float first = m_listItems.front().m_currentAngle;
        // Glides after release, losing 5% of its speed per update until it falls below 1 degree,
        // then snaps to a step. A speed of 2 lasts 14 updates.
        AssignAngles(m_clockWise ? first - averageVelocity : first + averageVelocity);
        averageVelocity *= 0.95f;
        if (averageVelocity < 1.0f) Snap();
    }
}

void CarouselList::HandleSwipe()
{
    const host::Vector2 pointer = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
        m_mouseStartLoc = pointer;
        m_pressDuration = 0.0f;
        m_swiped = false;
    } else if (Input::GetMouseButton(0)) {
        m_pressDuration += host::Time::deltaTime;
    }
    if (!Input::GetMouseButtonUp(0)) return;
    const host::Vector2 moved = pointer - m_mouseStartLoc;
    m_mouseDistance = moved.Length();
    // Slow presses and short movements are ignored; this also keeps a zero distance out of the
    // division below.
    if (m_pressDuration > kSwipeSeconds || m_mouseDistance <= kSwipePixels) return;
    const float slope = moved.x / m_mouseDistance;
    if (slope > -kSwipeSlope && slope < kSwipeSlope) return;
    const bool clockWise = slope >= kSwipeSlope;
    if (rotating && clockWise != m_clockWise) changedDir = true;
    m_clockWise = clockWise;
    m_swiped = true;
    const float step = clockWise ? -m_angleInc : m_angleInc;
    const float from = m_listItems.front().m_currentAngle;
    // During a turn the new step is added to the old target, not to the present angle, so quick
    // swipes add up and still end on a step. At 40 on the way to 90, another forward swipe aims
    // for 180.
    StartTurn(from, (rotating ? m_targetAngle : from) + step);
}

void CarouselList::Update()
{
    const float dt = host::Time::deltaTime;
    // The input handlers and the turn read the first item, so an empty list must be kept out.
    if (m_interactable && !m_listItems.empty() && !UIManager::Locked()) {
        if (m_controlMethod == CarouselControl::Drag) HandleDrag(dt);
        else if (m_controlMethod == CarouselControl::Swipe) HandleSwipe();
    }
    // Outside the input check, so a turn already started finishes even while input is locked; a
    // drag glide, run by HandleDrag, pauses instead.
    if (rotating && !m_listItems.empty()) RunTurn(dt);
}
