#pragma once

#include "host/ui/PointerEventData.h"

#include <vector>

namespace host {

class GameObject;
class Graphic;

// Turns the frame's pointer input into touch events on the screens: hit testing in drawing
// order (the last drawn is hit first), honouring canvas groups (a group that does not block
// raycasts lets touches through, a non-interactable one lets none of its objects take them)
// and each graphic's raycast-target flag.
class EventSystem {
public:
    // Replays the frame's pointer events; called by the frame loop after Input::BeginFrame.
    static void Process();
    static void Reset();

    // The topmost graphic at a screen point that takes touches, or null.
    static Graphic* Raycast(Vector2 screenPoint);
    // Every graphic at a point, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);

    // Keyboard focus (input fields).
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);

    // The nearest object from `start` upward with a component of handler type T, or null.
    template <typename T>
    static T* FindHandler(GameObject* start);

    // Pixels the pointer must move before a press becomes a drag.
    static inline float pixelDragThreshold = 10.0f;
    static bool IsPointerDragging();
};

} // namespace host

#include "host/core/GameObject.h"

namespace host {

template <typename T>
T* EventSystem::FindHandler(GameObject* start)
{
    for (GameObject* o = start; o; o = o->parent()) {
        if (!o->activeInHierarchy()) return nullptr;
        for (Component* c : o->GetAllComponents()) {
            if (!c->isActiveAndEnabled()) continue;
            if (T* handler = dynamic_cast<T*>(c)) return handler;
        }
    }
    return nullptr;
}

} // namespace host
