/*
 * Checks that dates and time spans turn into exact texts, and that the parser takes back those
 * texts but refuses near misses.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

using namespace std::chrono;

constexpr DateTime Noon = sys_days(2030y / 3 / 1) + 12h;

TEST(DateTime, ReadsBackWhatItWrites) {
    // A TimeSpan counts steps of 100 ns, so 9'999'999 of them is one step short of a second. Zeros
    // at the end of a fraction are dropped.
    const std::pair<DateTime, const char*> cases[] = {
        {Noon, "2030-03-01T12:00:00Z"},
        {Noon + 10s + 250ms, "2030-03-01T12:00:10.25Z"},
        {Noon + 59s + TimeSpan(9'999'999), "2030-03-01T12:00:59.9999999Z"},
        {Noon + TimeSpan(1), "2030-03-01T12:00:00.0000001Z"},
        {MinDateTime, "0001-01-01T00:00:00Z"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(Iso8601Text(time), text);
        EXPECT_EQ(ParseIso8601(text), time) << text;
    }
}

TEST(DateTime, ReadsOffsetsAndRefusesWhatIsNoDate) {
    // 14:30 at two and a half hours ahead is noon in UTC, and a text without an offset is read as
    // UTC.
    EXPECT_EQ(ParseIso8601("2030-03-01T14:30:00+02:30"), Noon);
    EXPECT_EQ(ParseIso8601("2030-03-01T12:00:00"), Noon);
    for (const char* text :
         {"", "soon", "2030-03-01", "2030-02-30T12:00:00Z", "2030-03-01T25:00:00Z", "2030-03-01T12:00:00Zulu",
          "32000-03-01T12:00:00Z", "0000-01-01T00:00:00Z", "2030-03-01T12:00:-nanZ", "2030-03-01T12:00:infZ",
          "2030-03-01T12:00:1e3Z", "2030-03-01T12:00:0x1p3Z", "2030-03-01T1::00:00.05Z", "2030-03-01T12:00:00.Z",
          "2030-03-01T12::00Z", "2030-03-01T12:00:Z", "2030-03-01T12:00:.5Z"})
        EXPECT_EQ(ParseIso8601(text), std::nullopt) << text;
}

TEST(TimeSpan, ShowsDaysAndFractionOnlyWhenItHasThem) {
    EXPECT_EQ(TimeSpanText(0s), "00:00:00");
    // 49 hours are 2 days and 1 hour. A fraction here keeps all seven digits, unlike in a date.
    EXPECT_EQ(TimeSpanText(49h + 2min + 3s), "2.01:02:03");
    EXPECT_EQ(TimeSpanText(-1500ms), "-00:00:01.5000000");
}

} // namespace
} // namespace Base
