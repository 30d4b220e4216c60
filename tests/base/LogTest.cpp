#include "base/Log.h"

#include "support/TestLog.h"

#include <gmock/gmock.h>

#include <thread>

namespace Base {
namespace {

TEST(Log, MarksWarningsAndErrorsOnStandardError) {
    auto previous = Log::SetSink(Log::WriteToStandardError);
    testing::internal::CaptureStderr();
    Log::Info("plain {}", "{braces}");
    Log::Warning("careful");
    Log::Error("broken");
    const auto written = testing::internal::GetCapturedStderr();
    Log::SetSink(std::move(previous));

    EXPECT_EQ(written, "plain {braces}\n[warning] careful\n[error] broken\n");
}

TEST(Log, LosesNoLineWhenThreadsWriteAtOnce) {
    const auto write = [] {
        for (int line = 0; line < 500; ++line) Log::Info("line {}", line);
    };
    {
        const std::jthread first(write);
        const std::jthread second(write);
    }
    EXPECT_THAT(Testing::TestLog::TakeInfos(), testing::SizeIs(1000));
}

} // namespace
} // namespace Base
