#include "base/DateTime.h"

#include <date/date.h>
#include <fmt/format.h>

#include <sstream>

namespace Base {

std::string Iso8601Text(DateTime time) {
    auto text = date::format(std::locale::classic(), "%FT%T", time);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text + 'Z';
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
    for (const char* format : {"%4Y-%m-%dT%TZ", "%4Y-%m-%dT%T%Ez", "%4Y-%m-%dT%T"}) {
        std::istringstream stream{std::string(text)};
        stream.imbue(std::locale::classic());
        DateTime time;
        const bool wasRead = !date::from_stream(stream, format, time).fail();
        if (wasRead && stream.peek() == std::istringstream::traits_type::eof() && time >= MinDateTime) return time;
    }
    return std::nullopt;
}

std::string TimeSpanText(TimeSpan span) {
    const auto length = std::chrono::abs(span);
    const auto days = std::chrono::floor<std::chrono::days>(length);
    const std::chrono::hh_mm_ss time(length - days);

    std::string text = span < TimeSpan::zero() ? "-" : "";
    if (days.count() != 0) text += fmt::format("{}.", days.count());
    text += fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
    if (time.subseconds().count() != 0) text += fmt::format(".{:07}", time.subseconds().count());
    return text;
}

} // namespace Base
