#pragma once

#include "host/core/ObjectRef.h"
#include "host/core/Vector2.h"

namespace host {

class GameObject;

// What a touch handler is told: where the pointer is and was, and which objects the press,
// drag and hover went to. Positions are screen pixels, origin bottom-left.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    ObjectRef<GameObject> pointerEnter;  // the object hit now
    ObjectRef<GameObject> pointerPress;  // the object that took the press
    ObjectRef<GameObject> pointerDrag;   // the object that takes the drag
    ObjectRef<GameObject> rawPointerPress;  // the object first hit by the press
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;

    void Use() { used = true; }
};

// The touch callbacks a component can take. The event goes to the nearest object, from the one
// hit up through its parents, with a component that takes it.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
// Keyboard focus: the selected object is told when it gains and loses it.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

} // namespace host
