#pragma once

#include <exception>
#include <string_view>
#include <typeinfo>

namespace Base {

enum class LogLevel { Trace, Debug, Information, Warning, Error, Critical };

/// Writes "[level] [category] message", a line break and the exception's message, if there is one.
void WriteCategorizedLine(LogLevel level, const std::type_info& category, std::string_view message,
                          const std::exception* exception);

/// Reports for the class `T`. The level is only named in the line: every line goes to the plain information log.
template <class T>
class Logger final {
public:
    /// Lines are not grouped, so a scope holds nothing.
    struct Scope {};

    template <class State, class Formatter>
    void Log(LogLevel level, [[maybe_unused]] int eventId, const State& state, const std::exception* exception,
             Formatter formatter) const {
        Log(level, formatter(state, exception), exception);
    }

    void Log(LogLevel level, std::string_view message, const std::exception* exception = nullptr) const {
        WriteCategorizedLine(level, typeid(T), message, exception);
    }

    void Warning(std::string_view message) const { Log(LogLevel::Warning, message); }
    void Error(std::string_view message) const { Log(LogLevel::Error, message); }

    template <class State>
    Scope BeginScope(const State&) const {
        return {};
    }

    bool IsEnabled(LogLevel) const { return true; }
};

} // namespace Base
