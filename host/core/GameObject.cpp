/*
 * Owns the scene's objects and drives their components through Awake, OnEnable, Start, Update,
 * OnDisable and OnDestroy. Parent and child links are plain pointers; ownership lies in s_objects,
 * and an object's m_slot is its index there. DestroyNow runs the hooks at once but moves the
 * memory to s_graveyard and leaves an empty slot, so that loops in progress keep valid indexes and
 * pointers. FreeDestroyed later frees the memory and closes the gaps, so it must run outside
 * UpdateAll and TickAllTasks.
 */
#include "host/core/GameObject.h"

#include "host/core/Log.h"
#include "host/core/ObjectRef.h"
#include "host/core/TaskObjects.h"
#include "host/core/TaskRunner.h"
#include "host/core/Time.h"

#include <algorithm>

namespace host {

namespace {
// Every object, in creation order; a destroyed object leaves an empty slot until FreeDestroyed.
std::vector<std::unique_ptr<GameObject>> s_objects;
// Destroyed objects and components, freed at the end of the frame.
std::vector<std::unique_ptr<Object>> s_graveyard;
std::vector<ObjectRef<Object>> s_pending;
struct DelayedDestroy {
    ObjectRef<Object> target;
    double due;
};
std::vector<DelayedDestroy> s_delayed;
// Set when a slot in s_objects or in a component list is emptied; while it is false FreeDestroyed
// skips its sweep.
bool s_hasEmptySlots = false;
// Walked in creation order, as every object once was; a destroyed object's entry is nulled.
std::vector<GameObject*> s_taskObjects;
// Cleared when an object is appended; the sort waits for the next TickAllTasks, so many additions
// cost one sort.
bool s_taskObjectsSorted = true;

// A failing hook is logged and the frame goes on.
template <typename F>
void Guarded(const Component& c, const char* hook, F&& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of '" + c.name() + "' failed: " + e.what());
    }
}
} // namespace

GameObject* GameObject::Create(std::string name, GameObject* parent)
{
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->m_slot = s_objects.size();
    s_objects.push_back(std::move(owned));
    // A destroyed parent is ignored and the new object becomes a root.
    if (parent && parent->IsAlive()) {
        go->m_parent = parent;
        parent->m_children.push_back(go);
    }
    return go;
}

void GameObject::SetLayer(int layer)
{
    if (layer < 0 || layer >= LayerCount) {
        Log::Error("No render layer " + std::to_string(layer) + " for '" + m_name + "': it stays on " + std::to_string(m_layer));
        return;
    }
    m_layer = layer;
}

// Copies depth first. A child's own SetActive runs no hooks because the copy above it is still
// inactive, so the outermost SetActive wakes the whole tree in one walk. The m_keep flag is not
// copied.
GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent)
{
    GameObject* copy = Create(original.m_name, parent);
    copy->m_tag = original.m_tag;
    copy->m_layer = original.m_layer;
    // Built inactive so that every component wakes with the whole copy in place.
    copy->m_activeSelf = false;
    for (const auto& c : original.m_components) {
        if (!c || !c->IsAlive()) continue;
        if (auto clone = c->Clone()) copy->AddComponent(std::move(clone));
        else Log::Warning("A component of '" + original.m_name + "' cannot be copied and was left out.");
    }
    for (GameObject* child : original.m_children) {
        if (child->IsAlive()) Instantiate(*child, copy);
    }
    copy->SetActive(original.m_activeSelf);
    return copy;
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const
{
    for (const GameObject* o = this; o; o = o->m_parent) {
        if (!o->m_activeSelf) return false;
    }
    return IsAlive();
}

void GameObject::SetActive(bool value)
{
    if (m_activeSelf == value || !IsAlive()) return;
    // Hooks run only if the effective state changes: under an inactive parent both before and
    // after are false, so just the flag is stored.
    const bool before = activeInHierarchy();
    m_activeSelf = value;
    const bool after = activeInHierarchy();
    if (before != after) NotifyActiveChanged(after);
}

GameObject* GameObject::root()
{
    GameObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return o;
}

void GameObject::SetParent(GameObject* newParent)
{
    if (newParent == m_parent || !IsAlive()) return;
    // Walks up from the new parent; if it met this object, even at the first step, the link would
    // close a loop and the upward walks would never end.
    for (GameObject* o = newParent; o; o = o->m_parent) {
        if (o == this) {
            Log::Error("'" + m_name + "' cannot become a child of its own descendant.");
            return;
        }
    }
    const bool before = activeInHierarchy();
    DetachFromParent();
    // A null or destroyed new parent leaves the object a root.
    if (newParent && newParent->IsAlive()) {
        m_parent = newParent;
        newParent->m_children.push_back(this);
    }
    const bool after = activeInHierarchy();
    if (before != after) NotifyActiveChanged(after);
}

GameObject* GameObject::GetChild(int index) const
{
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[static_cast<size_t>(index)];
}

// The flag is read from the root alone, where KeepAcrossScenes sets it, so moving under another
// root can change the answer.
bool GameObject::IsKeptAcrossScenes() const
{
    const GameObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return o->m_keep;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    if (raw) Attach(std::move(component));
    return raw;
}

std::vector<Component*> GameObject::GetAllComponents() const
{
    std::vector<Component*> all;
    CollectComponents(all);
    return all;
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component& c = *component;
    // The owner and the list entry must be set before AwakeAndEnable, so that the hooks can
    // already reach the object and its components.
    c.m_gameObject = this;
    m_components.push_back(std::move(component));
    AwakeAndEnable(c);
}

void GameObject::AwakeAndEnable(Component& c)
{
    // A component added to an inactive object stays asleep until NotifyActiveChanged comes back
    // here.
    if (!activeInHierarchy()) return;
    if (!c.m_awoken) {
        // Set before the call, so that a hook that re-enters this method, or one that throws, does
        // not get Awake run twice.
        c.m_awoken = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    // Awake may have destroyed or disabled the component or deactivated the object, so everything
    // is checked again. A disabled component has still had its Awake.
    if (c.IsAlive() && c.m_enabled && !c.m_enabledHookCalled && activeInHierarchy()) {
        c.m_enabledHookCalled = true;
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

void GameObject::NotifyActiveChanged(bool active)
{
    // By index, since hooks may add components and reallocate the list; additions are visited too.
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (!c || !c->IsAlive()) continue;
        if (active) {
            AwakeAndEnable(*c);
        } else {
            Deactivate(*c);
        }
    }
    for (size_t i = 0; i < m_children.size(); ++i) {
        GameObject* child = m_children[i];
        if (child->m_activeSelf) child->NotifyActiveChanged(active);
    }
}

void GameObject::DetachFromParent()
{
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent = nullptr;
}

void GameObject::Deactivate(Component& c)
{
    if (c.m_enabledHookCalled) {
        // Cleared first, so that one OnEnable is matched by one OnDisable even if the hook
        // deactivates the object again.
        c.m_enabledHookCalled = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
    c.StopAllCoroutines();
}

void GameObject::TearDown(Component& c)
{
    Deactivate(c);
    if (c.m_awoken) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    c.MarkDestroyed();
}

void GameObject::RemoveComponent(Component* c)
{
    TearDown(*c);
    for (auto& slot : m_components) {
        if (slot.get() == c) {
            // Moved, not deleted: the component may be the one whose method is running. The null
            // slot left behind keeps the indexes of loops over the list valid.
            s_graveyard.push_back(std::move(slot));
            s_hasEmptySlots = true;
            break;
        }
    }
}

void GameObject::DestroyNow()
{
    if (!IsAlive()) return;
    // Hooks may ask again; the first request does the work.
    MarkDestroyed();
    // Nulled, not erased: a task pass may be walking the list.
    std::replace(s_taskObjects.begin(), s_taskObjects.end(), this, static_cast<GameObject*>(nullptr));
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (!c || !c->IsAlive()) continue;
        TearDown(*c);
    }
    // A copy, because each live child takes itself out of m_children through DetachFromParent.
    const std::vector<GameObject*> children = m_children;
    for (GameObject* child : children) child->DestroyNow();
    m_children.clear();
    DetachFromParent();
    if (m_slot < s_objects.size() && s_objects[m_slot].get() == this) {
        s_graveyard.push_back(std::move(s_objects[m_slot]));
        s_hasEmptySlots = true;
    }
}

void GameObject::KeepAcrossScenes() { root()->m_keep = true; }

GameObject* GameObject::Find(std::string_view name)
{
    for (const auto& o : s_objects) {
        if (o && o->IsAlive() && o->m_name == name && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindAllActive()
{
    std::vector<GameObject*> found;
    for (const auto& o : s_objects)
        if (o && o->IsAlive() && o->activeInHierarchy()) found.push_back(o.get());
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    for (const auto& o : s_objects) {
        if (o && o->IsAlive() && o->m_tag == tag && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> found;
    for (const auto& o : s_objects) {
        if (o && o->IsAlive() && o->m_tag == tag && o->activeInHierarchy()) found.push_back(o.get());
    }
    return found;
}

void GameObject::DestroyAll()
{
    // By index and against the current size, because hooks may create objects; new roots are
    // destroyed as well. Children go with their roots.
    for (size_t i = 0; i < s_objects.size(); ++i) {
        GameObject* o = s_objects[i].get();
        if (o && o->IsAlive() && !o->m_parent) o->DestroyNow();
    }
    s_pending.clear();
    s_delayed.clear();
    FreeDestroyed();
}

// Leaves the memory in the graveyard: unlike DestroyAll, it does not call FreeDestroyed.
void GameObject::DestroySceneObjects()
{
    for (size_t i = 0; i < s_objects.size(); ++i) {
        GameObject* o = s_objects[i].get();
        if (o && o->IsAlive() && !o->m_parent && !o->m_keep) o->DestroyNow();
    }
}

void GameObject::QueueDestroy(Object* obj, float delaySeconds)
{
    // A delay of 0.5 asked for at time 10 falls due at 10.5; a zero or negative delay waits only
    // for the next ProcessPendingDestroys.
    if (delaySeconds > 0.0f) s_delayed.push_back({ObjectRef<Object>(obj), Time::timeAsDouble + delaySeconds});
    else s_pending.emplace_back(obj);
}

void GameObject::ProcessPendingDestroys()
{
    for (auto& d : s_delayed) {
        // The slack absorbs rounding: a destroy due at 10.5 is taken from 10.499999 on.
        if (d.target && Time::timeAsDouble + 1e-6 >= d.due) {
            s_pending.push_back(d.target);
            d.target.Reset();
        }
    }
    std::erase_if(s_delayed, [](const DelayedDestroy& d) { return !d.target; });
    // Hooks may queue more destroys while a batch runs; the swap keeps them out of the vector
    // being walked, and the loop goes on until none is left.
    while (!s_pending.empty()) {
        std::vector<ObjectRef<Object>> batch;
        batch.swap(s_pending);
        for (auto& ref : batch) Object::DestroyImmediate(ref.Get());
    }
}

void GameObject::FreeDestroyed()
{
    if (s_hasEmptySlots) {
        for (auto& o : s_objects) {
            if (o) std::erase_if(o->m_components, [](const std::unique_ptr<Component>& c) { return !c; });
        }
        std::erase_if(s_objects, [](const std::unique_ptr<GameObject>& o) { return !o; });
        // Closing the gaps shifts indexes, so slots are renumbered: with slot 1 of 0, 1 and 2
        // empty, the object at 2 moves to 1. The order is unchanged, so s_taskObjects stays
        // sorted.
        for (size_t i = 0; i < s_objects.size(); ++i) s_objects[i]->m_slot = i;
        s_hasEmptySlots = false;
    }
    // Freeing may run task frames' destructors, which may destroy more; loop until quiet.
    while (!s_graveyard.empty()) {
        std::vector<std::unique_ptr<Object>> dead;
        dead.swap(s_graveyard);
        dead.clear();
    }
}

int GameObject::LiveCount()
{
    int n = 0;
    for (const auto& o : s_objects) n += (o && o->IsAlive()) ? 1 : 0;
    return n;
}

void GameObject::UpdateAll()
{
    // Fixed at the start, so objects created during the pass get their first Update in a later
    // one.
    const size_t count = s_objects.size();
    for (size_t i = 0; i < count; ++i) {
        GameObject* o = s_objects[i].get();
        if (!o || !o->activeInHierarchy()) continue;
        const size_t components = o->m_components.size();
        for (size_t j = 0; j < components; ++j) {
            Component* c = o->m_components[j].get();
            if (!c || !c->IsAlive() || !c->m_enabled || !c->m_awoken) continue;
            // Start runs once, right before the first Update; if it switches the component off,
            // that Update is skipped.
            if (!c->m_started) {
                c->m_started = true;
                Guarded(*c, "Start", [&] { c->Start(); });
                if (!c->isActiveAndEnabled()) continue;
            }
            Guarded(*c, "Update", [&] { c->Update(); });
            // An Update may destroy or deactivate its own object; the remaining components are
            // then left out.
            if (!o->IsAlive() || !o->activeInHierarchy()) break;
        }
    }
}

void NoteTaskObject(GameObject* object)
{
    if (std::find(s_taskObjects.begin(), s_taskObjects.end(), object) != s_taskObjects.end()) return;
    s_taskObjects.push_back(object);
    s_taskObjectsSorted = false;
}

void GameObject::TickAllTasks(int pass)
{
    TaskRunner::BeginPass();
    if (!s_taskObjectsSorted) {
        // Null entries must go before the sort, whose comparison reads m_slot.
        std::erase(s_taskObjects, nullptr);
        std::sort(s_taskObjects.begin(), s_taskObjects.end(),
                  [](const GameObject* a, const GameObject* b) { return a->m_slot < b->m_slot; });
        s_taskObjectsSorted = true;
    }
    // An object noted during the pass waits for the next one: a task started in a pass never
    // resumes in it.
    const size_t count = s_taskObjects.size();
    // By index: noting an object during a tick may reallocate the list, and destroying one nulls
    // its entry.
    for (size_t i = 0; i < count; ++i) {
        GameObject* o = s_taskObjects[i];
        if (!o || !o->IsAlive()) continue;
        for (size_t j = 0; j < o->m_components.size(); ++j) {
            Component* c = o->m_components[j].get();
            if (c && c->IsAlive() && c->m_tasks && !c->m_tasks->IsEmpty())
                c->m_tasks->Tick(static_cast<TaskRunner::Pass>(pass));
        }
    }
    // Objects whose tasks have all ended leave the list until they start another.
    std::erase_if(s_taskObjects, [](const GameObject* o) {
        if (!o) return true;
        for (const auto& c : o->m_components)
            if (c && c->IsAlive() && c->m_tasks && !c->m_tasks->IsEmpty()) return false;
        return true;
    });
}

} // namespace host
