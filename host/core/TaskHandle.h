#pragma once

#include <memory>
#include <string>

namespace host {

// How a started task stands, shared by its runner and whoever started it.
struct TaskStatus {
    bool running = true;
    bool failed = false;   // ended by an exception (logged as an error)
    bool stopped = false;  // ended by StopCoroutine or by its object going away
    std::string error;
};

// What StartCoroutine returns: lets the starter stop the task and see how it ended.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskStatus> status) : m_status(std::move(status)) {}

    bool IsValid() const { return m_status != nullptr; }
    bool IsRunning() const { return m_status && m_status->running; }
    // Ended in any way (finished, failed or stopped).
    bool IsDone() const { return m_status && !m_status->running; }
    bool HasFailed() const { return m_status && m_status->failed; }
    bool WasStopped() const { return m_status && m_status->stopped; }
    const std::string& Error() const
    {
        static const std::string none;
        return m_status ? m_status->error : none;
    }

    const TaskStatus* Status() const { return m_status.get(); }

private:
    std::shared_ptr<TaskStatus> m_status;
};

} // namespace host
