/*
 * Ties a component to its game object: whether it counts as active, when its enable and disable
 * hooks run, and the tasks it starts. Most questions combine the component's own flag with the
 * state of the owner, which may be absent. Tasks live in a runner of the component's own, made on
 * first use.
 */
#include "host/core/Component.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/TaskObjects.h"
#include "host/core/TaskRunner.h"

namespace host {

Component::Component() = default;
// Takes over only the base part, the enabled flag and the kinds; the owner, the running tasks and
// the hook state stay with the source.
Component::Component(const Component& other) : Object(other), m_enabled(other.m_enabled), m_kinds(other.m_kinds) {}
Component::~Component() = default;

const std::string& Component::name() const
{
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    return m_gameObject ? m_gameObject->name() : none;
}

bool Component::CompareTag(const std::string& tag) const
{
    return m_gameObject && m_gameObject->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const
{
    return IsAlive() && m_enabled && m_gameObject && m_gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool value)
{
    if (m_enabled == value || !IsAlive()) return;
    m_enabled = value;
    // The flag is already stored, but hooks wait while the object is inactive.
    if (!m_gameObject || !m_gameObject->activeInHierarchy()) return;
    if (value) {
        m_gameObject->AwakeAndEnable(*this);
    } else if (m_enabledHookCalled) {
        // Cleared before the hook runs, so code called from OnDisable already finds the component
        // marked as disabled.
        m_enabledHookCalled = false;
        OnDisable();
    }
}

TaskHandle Component::StartCoroutine(Task task)
{
    if (!IsAlive() || !m_gameObject || !m_gameObject->activeInHierarchy()) {
        // Callers get a handle that is already finished and failed, so they can read the error and
        // have nothing to wait for.
        auto status = std::make_shared<TaskStatus>();
        status->running = false;
        status->failed = true;
        status->error = "the object '" + name() + "' is inactive or destroyed";
        Log::Error("A task could not be started because " + status->error + ".");
        return TaskHandle(status);
    }
    if (!m_tasks) m_tasks = std::make_unique<TaskRunner>(name());
    TaskHandle handle = m_tasks->Start(std::move(task));
    // The task may have ended, or destroyed its object, before its first wait.
    if (m_gameObject && m_gameObject->IsAlive() && !m_tasks->IsEmpty()) NoteTaskObject(m_gameObject);
    return handle;
}

void Component::StopCoroutine(const TaskHandle& handle)
{
    if (m_tasks) m_tasks->Stop(handle);
}

void Component::StopAllCoroutines()
{
    if (m_tasks) m_tasks->StopAll();
}

void Component::DestroyNow()
{
    if (!IsAlive()) return;
    // With an owner the removal goes through it; a component without one has only itself to mark.
    if (m_gameObject) m_gameObject->RemoveComponent(this);
    else MarkDestroyed();
}

void Component::KeepAcrossScenes()
{
    if (m_gameObject) m_gameObject->KeepAcrossScenes();
}

} // namespace host
