/*
 * Passes control between nested coroutines and records what a suspended one waits for. Awaiting a
 * task makes it the chain's leaf and runs it at once; when it ends, its parent becomes the leaf
 * and goes on. The wait types fill in the chain's wait, which the runner checks before resuming
 * the leaf.
 */
#include "host/core/Task.h"

#include "host/core/Log.h"
#include "host/core/TaskRunner.h"
#include "host/core/Time.h"

namespace host {

namespace {
TaskChain* ChainOf(Task::Handle task)
{
    TaskChain* chain = task.promise().chain;
    if (!chain) Log::Error("A task waited without being started on a component; it will never resume.");
    return chain;
}

void BeginWait(Task::Handle task, TaskWait::Kind kind)
{
    if (TaskChain* chain = ChainOf(task)) {
        chain->wait.kind = kind;
        chain->wait.sinceFrame = Time::frameCount;
        chain->wait.sincePass = TaskRunner::CurrentPass();
        chain->wait.until = nullptr;
    }
}
} // namespace

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle finished) const noexcept
{
    promise_type& p = finished.promise();
    if (p.parent) {
        if (p.chain) p.chain->leaf = p.parent;
        return p.parent;
    }
    // A root task has no parent, so control returns to whoever called resume.
    return std::noop_coroutine();
}

Task& Task::operator=(Task&& other) noexcept
{
    if (this != &other) {
        Reset();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

void Task::Reset()
{
    if (m_handle) {
        m_handle.destroy();
        m_handle = {};
    }
}

std::coroutine_handle<> Task::await_suspend(Handle awaiting) noexcept
{
    promise_type& p = m_handle.promise();
    p.parent = awaiting;
    // The chain is handed down at each await, so a wait at any depth reaches the same started
    // task.
    p.chain = awaiting.promise().chain;
    if (p.chain) p.chain->leaf = m_handle;
    return m_handle;
}

void Task::await_resume() const
{
    // The child's frame stays suspended at its end, so its stored exception can still be read
    // here.
    if (m_handle && m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
}

void NextFrame::await_suspend(Task::Handle task) const noexcept { BeginWait(task, TaskWait::Kind::NextFrame); }

void WaitForSeconds::await_suspend(Task::Handle task) const noexcept
{
    BeginWait(task, TaskWait::Kind::Seconds);
    if (TaskChain* chain = task.promise().chain) chain->wait.untilTime = Time::timeAsDouble + seconds;
}

void WaitForEndOfFrame::await_suspend(Task::Handle task) const noexcept
{
    BeginWait(task, TaskWait::Kind::EndOfFrame);
}

void WaitUntil::await_suspend(Task::Handle task) noexcept
{
    BeginWait(task, TaskWait::Kind::Until);
    // Must follow BeginWait, which clears until.
    if (TaskChain* chain = task.promise().chain) chain->wait.until = std::move(predicate);
}

} // namespace host
