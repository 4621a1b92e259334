#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace host {

struct TaskChain;

// A resumable task: a C++20 coroutine run by a component's task runner, once per frame or at the
// waits it awaits. A task does nothing until started (Component::StartCoroutine) or awaited by
// another task; an awaited task runs to its end before the awaiting one goes on, and an exception
// escaping it is raised again at the co_await. A task dropped unstarted never runs: the compiler
// warns of it.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::exception_ptr error;
        Handle parent;              // the task awaiting this one, if any
        TaskChain* chain = nullptr; // the started task this one runs under

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Task() = default;
    explicit Task(Handle handle) : m_handle(handle) {}
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool IsValid() const { return static_cast<bool>(m_handle); }
    bool IsDone() const { return !m_handle || m_handle.done(); }
    Handle GetHandle() const { return m_handle; }
    // Destroys the coroutine (and every task it awaits).
    void Reset();

    // Awaiting a task from another task.
    bool await_ready() const noexcept { return IsDone(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const;

private:
    Handle m_handle;
};

// What a suspended task waits for before its runner resumes it.
struct TaskWait {
    enum class Kind { NextFrame, Seconds, EndOfFrame, Until };
    Kind kind = Kind::NextFrame;
    int sinceFrame = 0;     // frame in which the wait began
    long sincePass = 0;     // runner pass during which the wait began; resumed only by a later one
    double untilTime = 0.0; // Seconds: the scaled time to reach
    std::function<bool()> until;
};

// The state of one started task: its wait and the innermost task currently running.
struct TaskChain {
    TaskWait wait;
    Task::Handle leaf;
};

// co_await NextFrame(): resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle task) const noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitForSeconds(s): resume in the first frame whose scaled time is s seconds on.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle task) const noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitForEndOfFrame(): resume after this frame's tasks and rendering.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle task) const noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): go on at once when pred holds, otherwise test it once a frame.
// g++ 12 releases a lambda written inside the co_await twice when the task is destroyed during the
// wait: such a lambda may capture only what outlives the task (pointers, references), or be named
// before the co_await.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> pred) : predicate(std::move(pred)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Task::Handle task) noexcept;
    void await_resume() const noexcept {}
};

} // namespace host
