/*
 * Passes over null and already destroyed objects; the Destroy pair queues the work with
 * GameObject, while the others act on the object at once.
 */
#include "host/core/Object.h"

#include "host/core/GameObject.h"

namespace host {

void Object::Destroy(Object* obj)
{
    if (obj && obj->IsAlive()) GameObject::QueueDestroy(obj);
}

void Object::Destroy(Object* obj, float delaySeconds)
{
    if (obj && obj->IsAlive()) GameObject::QueueDestroy(obj, delaySeconds);
}

void Object::DestroyImmediate(Object* obj)
{
    if (obj && obj->IsAlive()) obj->DestroyNow();
}

void Object::DontDestroyOnLoad(Object* obj)
{
    if (obj && obj->IsAlive()) obj->KeepAcrossScenes();
}

} // namespace host
