#pragma once

#include "engine/async/CompletionSource.h"
#include "engine/async/FrameLoop.h"

#include <future>
#include <stop_token>
#include <thread>
#include <type_traits>

namespace Engine {

/// Runs `work(std::stop_token)` on a thread of its own and yields its result, or its exception, on the main thread.
/// Cancelling or destroying the task asks the work to stop and waits for it, so long work must watch the stop token.
template <class Work, class Result = std::invoke_result_t<Work&, std::stop_token>>
Task<Result> RunOnThread(FrameLoop* loop, Work work, CancellationToken token = {}) {
    const auto working = loop->BeginBackgroundWork();
    const CompletionSource<> ended;
    std::packaged_task<Result(std::stop_token)> job(std::move(work));
    auto result = job.get_future();
    std::jthread thread([&job, ended, mainThread = loop->MainThread()](std::stop_token stop) {
        job(std::move(stop));
        mainThread.Post([ended] { ended.TrySetResult(); });
    });
    co_await ended.Wait(token);
    thread.join();
    co_return result.get();
}

} // namespace Engine
