#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

/// The game's log. Safe to write from any thread.
namespace Base::Log {

enum class Severity { Info, Warning, Error };

/// Receives one line at a time, never two at once. It must not log.
using Sink = std::function<void(Severity, std::string_view)>;

/// Replaces the sink and returns the one it replaced. The first one is WriteToStandardError.
Sink SetSink(Sink sink);

void WriteToStandardError(Severity severity, std::string_view message);

void Write(Severity severity, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Base::Log
