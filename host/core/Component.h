#pragma once

#include "host/core/Object.h"
#include "host/core/Task.h"
#include "host/core/TaskHandle.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace host {

class GameObject;
class TaskRunner;

// A behaviour attached to a GameObject. The object owns it; hooks:
//   Awake      when it is created on an active object, or when its object first becomes active;
//   OnEnable   after Awake, and whenever it or its object becomes enabled/active again;
//   Start      once, before its first Update;
//   Update     once a frame while it is enabled and its object is active in the hierarchy;
//   OnDisable  when it or its object stops being enabled/active, and before destruction;
//   OnDestroy  when it (or its object) is destroyed, if it was ever awoken.
class Component : public Object {
public:
    Component();
    // Copies carry the derived class's fields only; they belong to no object until added.
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return m_gameObject; }
    const std::string& name() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    // The kind bits of the classes this component is (see KindCast).
    uint32_t kinds() const { return m_kinds; }

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    // Tasks run until they end, are stopped, or the object is destroyed or deactivated.
    TaskHandle StartCoroutine(Task task);
    void StopCoroutine(const TaskHandle& handle);
    void StopAllCoroutines();

    // A copy of this component for GameObject::Instantiate; components that can be copied return
    // std::make_unique<Derived>(*this) (then fix up references to their own hierarchy).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

protected:
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void DestroyNow() override;
    void KeepAcrossScenes() override;
    // Called by the constructors of a class that names its kind bit.
    void AddKinds(uint32_t bits) { m_kinds |= bits; }

private:
    friend class GameObject;
    friend class App;

    TaskRunner* Tasks() const { return m_tasks.get(); }

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledHookCalled = false; // OnEnable was called and OnDisable not yet
    uint32_t m_kinds = 0;
    std::unique_ptr<TaskRunner> m_tasks;
};

// A class found by its kind bit: its constructors call AddKinds(kKind), and it names itself as
// KindOf, so that a subclass (which inherits both) is not taken for it. GetComponent and KindCast
// test the bit instead of a dynamic_cast: the layout, drawing and touch passes look such classes
// up on every object every frame.
template <typename T>
concept KindTagged = requires {
    { T::kKind } -> std::convertible_to<uint32_t>;
    typename T::KindOf;
} && std::is_same_v<typename T::KindOf, std::remove_const_t<T>>;

template <typename T> T* KindCast(Component* c)
{
    if constexpr (KindTagged<T>) return c && (c->kinds() & T::kKind) ? static_cast<T*>(c) : nullptr;
    else return dynamic_cast<T*>(c);
}

} // namespace host

#include "host/core/GameObject.h"
