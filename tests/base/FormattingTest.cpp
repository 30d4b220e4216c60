/*
 * Checks the texts made from numbers, composite formats and records, and the lines a Logger
 * builds, mostly through tables of inputs and exact results.
 */
#include "base/CompositeFormat.h"
#include "base/Logger.h"
#include "base/NumberText.h"
#include "base/RecordText.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace Base {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(NumberText, TheGeneralFormKeepsFifteenDigits) {
    // At 17 digits 0.1 + 0.2 would end in a 4, which 15 digits round away. Negative zero loses its
    // sign.
    const std::pair<double, std::string> cases[] = {
        {3, "3"},        {0.1 + 0.2, "0.3"}, {-0.0, "0"},           {1e14, "100000000000000"},
        {1e16, "1E+16"}, {1e-5, "1E-05"},    {std::nan(""), "NaN"}, {-Infinity, "-Infinity"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text);
    EXPECT_EQ(NumberText(0.1f), "0.1");
}

TEST(NumberText, APatternRoundsPadsAndDropsNeedlessZeros) {
    // The double nearest to 1.005 lies just below it, yet the result is 1.01, so rounding follows
    // the decimal digits. Halves go away from zero, as -2.5 shows.
    const std::tuple<double, std::string, std::string> cases[] = {
        {1.5, "0.##K", "1.5K"}, {999.999, "0.##", "1000"}, {1.005, "0.##", "1.01"}, {-0.001, "0.##", "0"},
        {-2.5, "0", "-3"},      {7, "00", "07"},           {0.5, "x0.00", "x0.50"}, {Infinity, "0.#", "Infinity"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(NumberText(value, pattern), text);
    EXPECT_EQ(NumberText(1.005f, "0.##"), "1.01");
}

TEST(NumberText, ParsesWholeDecimalTextsOnly) {
    EXPECT_EQ(ParseNumber(" +.5e1 "), 5);
    // Too large a number becomes infinite and too small a one zero, but the word "inf" is refused.
    EXPECT_EQ(ParseNumber("-1e999"), -Infinity);
    EXPECT_EQ(ParseNumber("1e-999"), 0);
    for (const auto* text : {"", "1,5", "+-1", "inf", "0x10", "."}) EXPECT_EQ(ParseNumber(text), std::nullopt) << text;

    EXPECT_EQ(ParseInteger(" -2147483648"), std::numeric_limits<std::int32_t>::min());
    for (const auto* text : {"2147483648", "1.0", "+"}) EXPECT_EQ(ParseInteger(text), std::nullopt) << text;
}

TEST(CompositeFormat, FillsHolesAndRefusesMalformedFormats) {
    // "{{{1}}}" is an escaped brace, a hole and an escaped brace. Widths count characters: "я" has
    // two bytes but gets two spaces to reach 3.
    EXPECT_EQ(FormatComposite("{{{1}}} {0:0.#}% {2} [{1,3}|{1,-3}]", {41.26, "я", true}), "{я} 41.3% True [  я|я  ]");
    for (const auto* format : {"{1}", "{0", "0}", "{}", "{0,x}"})
        EXPECT_THROW(FormatComposite(format, {1.0}), std::invalid_argument) << format;
}

TEST(RecordText, NamesEveryMemberAndPrintsAnAbsentOneAsNothing) {
    const auto inner = std::make_shared<RecordText>("Empty");
    EXPECT_EQ(RecordText("Ad")
                  .Add("Id", "a")
                  .Add("Paid", true)
                  .Add("Sum", std::optional<double>())
                  .Add("In", inner)
                  .ToString(),
              "Ad { Id = a, Paid = True, Sum = , In = Empty { } }");
}

// A template, so that the test shows the category without its type arguments.
template <class T>
struct Teller {};

TEST(Logger, WritesEveryLevelToThePlainLogUnderItsCategory) {
    const Logger<Teller<std::string>> logger;
    const std::runtime_error cause("no ink");

    // The formatter makes the message, and the cause follows on a line of its own.
    logger.Log(LogLevel::Error, 0, 3, &cause, [](int page, auto) { return "page " + std::to_string(page); });
    // Without arguments the braces are plain text, not a hole.
    logger.Warning("{late}");

    EXPECT_THAT(Testing::TestLog::TakeInfos(),
                testing::ElementsAre("[Error] [Teller] page 3\nno ink", "[Warning] [Teller] {late}\n"));
}

} // namespace
} // namespace Base
