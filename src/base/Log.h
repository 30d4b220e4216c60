#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>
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

/// Text from outside the game (a save, a story, a server, a content folder) as a log line may hold it: cut after
/// `MaxCharacters` characters with an ellipsis, and with its control characters and line separators escaped, so that
/// it can neither flood the log nor forge a line of it. Formats lazily: `Log::Warning("No key {}", Outside(key))`.
struct Outside {
    static constexpr std::size_t DefaultCharacters = 160;
    /// For a whole message that holds outside text, such as an error's.
    static constexpr std::size_t MessageCharacters = 400;

    explicit Outside(std::string_view text, std::size_t maxCharacters = DefaultCharacters)
        : Text(text), MaxCharacters(maxCharacters) {}

    std::string_view Text;
    std::size_t MaxCharacters;
};

/// The text as Outside writes it.
std::string OutsideText(std::string_view text, std::size_t maxCharacters = Outside::DefaultCharacters);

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

template <>
struct fmt::formatter<Base::Log::Outside> : fmt::formatter<std::string_view> {
    auto format(const Base::Log::Outside& text, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(Base::Log::OutsideText(text.Text, text.MaxCharacters), context);
    }
};
