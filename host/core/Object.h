#pragma once

#include <memory>

namespace host {

// Base of everything that lives in a scene (objects and their components). A destroyed object
// reads as absent through every ObjectRef held to it; its memory is kept until the end of the
// frame so code still running on it (a hook, a task) never touches freed memory.
class Object {
public:
    Object() = default;
    // A copy is a new object: it shares no life with the original.
    Object(const Object&) : m_alive(std::make_shared<bool>(true)) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool IsAlive() const { return *m_alive; }
    std::shared_ptr<const bool> LifeToken() const { return m_alive; }

    // Destroy at the end of the current frame (safe from inside hooks and tasks).
    static void Destroy(Object* obj);
    // Destroy at the end of the first frame at least delaySeconds (scaled time) from now.
    static void Destroy(Object* obj, float delaySeconds);
    // Destroy now: hooks run and every handle reads absent at once.
    static void DestroyImmediate(Object* obj);
    // Keep the object (its whole hierarchy, from its root) across scene loads.
    static void DontDestroyOnLoad(Object* obj);

protected:
    void MarkDestroyed() { *m_alive = false; }
    virtual void DestroyNow() = 0;
    virtual void KeepAcrossScenes() = 0;

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace host
