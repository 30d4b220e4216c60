/*
 * Collects log lines by severity under one lock, since any thread may log, and hands them over
 * when taken. At the end of each test a listener turns the errors left over into failures and
 * drops the rest, so no line reaches the next test.
 */
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

namespace Testing::TestLog {
namespace {

using Base::Log::Severity;

std::mutex linesMutex;
std::map<Severity, std::vector<std::string>> lines;

std::vector<std::string> Take(Severity severity) {
    const std::scoped_lock lock(linesMutex);
    return std::exchange(lines[severity], {});
}

class UnexpectedErrorCheck final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const auto& error : TakeErrors()) ADD_FAILURE() << "Unexpected error in the log: " << error;
        TakeWarnings();
        TakeInfos();
    }
};

} // namespace

void Install() {
    Base::Log::SetSink([](Severity severity, std::string_view message) {
        const std::scoped_lock lock(linesMutex);
        lines[severity].emplace_back(message);
    });
    // The listener list owns the object. It calls end events in reverse order, so this check runs
    // before the printer reports the result.
    testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedErrorCheck);
}

std::vector<std::string> TakeInfos() {
    return Take(Severity::Info);
}

std::vector<std::string> TakeWarnings() {
    return Take(Severity::Warning);
}

std::vector<std::string> TakeErrors() {
    return Take(Severity::Error);
}

} // namespace Testing::TestLog
