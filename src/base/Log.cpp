#include "base/Log.h"

#include <cstdio>
#include <mutex>

namespace Base::Log {
namespace {

struct GuardedSink {
    std::mutex Mutex;
    Sink Current = WriteToStandardError;
};

GuardedSink& TheSink() {
    static GuardedSink sink;
    return sink;
}

std::string_view Mark(Severity severity) {
    switch (severity) {
    case Severity::Warning: return "[warning] ";
    case Severity::Error: return "[error] ";
    case Severity::Info: break;
    }
    return "";
}

} // namespace

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(TheSink().Mutex);
    return std::exchange(TheSink().Current, std::move(sink));
}

void WriteToStandardError(Severity severity, std::string_view message) {
    // Not fmt::print, which throws when the stream is closed: logging must never fail its caller.
    const auto line = fmt::format("{}{}\n", Mark(severity), message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Write(Severity severity, std::string_view message) {
    const std::scoped_lock lock(TheSink().Mutex);
    TheSink().Current(severity, message);
}

} // namespace Base::Log
