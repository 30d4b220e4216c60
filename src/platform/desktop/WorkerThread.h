#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

/// Runs jobs one after another on a thread of its own. It finishes those that it has before it ends.
class WorkerThread {
public:
    WorkerThread();

    /// From any thread.
    void Post(std::function<void()> job);

private:
    /// Empty once the thread is to end.
    std::function<void()> NextJob(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _posted;
    std::deque<std::function<void()>> _jobs;
    std::jthread _thread;
};

} // namespace Engine
