#pragma once

#include "host/core/Component.h"
#include "host/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

// An object of a scene: a name, a tag, an active flag, a place in a hierarchy and the components
// it owns. Objects are created with Create and live until destroyed or until their scene is
// replaced (unless kept with DontDestroyOnLoad).
class GameObject : public Object {
public:
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // A copy of original and its children with every component that supports Clone. References
    // between the copied components still name the original's parts: templates (rows, pop-ups)
    // are copied with ObjectCloner::Instantiate, which points them at the copy.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    // The render layer, 0-31, that cameras choose what they draw by.
    static constexpr int LayerCount = 32;
    int layer() const { return m_layer; }
    // A layer outside 0-31 is refused (logged).
    void SetLayer(int layer);

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    GameObject* parent() const { return m_parent; }
    GameObject* root();
    void SetParent(GameObject* newParent);
    const std::vector<GameObject*>& children() const { return m_children; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    GameObject* GetChild(int index) const;
    bool IsKeptAcrossScenes() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args)
    {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <typename T>
    T* GetComponent() const
    {
        for (const auto& c : m_components) {
            if (c && c->IsAlive())
                if (T* t = KindCast<T>(c.get())) return t;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }

    // This object and its descendants, depth first; inactive ones only with includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : m_children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // This object or the nearest ancestor that has one.
    template <typename T>
    T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o; o = o->m_parent) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    // Every live component, in the order added.
    std::vector<Component*> GetAllComponents() const;
    // Calls visit(Component*) on every live component in order without building a list, for the
    // passes that run every frame (layout, drawing, hit testing). Components added meanwhile
    // are visited too.
    template <typename Visit>
    void ForEachComponent(Visit&& visit) const
    {
        for (size_t i = 0; i < m_components.size(); ++i) {
            Component* c = m_components[i].get();
            if (c && c->IsAlive()) visit(c);
        }
    }

    // Active objects only, like the game expects.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // Every active object, in the order made (scripted runs look parts up by name and label).
    static std::vector<GameObject*> FindAllActive();

    // Host bookkeeping (App, SceneManager, test fixtures).
    static void DestroyAll();
    static void DestroySceneObjects();
    static void ProcessPendingDestroys();
    static void FreeDestroyed();
    static void QueueDestroy(Object* obj, float delaySeconds = 0.0f);
    static int LiveCount();
    static void UpdateAll();
    static void TickAllTasks(int pass);

protected:
    void DestroyNow() override;
    void KeepAcrossScenes() override;

private:
    explicit GameObject(std::string name) : m_name(std::move(name)) {}

    void Attach(std::unique_ptr<Component> component);
    void AwakeAndEnable(Component& c);
    void NotifyActiveChanged(bool active);
    void DetachFromParent();
    void RemoveComponent(Component* c);
    // OnDisable where OnEnable ran, then the component's coroutines stop.
    static void Deactivate(Component& c);
    // Deactivate, OnDestroy where Awake ran, and the component counts as destroyed.
    static void TearDown(Component& c);

    template <typename T>
    void CollectComponents(std::vector<T*>& found) const
    {
        for (const auto& c : m_components) {
            if (c && c->IsAlive())
                if (T* t = KindCast<T>(c.get())) found.push_back(t);
        }
    }

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const
    {
        if (!includeInactive && !activeInHierarchy()) return;
        CollectComponents(found);
        for (GameObject* child : m_children) child->CollectInChildren(found, includeInactive);
    }

    friend class Component;

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_keep = false;
    GameObject* m_parent = nullptr;
    std::vector<GameObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    size_t m_slot = 0; // index in the registry of all objects
};

template <typename T> T* Component::GetComponent() const
{
    return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr;
}

template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return m_gameObject ? m_gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return m_gameObject ? m_gameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

template <typename T> T* Component::GetComponentInParent() const
{
    return m_gameObject ? m_gameObject->GetComponentInParent<T>() : nullptr;
}

} // namespace host
