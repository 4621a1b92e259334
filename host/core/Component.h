#pragma once

#include "host/core/Object.h"
#include "host/core/Task.h"
#include "host/core/TaskHandle.h"

#include <memory>
#include <string>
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

private:
    friend class GameObject;
    friend class App;

    TaskRunner* Tasks() const { return m_tasks.get(); }

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledHookCalled = false; // OnEnable was called and OnDisable not yet
    std::unique_ptr<TaskRunner> m_tasks;
};

} // namespace host

#include "host/core/GameObject.h"
