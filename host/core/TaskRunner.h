#pragma once

#include "host/core/Task.h"
#include "host/core/TaskHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

// The tasks started on one component. App resumes them once per frame (Update pass) and at the
// end of the frame (EndOfFrame pass).
class TaskRunner {
public:
    enum class Pass { Update, EndOfFrame };

    explicit TaskRunner(std::string ownerName) : m_ownerName(std::move(ownerName)) {}
    ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    // Runs the task at once up to its first wait.
    TaskHandle Start(Task task);
    void Stop(const TaskHandle& handle);
    void StopAll();
    void Tick(Pass pass);
    bool IsEmpty() const { return m_entries.empty(); }

    // Serial number of the pass being run; waits begun during a pass resume only in a later one.
    static long CurrentPass() { return s_pass; }
    static void BeginPass() { ++s_pass; }

private:
    struct Entry {
        Task root;
        TaskChain chain;
        std::shared_ptr<TaskStatus> status;
        bool executing = false;
        bool stopRequested = false;
        bool dead = false;
    };

    bool IsReady(Entry& e, Pass pass);
    void Resume(Entry& e);
    void Fail(Entry& e, const std::string& message);
    void Kill(Entry& e);
    void Compact();

    std::string m_ownerName;
    std::vector<std::unique_ptr<Entry>> m_entries;
    int m_depth = 0;
    static inline long s_pass = 0;
};

} // namespace host
