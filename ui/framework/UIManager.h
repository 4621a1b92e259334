#pragma once

#include "host/core/Component.h"
#include "host/core/ObjectRef.h"

#include <cstdint>
#include <functional>

namespace host {
class CanvasGroup;
} // namespace host

// The scene's counted input lock over the canvas group at the root of its screens: touches reach
// the screens only while nobody holds a lock. The group is the one on the manager's own object
// (added with the manager when the object has none).
class UIManager : public host::Component {
public:
    // The lock of the current scene; null when the scene has none or it was destroyed.
    static UIManager* Instance() { return s_instance.Get(); }

    void LockInput();
    // Never below zero: a surplus unlock cancels no later lock.
    void UnlockInput();
    // Gives one lock back after `delay` seconds of game-scaled time.
    void UnlockInput(float delay);
    // Takes one lock now and gives it back on the first frame `holds` answers false.
    void LockInputWhile(std::function<bool()> holds);
    bool InputLocked() const { return m_inputLockCount > 0; }
    // Opacity of the screens only; the lock is left as it is.
    void Hide();
    void Show();

    // The same on the current scene's lock; nothing (and unlocked) when there is none.
    static void Lock();
    static void Unlock();
    static void Unlock(float delay);
    static void LockWhile(std::function<bool()> holds);
    static bool Locked();

    int32_t LockCount() const { return m_inputLockCount; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    host::Task UnlockAfter(float delay);
    host::Task UnlockWhenOver(std::function<bool()> holds);

    static inline host::ObjectRef<UIManager> s_instance;
    host::CanvasGroup* m_canvasGroup = nullptr;
    int32_t m_inputLockCount = 0;
};
