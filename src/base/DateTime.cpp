/*
 * Converts instants and time spans to text, and reads ISO 8601 text back. Parsing has two stages:
 * a strict check of the shape, then the date library, which judges the values.
 */
#include "base/DateTime.h"

#include <date/date.h>
#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace Base {

std::string Iso8601Text(DateTime time) {
    auto text = date::format(std::locale::classic(), "%FT%T", time);
    // The format writes all seven decimals. "12:00:00.2500000" loses its last zeros;
    // "12:00:00.0000000" is cut back to the point, which then goes too, and the zeros of the
    // seconds stay.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text + 'Z';
}

namespace {

// Whether the text has the shape "dddd-dd-ddTdd:dd:dd", an optional fraction, then "Z", "+hh:mm", "-hh:mm" or
// nothing. The reader below is lenient past that (it takes ":.5" for seconds, and reads numbers as floating point),
// so only this shape is handed to it.
bool HasIso8601Shape(std::string_view text) {
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    // On a match this also drops the matched part from the front of the text, so the checks below
    // must stay in reading order.
    const auto matches = [&](std::string_view pattern) {
        if (text.size() < pattern.size()) return false;
        for (std::size_t i = 0; i < pattern.size(); ++i)
            if (pattern[i] == 'd' ? !isDigit(text[i]) : text[i] != pattern[i]) return false;
        text.remove_prefix(pattern.size());
        return true;
    };
    if (!matches("dddd-dd-ddTdd:dd:dd")) return false;
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        // Without a later non-digit the search gives npos, which the minimum turns into the length
        // of the text.
        const auto digits = std::min(text.find_first_not_of("0123456789"), text.size());
        if (digits == 0) return false;
        text.remove_prefix(digits);
    }
    if (text.empty() || text == "Z") return true;
    if (text[0] != '+' && text[0] != '-') return false;
    text.remove_prefix(1);
    return matches("dd:dd") && text.empty();
}

} // namespace

std::optional<DateTime> ParseIso8601(std::string_view text) {
    if (!HasIso8601Shape(text)) return std::nullopt;
    for (const char* format : {"%4Y-%m-%dT%TZ", "%4Y-%m-%dT%T%Ez", "%4Y-%m-%dT%T"}) {
        std::istringstream stream{std::string(text)};
        stream.imbue(std::locale::classic());
        DateTime time;
        const bool wasRead = !date::from_stream(stream, format, time).fail();
        // Leftover text rules a format out: the last one would otherwise accept "+02:00" and
        // ignore it. The lower bound refuses year 0, and also "0001-01-01T00:00:00+02:00", which
        // is two hours before year 1 in UTC.
        if (wasRead && stream.peek() == std::istringstream::traits_type::eof() && time >= MinDateTime) return time;
    }
    return std::nullopt;
}

std::string TimeSpanText(TimeSpan span) {
    // Splitting the absolute length keeps each field positive, with one sign in front: minus 36
    // hours becomes "-1.12:00:00".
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
