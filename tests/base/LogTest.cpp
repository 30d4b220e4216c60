/*
 * Checks the lines that Log hands to its sink: their level marks, the cleaning of text from
 * outside, and that none is lost between threads.
 */
#include "base/Log.h"

#include "support/TestLog.h"

#include <gmock/gmock.h>

#include <thread>

namespace Base {
namespace {

TEST(Log, MarksWarningsAndErrorsOnStandardError) {
    // The sink is swapped for this test only and must be put back, since the other tests read
    // their lines through TestLog.
    auto previous = Log::SetSink(Log::WriteToStandardError);
    testing::internal::CaptureStderr();
    Log::Info("plain {}", "{braces}");
    Log::Warning("careful");
    Log::Error("broken");
    const auto written = testing::internal::GetCapturedStderr();
    Log::SetSink(std::move(previous));

    EXPECT_EQ(written, "plain {braces}\n[warning] careful\n[error] broken\n");
}

TEST(Log, CutsAndEscapesOutsideTextSoThatItCanNeitherFloodNorForgeALine) {
    // The limit counts characters, not bytes: five "é" cut at 2 leave two whole ones. Exactly 160
    // characters pass without an ellipsis, and bytes that are not UTF-8 are written as \xFF.
    const std::pair<std::string, std::string> cases[] = {
        {"Harbour", "Harbour"},
        {"café ½", "café ½"},
        {"key\n[error] forged", "key\\n[error] forged"},
        {"a\r\tb", "a\\r\\tb"},
        {"bell\a, escape\x1B[31m, delete\x7F", "bell\\u{0007}, escape\\u{001B}[31m, delete\\u{007F}"},
        {"next\u0085line\u2028para\u2029", "next\\u{0085}line\\u{2028}para\\u{2029}"},
        {std::string("nul\0", 4), "nul\\u{0000}"},
        {"bad \xFF\xC3 bytes", "bad \\xFF\\xC3 bytes"},
        {std::string(5'000'000, 'X') + "\n[error] forged", std::string(160, 'X') + "…"},
        {std::string(160, 'Y'), std::string(160, 'Y')},
        {"ééééé", "éé…"},
    };
    for (const auto& [text, written] : cases) {
        const auto max = text.starts_with("é") ? 2 : Log::Outside::DefaultCharacters;
        EXPECT_EQ(fmt::format("{}", Log::Outside(text, max)), written) << text.substr(0, 40);
    }
    Log::Warning("Unknown key {}", Log::Outside("k\n[error] forged"));
    EXPECT_THAT(Testing::TestLog::TakeWarnings(), testing::ElementsAre("Unknown key k\\n[error] forged"));
}

TEST(Log, LosesNoLineWhenThreadsWriteAtOnce) {
    const auto write = [] {
        for (int line = 0; line < 500; ++line) Log::Info("line {}", line);
    };
    {
        // Both threads are joined at the end of this block, so all 2 × 500 lines are written
        // before they are counted.
        const std::jthread first(write);
        const std::jthread second(write);
    }
    EXPECT_THAT(Testing::TestLog::TakeInfos(), testing::SizeIs(1000));
}

} // namespace
} // namespace Base
