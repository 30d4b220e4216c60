/*
 * Sends log lines to one replaceable sink and makes outside text fit for a single line. Write and
 * SetSink share the mutex in GuardedSink, so a sink is never swapped while it is writing.
 * OutsideText works apart from that state: it decodes one character at a time and lets
 * AppendEscaped choose its form.
 */
#include "base/Log.h"

#include "base/Unicode.h"

#include <cstdint>
#include <cstdio>
#include <mutex>

namespace Base::Log {
namespace {

struct GuardedSink {
    std::mutex Mutex;
    Sink Current = WriteToStandardError;
};

// Created on first use, so even code that runs during static initialization can log.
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

/// What ends or breaks a line in some viewer, or steers a terminal.
bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F) || character == U'\u2028' ||
           character == U'\u2029';
}

void AppendEscaped(std::string& line, std::string_view character, char32_t decoded) {
    switch (decoded) {
    case U'\n': line += "\\n"; return;
    case U'\r': line += "\\r"; return;
    case U'\t': line += "\\t"; return;
    default: break;
    }
    // A replacement character that really stands in the text decodes to the same value as a
    // malformed byte, so the source bytes tell them apart. A stray byte FF is written as "\xFF".
    if (decoded == ReplacementCharacter && character != "\uFFFD") {
        for (const auto byte : character) line += fmt::format("\\x{:02X}", static_cast<unsigned char>(byte));
    } else if (IsControl(decoded)) {
        line += fmt::format("\\u{{{:04X}}}", static_cast<std::uint32_t>(decoded));
    } else {
        line += character;
    }
}

} // namespace

std::string OutsideText(std::string_view text, std::size_t maxCharacters) {
    std::string line;
    std::size_t offset = 0;
    for (std::size_t count = 0; offset < text.size(); ++count) {
        // Reached only while text remains, so a text of exactly the maximum gets no ellipsis.
        // Source characters are counted, not their escapes, and the line may therefore be longer.
        if (count == maxCharacters) return line + "…";
        const auto start = offset;
        const auto decoded = DecodeNext(text, offset);
        AppendEscaped(line, text.substr(start, offset - start), decoded);
    }
    return line;
}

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
    // Called with the mutex held: a sink that logs would lock it again on the same thread.
    TheSink().Current(severity, message);
}

} // namespace Base::Log
