#pragma once

#include <exception>
#include <future>
#include <thread>
#include <type_traits>
#include <utility>

namespace Engine {

/// Starts the work on a thread of its own, as std::async does, except that dropping the future waits for nothing: the
/// work then ends alone, and what it makes is thrown away. So the work must own all that it uses.
template <class Work>
std::future<std::invoke_result_t<Work&>> RunUnwaited(Work work) {
    std::promise<std::invoke_result_t<Work&>> promise;
    auto future = promise.get_future();
    std::thread([work = std::move(work), promise = std::move(promise)]() mutable {
        try {
            promise.set_value(work());
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    }).detach();
    return future;
}

} // namespace Engine
