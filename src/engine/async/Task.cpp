/*
 * Combines tasks by awaiting them inside further coroutines, which own them and pass on their
 * outcome.
 */
#include "engine/async/Task.h"

#include "engine/async/CompletionSource.h"

namespace Engine {
namespace {

Task<> ReportEnd(Task<> task, std::size_t index, CompletionSource<std::size_t> first) {
    try {
        co_await std::move(task);
        first.TrySetResult(index);
    } catch (...) {
        first.TrySetException(std::current_exception());
    }
}

} // namespace

Task<> CompletedTask() {
    co_return;
}

Task<bool> SuppressCancellation(Task<> task) {
    try {
        co_await std::move(task);
        co_return true;
    } catch (const OperationCanceled&) {
        co_return false;
    }
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    // The tasks are already under way, so awaiting them in turn delays none. The error kept is the
    // first in list order, not in time.
    for (auto& task : tasks) {
        try {
            co_await std::move(task);
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    const CompletionSource<std::size_t> first;
    std::vector<Task<>> watchers;
    // The size before each push is the task's index. The watchers live in this frame, so its end
    // destroys the tasks that lost.
    for (auto& task : tasks) watchers.push_back(ReportEnd(std::move(task), watchers.size(), first));
    co_return co_await first.Wait();
}

} // namespace Engine
