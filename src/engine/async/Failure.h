#pragma once

#include <utility>

namespace Engine {

/// Logs the exception that is being handled as an error, unless it is a cancellation.
void LogCurrentFailure() noexcept;

/// Runs work that has no caller to report to.
template <class Work>
void RunLoggingFailure(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        LogCurrentFailure();
    }
}

} // namespace Engine
