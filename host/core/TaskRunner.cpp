/*
 * Runs the coroutines started for one owner, resuming each when its wait is over. Start runs a
 * task up to its first wait; later calls of Tick check the waits with IsReady and go on through
 * Resume. Ended entries are only marked dead while tasks run, and Compact erases them once no
 * Start or Tick is under way.
 */
#include "host/core/TaskRunner.h"

#include "host/core/Log.h"
#include "host/core/Time.h"

#include <algorithm>

namespace host {

namespace {
std::string DescribeError(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
} // namespace

TaskRunner::~TaskRunner()
{
    for (auto& e : m_entries) {
        if (!e->dead) Kill(*e);
    }
}

TaskHandle TaskRunner::Start(Task task)
{
    auto status = std::make_shared<TaskStatus>();
    if (!task.IsValid() || task.IsDone()) {
        status->running = false;
        return TaskHandle(status);
    }
    auto entry = std::make_unique<Entry>();
    entry->root = std::move(task);
    entry->status = status;
    entry->chain.leaf = entry->root.GetHandle();
    // The promise keeps a pointer into the entry, which is why entries live on the heap: they stay
    // put when the vector grows.
    entry->root.GetHandle().promise().chain = &entry->chain;
    Entry& e = *entry;
    m_entries.push_back(std::move(entry));
    ++m_depth;
    Resume(e);
    --m_depth;
    Compact();
    return TaskHandle(status);
}

void TaskRunner::Stop(const TaskHandle& handle)
{
    for (auto& e : m_entries) {
        if (!e->dead && e->status.get() == handle.Status()) {
            e->status->stopped = true;
            // A task stopping itself, directly or through a call it makes, cannot have its
            // coroutine destroyed while running; Resume kills it once it suspends.
            if (e->executing) e->stopRequested = true;
            else Kill(*e);
        }
    }
    Compact();
}

void TaskRunner::StopAll()
{
    for (auto& e : m_entries) {
        if (e->dead) continue;
        e->status->stopped = true;
        if (e->executing) e->stopRequested = true;
        else Kill(*e);
    }
    Compact();
}

void TaskRunner::Tick(Pass pass)
{
    ++m_depth;
    // Tasks started during this pass are not resumed again in it.
    const size_t count = m_entries.size();
    // Goes by index because a resumed task may start others and make the vector reallocate;
    // m_depth keeps entries from being erased meanwhile.
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *m_entries[i];
        if (e.dead || e.executing || !IsReady(e, pass)) continue;
        Resume(e);
    }
    --m_depth;
    Compact();
}

bool TaskRunner::IsReady(Entry& e, Pass pass)
{
    const TaskWait& w = e.chain.wait;
    // A wait begun in this pass must not end in it, or a task waiting for the end of the frame
    // inside that pass would be resumed again at once.
    if (w.sincePass >= s_pass) return false;
    if (pass == Pass::EndOfFrame) return w.kind == TaskWait::Kind::EndOfFrame;
    if (w.kind == TaskWait::Kind::EndOfFrame || Time::frameCount <= w.sinceFrame) return false;
    switch (w.kind) {
    case TaskWait::Kind::NextFrame:
        return true;
    case TaskWait::Kind::Seconds:
        // A little slack so that 60 steps of 1/60 s count as one second.
        return Time::timeAsDouble + 1e-6 >= w.untilTime;
    case TaskWait::Kind::Until:
        try {
            return !w.until || w.until();
        } catch (const std::exception& ex) {
            // A predicate that throws ends the task here; the coroutine is not resumed, so it
            // cannot catch the exception at its co_await.
            Fail(e, ex.what());
            return false;
        }
    default:
        return false;
    }
}

void TaskRunner::Resume(Entry& e)
{
    // A task that suspends on a foreign awaitable simply resumes next frame.
    e.chain.wait = TaskWait{};
    e.chain.wait.sinceFrame = Time::frameCount;
    e.chain.wait.sincePass = s_pass;
    e.executing = true;
    // Resumes the innermost task, not the root; control comes back at the next wait or when the
    // root ends.
    e.chain.leaf.resume();
    e.executing = false;

    if (e.root.IsDone()) {
        // Copied out first, since Kill destroys the promise that holds it.
        std::exception_ptr error = e.root.GetHandle().promise().error;
        if (error) {
            Fail(e, DescribeError(error));
            return;
        }
        e.status->running = false;
        Kill(e);
    } else if (e.stopRequested) {
        Kill(e);
    }
}

void TaskRunner::Fail(Entry& e, const std::string& message)
{
    Log::Error("A task of " + m_ownerName + " failed: " + message);
    e.status->failed = true;
    e.status->error = message;
    Kill(e);
}

void TaskRunner::Kill(Entry& e)
{
    e.status->running = false;
    e.dead = true;
    // The predicate is released before the coroutine, whose locals it may refer to.
    e.chain.wait.until = nullptr;
    e.root.Reset();
}

void TaskRunner::Compact()
{
    if (m_depth > 0) return;
    std::erase_if(m_entries, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

} // namespace host
