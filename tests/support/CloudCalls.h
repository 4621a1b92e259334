#pragma once

#include "host/core/App.h"
#include "host/core/FolderCloud.h"

#include <functional>

#include <string>
#include <thread>
#include <utility>

// Calls of the folder cloud waited for on the test's thread: each starts the operation, waits until
// the worker has completed it, and returns what the completion received.
namespace cloudcalls {

using Outcome = host::CloudService::Outcome;

template <typename T>
struct Answer {
    Outcome outcome;
    T value{};
    std::thread::id thread;
};

inline Outcome Wait(host::FolderCloud& cloud, const std::function<void(host::CloudService::Completion)>& start)
{
    Outcome got;
    start([&got](const Outcome& outcome) { got = outcome; });
    cloud.WaitIdle();
    return got;
}

template <typename T, typename Start>
Answer<T> Ask(host::FolderCloud& cloud, Start start)
{
    Answer<T> got;
    start([&got](const Outcome& outcome, T value) {
        got.outcome = outcome;
        got.value = std::move(value);
        got.thread = std::this_thread::get_id();
    });
    cloud.WaitIdle();
    return got;
}

// Frames until the condition holds, each after the cloud's worker has answered what was asked so
// far: the steps do not depend on how fast the worker thread is scheduled.
inline bool RunFramesUntil(host::FolderCloud& cloud, const std::function<bool()>& done, int maxFrames)
{
    for (int frame = 0; frame < maxFrames; ++frame) {
        cloud.WaitIdle();
        if (done()) return true;
        host::App::RunFrames(1);
    }
    cloud.WaitIdle();
    return done();
}

inline Outcome CreateAccount(host::FolderCloud& cloud, const std::string& email, const std::string& password)
{
    return Wait(cloud, [&](auto done) { cloud.CreateUserWithEmail(email, password, done); });
}

inline Outcome SignIn(host::FolderCloud& cloud, const std::string& email, const std::string& password)
{
    return Wait(cloud, [&](auto done) { cloud.SignInWithEmail(email, password, done); });
}

inline Outcome Put(host::FolderCloud& cloud, const std::string& path, host::CloudService::Bytes bytes)
{
    return Wait(cloud, [&](auto done) { cloud.PutBytes(path, std::move(bytes), done); });
}

inline Answer<host::CloudService::Bytes> Get(host::FolderCloud& cloud, const std::string& path, size_t maxBytes = 1000)
{
    return Ask<host::CloudService::Bytes>(cloud, [&](auto answer) { cloud.GetBytes(path, maxBytes, answer); });
}

} // namespace cloudcalls
