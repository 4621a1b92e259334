/*
 * Checks how coroutine tasks live on the frame loop: when their bodies first run, how each wait
 * brings them back, how awaited tasks and exceptions travel to the awaiting one, and what ends
 * them early. The coroutine functions report through raw pointers into the locals of a test, so
 * these locals must stay alive as long as the task can still run. A test starts a task on a fresh
 * component, steps the loop with RunFrames, then reads the locals and the handle that
 * StartCoroutine returned.
 */
#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/core/ObjectRef.h"
#include "host/core/Task.h"
#include "host/core/Time.h"

#include "support/HostFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

using host::GameObject;
using host::Task;

namespace {

class Runner : public host::Component {};

// Sets a flag when the task's frame is destroyed, ended or not.
struct FrameGuard {
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

Task WaitSeconds(float seconds, int* resumedAtFrame)
{
    co_await host::WaitForSeconds(seconds);
    *resumedAtFrame = host::Time::frameCount;
}

Task CountFrames(int* frames)
{
    // Never returns by itself: the task ends only from outside. The count goes up before the wait,
    // so it is 1 as soon as the task starts and then grows by one per frame.
    for (;;) {
        ++*frames;
        co_await host::NextFrame();
    }
}

Task Inner(std::vector<std::string>* log)
{
    log->push_back("inner start");
    co_await host::NextFrame();
    co_await host::NextFrame();
    log->push_back("inner end");
}

Task Outer(std::vector<std::string>* log)
{
    log->push_back("outer start");
    // Inner starts within this same step, and Outer goes on only after Inner's last line.
    co_await Inner(log);
    log->push_back("outer end");
}

Task ThrowAfterFrame()
{
    // Waiting first makes the exception arise in a frame of the loop, not inside StartCoroutine.
    co_await host::NextFrame();
    throw std::runtime_error("the day failed");
}

Task CatchNested(bool* caught)
{
    try {
        co_await ThrowAfterFrame();
    } catch (const std::runtime_error&) {
        *caught = true;
    }
}

Task Guarded(bool* destroyed, int* frames)
{
    // CountFrames never returns, so the flag can only be set by tearing down this outer frame
    // while it is suspended on the inner one.
    FrameGuard guard{destroyed};
    co_await CountFrames(frames);
}

class TaskTest : public HostFixture {
protected:
    Runner* MakeRunner(const char* name = "Runner") { return GameObject::Create(name)->AddComponent<Runner>(); }
};

} // namespace

TEST_F(TaskTest, TaskRunsAtOnceUntilItsFirstWaitThenOncePerFrame)
{
    int frames = 0;
    MakeRunner()->StartCoroutine(CountFrames(&frames));
    EXPECT_EQ(frames, 1);
    host::App::RunFrames(3);
    EXPECT_EQ(frames, 4);
}

struct SecondsCase {
    float seconds;
    float delta;
    int framesWaited;
};

TEST_F(TaskTest, WaitForSecondsCountsScaledTime)
{
    // With frames of 0.1 s, 0.25 s is not over after two (0.2) but is after three (0.3). Even a
    // wait of zero gives up one frame.
    const SecondsCase cases[] = {
        {1.0f, 1.0f / 60.0f, 60},
        {0.5f, 0.1f, 5},
        {0.25f, 0.1f, 3},  // the first frame at or past the mark
        {0.0f, 1.0f / 60.0f, 1},
    };
    for (const auto& c : cases) {
        ResetHost();
        host::App::SetFixedDeltaTime(c.delta);
        host::App::RunFrames(1);
        const int startFrame = host::Time::frameCount;
        int resumedAt = -1;
        MakeRunner()->StartCoroutine(WaitSeconds(c.seconds, &resumedAt));
        host::App::RunFrames(c.framesWaited + 2);
        EXPECT_EQ(resumedAt - startFrame, c.framesWaited) << c.seconds << " s at " << c.delta;
    }

    // Half time scale doubles the frames waited.
    ResetHost();
    host::Time::timeScale = 0.5f;
    int resumedAt = -1;
    MakeRunner()->StartCoroutine(WaitSeconds(1.0f, &resumedAt));
    host::App::RunFrames(130);
    EXPECT_EQ(resumedAt, 120);
}

TEST_F(TaskTest, EndOfFrameResumesAfterRenderingOfTheSameFrame)
{
    std::vector<std::string> order;
    host::App::SetRenderHook([&] { order.push_back("render " + std::to_string(host::Time::frameCount)); });
    // A lambda coroutine reaches its captures through the closure object, which is not copied into
    // the coroutine frame. Giving it a name keeps it alive while the task is suspended; a
    // temporary would be gone by the first resume.
    auto body = [&]() -> Task {
        co_await host::NextFrame();
        order.push_back("task " + std::to_string(host::Time::frameCount));
        co_await host::WaitForEndOfFrame();
        order.push_back("end " + std::to_string(host::Time::frameCount));
    };
    MakeRunner()->StartCoroutine(body());
    host::App::RunFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"task 1", "render 1", "end 1", "render 2"}));
}

TEST_F(TaskTest, WaitUntilGoesOnAtOnceOrWhenThePredicateHolds)
{
    bool open = false;
    int stage = 0;
    auto body = [&]() -> Task {
        co_await host::WaitUntil([] { return true; });
        stage = 1;
        // Not yet true, so the task suspends here and the predicate is asked again in later
        // frames. The wait before it does not suspend at all, which is why stage is 1 without a
        // frame.
        co_await host::WaitUntil([&] { return open; });
        stage = 2;
    };
    MakeRunner()->StartCoroutine(body());
    EXPECT_EQ(stage, 1);
    host::App::RunFrames(5);
    EXPECT_EQ(stage, 1);
    open = true;
    host::App::RunFrames(1);
    EXPECT_EQ(stage, 2);
}

TEST_F(TaskTest, AwaitedTaskRunsToCompletionFirst)
{
    std::vector<std::string> log;
    auto handle = MakeRunner()->StartCoroutine(Outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    host::App::RunFrames(1);
    EXPECT_EQ(log.size(), 2u);
    host::App::RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
    EXPECT_TRUE(handle.IsDone());
    EXPECT_FALSE(handle.HasFailed());
}

TEST_F(TaskTest, EscapingExceptionEndsOnlyThatTaskAndIsReported)
{
    Runner* runner = MakeRunner("Day");
    int frames = 0;
    auto other = runner->StartCoroutine(CountFrames(&frames));
    auto failing = runner->StartCoroutine(ThrowAfterFrame());
    host::App::RunFrames(3);

    EXPECT_TRUE(failing.IsDone());
    EXPECT_TRUE(failing.HasFailed());
    EXPECT_EQ(failing.Error(), "the day failed");
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);
    EXPECT_TRUE(other.IsRunning());
    // One at the start plus three frames: the failure of its neighbour cost this task no turn.
    EXPECT_EQ(frames, 4);

    // A nested failure can be caught by the awaiting task.
    bool caught = false;
    auto catching = runner->StartCoroutine(CatchNested(&caught));
    host::App::RunFrames(2);
    EXPECT_TRUE(caught);
    EXPECT_TRUE(catching.IsDone());
    EXPECT_FALSE(catching.HasFailed());
}

TEST_F(TaskTest, TaskEndsWithItsObjectOrWhenStopped)
{
    struct Case {
        const char* what;
        void (*end)(Runner*, const host::TaskHandle&);
        int frames; // a deferred destroy lets the task run once more in that frame
    };
    // The task counts 1 at its start and 3 after two frames. Destroy takes effect late enough for
    // a fourth turn; the other ways end the task before its next one.
    const Case cases[] = {
        {"destroyed", [](Runner* r, const host::TaskHandle&) { GameObject::Destroy(r->gameObject()); }, 4},
        {"destroyed at once", [](Runner* r, const host::TaskHandle&) { GameObject::DestroyImmediate(r->gameObject()); }, 3},
        {"deactivated", [](Runner* r, const host::TaskHandle&) { r->gameObject()->SetActive(false); }, 3},
        {"stopped", [](Runner* r, const host::TaskHandle& h) { r->StopCoroutine(h); }, 3},
        {"all stopped", [](Runner* r, const host::TaskHandle&) { r->StopAllCoroutines(); }, 3},
    };
    for (const auto& c : cases) {
        ResetHost();
        // The guard in the task writes to this flag, which lives for one pass only, so the task
        // must be gone before the pass ends.
        bool destroyed = false;
        int frames = 0;
        Runner* runner = MakeRunner();
        auto handle = runner->StartCoroutine(Guarded(&destroyed, &frames));
        host::App::RunFrames(2);
        c.end(runner, handle);
        host::App::RunFrames(3);
        EXPECT_EQ(frames, c.frames) << c.what;
        EXPECT_TRUE(destroyed) << c.what;
        EXPECT_TRUE(handle.WasStopped()) << c.what;
        EXPECT_FALSE(handle.IsRunning()) << c.what;
    }
}

TEST_F(TaskTest, TaskMayDestroyItsOwnObjectOrStopItself)
{
    Runner* runner = MakeRunner();
    host::ObjectRef<Runner> ref(runner);
    bool after = false;
    auto destroyOwn = [&]() -> Task {
        co_await host::NextFrame();
        // The owner goes while its task is still executing. The body carries on to its next wait
        // and must never be resumed from there.
        GameObject::DestroyImmediate(runner->gameObject());
        co_await host::NextFrame();
        after = true;
    };
    runner->StartCoroutine(destroyOwn());
    host::App::RunFrames(3);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(after);

    Runner* second = MakeRunner();
    host::TaskHandle self;
    auto stopSelf = [&]() -> Task {
        co_await host::NextFrame();
        // The handle is assigned only after StartCoroutine returns; the wait above makes sure it
        // is filled in before it is read here.
        second->StopCoroutine(self);
        co_await host::NextFrame();
        after = true;
    };
    self = second->StartCoroutine(stopSelf());
    host::App::RunFrames(3);
    EXPECT_TRUE(self.WasStopped());
    EXPECT_FALSE(after);
}

TEST_F(TaskTest, TaskCannotStartOnInactiveObject)
{
    Runner* runner = MakeRunner();
    runner->gameObject()->SetActive(false);
    int frames = 0;
    auto handle = runner->StartCoroutine(CountFrames(&frames));
    EXPECT_TRUE(handle.HasFailed());
    // A refused task does not even run the part before its first wait.
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);
}

// The name is taken by value so that it is kept in the coroutine frame; a reference to the
// caller's temporary would dangle after the first wait.
Task LogTwice(std::vector<std::string>* log, std::string name)
{
    log->push_back(name);
    co_await host::NextFrame();
    log->push_back(name);
}

// Only objects with tasks are visited each frame; they must still resume in the order the objects
// were made, whenever their tasks were started, and come back when they start a new one.
TEST_F(TaskTest, TasksResumeInTheOrderTheirObjectsWereMade)
{
    Runner* a = MakeRunner("A");
    Runner* b = MakeRunner("B");
    Runner* c = MakeRunner("C");
    std::vector<std::string> log;
    c->StartCoroutine(LogTwice(&log, "C"));
    a->StartCoroutine(LogTwice(&log, "A"));
    host::App::RunFrames(2);
    // The first two entries come from the starts, C then A; the last two from the next frame,
    // where A goes first because it was made first.
    EXPECT_EQ(log, (std::vector<std::string>{"C", "A", "A", "C"}));

    log.clear();
    b->StartCoroutine(LogTwice(&log, "B"));
    a->StartCoroutine(LogTwice(&log, "A"));
    host::App::RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A", "A", "B"}));
}

// A task that destroys a later object, or starts a task on one, in the middle of a frame: the
// destroyed one's task never runs again, the new one waits for the next frame.
TEST_F(TaskTest, TaskMayDestroyOrStartTasksOnOtherObjectsMidFrame)
{
    Runner* first = MakeRunner("First");
    Runner* doomed = MakeRunner("Doomed");
    Runner* late = MakeRunner("Late");
    int doomedFrames = 0;
    int lateFrames = 0;
    doomed->StartCoroutine(CountFrames(&doomedFrames));
    auto act = [&]() -> Task {
        co_await host::NextFrame();
        GameObject::DestroyImmediate(doomed->gameObject());
        late->StartCoroutine(CountFrames(&lateFrames));
    };
    first->StartCoroutine(act());
    // First resumes before the others, so Doomed loses its turn in this frame and stays at 1,
    // while Late counts 1 by being started and waits for the next frame.
    host::App::RunFrames(1);
    EXPECT_EQ(doomedFrames, 1);
    EXPECT_EQ(lateFrames, 1);
    host::App::RunFrames(2);
    EXPECT_EQ(doomedFrames, 1);
    EXPECT_EQ(lateFrames, 3);
}
