/*
 * Turns the frame's pointer input into handler calls on components. Process replays the events in
 * order; each position is hit tested from the last root canvas to the first, and the nearest
 * object from the hit upward with a suitable handler receives the call. Press, drag, hover and
 * selection stay in one shared State between events and frames, so a release is judged against the
 * press that began it. Handlers can change that state, which is why references are read again
 * after calls.
 */
#include "host/ui/EventSystem.h"

#include "host/core/Input.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/Mask.h"
#include "host/ui/RectTransform.h"

#include <algorithm>

namespace host {

namespace {

struct State {
    PointerEventData data;
    bool pressed = false;
    ObjectRef<GameObject> hovered;
    ObjectRef<GameObject> selected;
};

State& S()
{
    static State state;
    return state;
}

// The void pointer must go back to exactly the type it came from before dynamic_cast can find the
// component, so the caller, which knows that type, supplies the cast.
GameObject* ObjectOf(void* handler, Component* (*cast)(void*))
{
    Component* c = handler ? cast(handler) : nullptr;
    return c ? c->gameObject() : nullptr;
}

template <typename T>
GameObject* HandlerObject(GameObject* start)
{
    T* handler = EventSystem::FindHandler<T>(start);
    return ObjectOf(handler, [](void* h) { return dynamic_cast<Component*>(static_cast<T*>(h)); });
}

// Calls f on every enabled component of `object` that takes events of type T.
template <typename T, typename F>
void Execute(GameObject* object, F f)
{
    if (!object || !object->activeInHierarchy()) return;
    for (Component* c : object->GetAllComponents()) {
        // An earlier handler in this loop may have destroyed or disabled this component.
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        if (T* handler = dynamic_cast<T*>(c)) f(*handler);
    }
}

bool Blocked(const GameObject* object)
{
    const CanvasGroup* group = object->GetComponent<CanvasGroup>();
    return group && group->enabled() && !group->blocksRaycasts();
}

void Collect(GameObject* object, Vector2 point, std::vector<Graphic*>& hits, bool firstOnly)
{
    if (!object->activeSelf() || Blocked(object)) return;
    if (const Canvas* canvas = object->GetComponent<Canvas>(); canvas && !canvas->enabled()) return;
    const RectTransform* rt = RectTransform::Of(object);
    if (const Mask* mask = object->GetComponent<Mask>(); mask && mask->enabled() && rt &&
                                                         !rt->ContainsScreenPoint(point)) {
        return;  // nothing below a mask is hit outside it
    }
    const auto& children = object->children();
    // Children lie over their parent and later siblings over earlier ones, so walking in reverse,
    // with the object itself last, gathers hits topmost first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Collect(*it, point, hits, firstOnly);
        if (firstOnly && !hits.empty()) return;
    }
    if (!rt) return;
    bool hit = false;
    object->ForEachComponent([&](Component* c) {
        auto* graphic = KindCast<Graphic>(c);
        // One hit per object is enough; returning doesn't end the walk over the components, so the
        // flag skips the rest.
        if (hit || !graphic || !graphic->enabled() || !graphic->raycastTarget()) return;
        Vector2 local;
        if (rt->ScreenPointToLocal(point, local) && graphic->IsRaycastHit(local)) {
            hits.push_back(graphic);
            hit = true;
        }
    });
}

// The object hit, or null when nothing is, or when what is hit is locked (its group is not
// interactable): a locked screen still stops touches from reaching what lies behind it.
GameObject* TouchTarget(Vector2 point)
{
    Graphic* hit = EventSystem::Raycast(point);
    if (!hit) return nullptr;
    GameObject* object = hit->gameObject();
    return CanvasGroup::EffectiveInteractable(object) ? object : nullptr;
}

void UpdateHover(GameObject* target)
{
    State& s = S();
    // Hover belongs to the nearest object with an enter handler, so moving between parts of that
    // object causes no exit or enter.
    GameObject* enter = HandlerObject<IPointerEnterHandler>(target);
    if (enter == s.hovered.Get()) return;
    if (GameObject* old = s.hovered.Get()) Execute<IPointerExitHandler>(old, [&](auto& h) { h.OnPointerExit(s.data); });
    s.hovered = enter;
    if (enter) Execute<IPointerEnterHandler>(enter, [&](auto& h) { h.OnPointerEnter(s.data); });
}

void PointerDown(Vector2 pos)
{
    State& s = S();
    // Each press starts with fresh data, so nothing of an earlier drag or click carries over.
    s.data = PointerEventData{};
    s.data.position = s.data.pressPosition = pos;
    s.pressed = true;
    GameObject* target = TouchTarget(pos);
    s.data.pointerEnter = target;
    s.data.rawPointerPress = target;
    UpdateHover(target);
    // Pressing where nothing can be selected passes null and so clears the selection.
    EventSystem::SetSelectedGameObject(HandlerObject<ISelectHandler>(target));
    if (!target) return;

    GameObject* press = HandlerObject<IPointerDownHandler>(target);
    if (press) Execute<IPointerDownHandler>(press, [&](auto& h) { h.OnPointerDown(s.data); });
    else press = HandlerObject<IPointerClickHandler>(target);
    // PointerUp compares this object with the click handler under the pointer. Without a down
    // handler, the click handler's own object counts as pressed.
    s.data.pointerPress = press;
    s.data.pointerDrag = HandlerObject<IDragHandler>(target);
    s.data.eligibleForClick = true;
}

void PointerMove(Vector2 pos)
{
    State& s = S();
    s.data.delta = pos - s.data.position;
    s.data.position = pos;
    GameObject* target = TouchTarget(pos);
    s.data.pointerEnter = target;
    UpdateHover(target);
    GameObject* drag = s.data.pointerDrag.Get();
    if (!s.pressed || !drag) return;
    // Distance is measured from the press point, not the last move: with a threshold of 10, going
    // from (100, 100) to (106, 108) is exactly 10 and starts the drag.
    if (!s.data.dragging && (pos - s.data.pressPosition).Length() >= EventSystem::pixelDragThreshold) {
        Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(s.data); });
        s.data.dragging = true;
        // A drag that goes elsewhere than the press ends the press without a click.
        if (GameObject* press = s.data.pointerPress.Get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(s.data); });
            s.data.eligibleForClick = false;
            s.data.pointerPress.Reset();
        }
    }
    // The move that starts a drag also delivers its first OnDrag.
    if (s.data.dragging) {
        if (GameObject* d = s.data.pointerDrag.Get()) Execute<IDragHandler>(d, [&](auto& h) { h.OnDrag(s.data); });
    }
}

void PointerUp(Vector2 pos)
{
    State& s = S();
    if (!s.pressed) return;
    // Lets hover and drag catch up when the release comes at a position no move reported.
    if (pos != s.data.position) PointerMove(pos);
    s.data.delta = {};
    GameObject* press = s.data.pointerPress.Get();
    if (press) Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(s.data); });
    GameObject* clickUnder = HandlerObject<IPointerClickHandler>(TouchTarget(pos));
    // Read again because OnPointerUp has just run. A click needs press and release to lead to the
    // same object.
    press = s.data.pointerPress.Get();
    if (press && s.data.eligibleForClick && press == clickUnder) {
        Execute<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(s.data); });
    }
    if (s.data.dragging) {
        if (GameObject* d = s.data.pointerDrag.Get()) Execute<IEndDragHandler>(d, [&](auto& h) { h.OnEndDrag(s.data); });
    }
    s.data.dragging = false;
    s.data.eligibleForClick = false;
    s.data.pointerPress.Reset();
    s.data.pointerDrag.Reset();
    s.pressed = false;
}

void PointerScroll(Vector2 pos, Vector2 steps)
{
    State& s = S();
    GameObject* target = HandlerObject<IScrollHandler>(TouchTarget(pos));
    if (!target) return;
    // A copy, so scrolling leaves the shared position alone, from which the next move takes its
    // delta.
    PointerEventData data = s.data;
    data.position = pos;
    data.scrollDelta = steps;
    Execute<IScrollHandler>(target, [&](auto& h) { h.OnScroll(data); });
}

} // namespace

void EventSystem::Process()
{
    // Copied: a handler may inject more input, which waits for the next frame.
    const std::vector<PointerInput> events = Input::FramePointerEvents();
    for (const PointerInput& e : events) {
        switch (e.kind) {
        case PointerInput::Kind::Down: PointerDown(e.position); break;
        case PointerInput::Kind::Move: PointerMove(e.position); break;
        case PointerInput::Kind::Up: PointerUp(e.position); break;
        case PointerInput::Kind::Scroll: PointerScroll(e.position, e.scroll); break;
        }
    }
}

// Forgets press, hover and selection without calling the exit, deselect or end-drag handlers.
void EventSystem::Reset() { S() = State{}; }

Graphic* EventSystem::Raycast(Vector2 screenPoint)
{
    std::vector<Graphic*> hits;
    const std::vector<Canvas*> roots = Canvas::RootCanvases();
    // Stops at the first canvas with a hit, and Collect returns early too, so at most one graphic
    // is gathered.
    for (auto it = roots.rbegin(); it != roots.rend() && hits.empty(); ++it) {
        Collect((*it)->gameObject(), screenPoint, hits, true);
    }
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint)
{
    std::vector<Graphic*> hits;
    const std::vector<Canvas*> roots = Canvas::RootCanvases();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) Collect((*it)->gameObject(), screenPoint, hits, false);
    return hits;
}

GameObject* EventSystem::currentSelectedGameObject() { return S().selected.Get(); }

void EventSystem::SetSelectedGameObject(GameObject* object)
{
    State& s = S();
    GameObject* old = s.selected.Get();
    if (old == object) return;
    // Stored before the calls, so OnDeselect already sees the new selection. If it selects
    // something else, the check below drops the outdated OnSelect.
    s.selected = object;
    if (old) Execute<IDeselectHandler>(old, [](auto& h) { h.OnDeselect(); });
    if (object && s.selected.Get() == object) Execute<ISelectHandler>(object, [](auto& h) { h.OnSelect(); });
}

bool EventSystem::IsPointerDragging() { return S().pressed && S().data.dragging; }

} // namespace host
