/*
 * One thread takes jobs from a locked queue in the order they were posted.
 */
#include "platform/desktop/WorkerThread.h"

#include "engine/async/Failure.h"

namespace Engine {

WorkerThread::WorkerThread()
    : _thread([this](const std::stop_token& stop) {
          while (const auto job = NextJob(stop)) RunLoggingFailure(job);
      }) {}

void WorkerThread::Post(std::function<void()> job) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    _posted.notify_one();
}

std::function<void()> WorkerThread::NextJob(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // The wait returns what the predicate says, so after a stop request the jobs left are still
    // handed out; only an empty queue ends the loop.
    if (!_posted.wait(lock, stop, [this] { return !_jobs.empty(); })) return {};
    auto job = std::move(_jobs.front());
    _jobs.pop_front();
    return job;
}

} // namespace Engine
