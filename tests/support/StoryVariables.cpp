#include "support/StoryVariables.h"

#include <ranges>

namespace Testing {
namespace {

bool IsNameCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

/// Whether a command such as "(set:", or an order's "($price:", opens at `start`.
bool OpensCommand(std::string_view line, std::size_t start) {
    if (line[start] != '(') return false;
    auto end = line.substr(start + 1).starts_with('$') ? start + 2 : start + 1;
    while (end < line.size() && IsNameCharacter(line[end])) ++end;
    return end > start + 1 && end < line.size() && line[end] == ':' && IsNameCharacter(line[end - 1]);
}

} // namespace

std::map<std::string, int> VariableUses(std::string_view story) {
    std::map<std::string, int> uses;
    for (const auto characters : story | std::views::split('\n')) {
        const std::string_view line(characters.begin(), characters.end());
        // A passage's name, tags and metadata are no text of it.
        if (line.starts_with("::")) continue;
        // A string in a command, such as a picture's key or a field marked for translation by its "$", is no variable.
        int commands = 0;
        bool inString = false;
        for (std::size_t start = 0; start < line.size(); ++start) {
            const char c = line[start];
            if (inString) {
                inString = c != '"';
                continue;
            }
            if (commands > 0 && c == '"') inString = true;
            if (OpensCommand(line, start)) {
                ++commands;
                start = line.find(':', start);
                continue;
            }
            if (commands > 0 && c == ')') --commands;
            if ((c != '$' && c != '_') || (start > 0 && line[start - 1] == '\\')) continue;
            auto end = start + 1;
            while (end < line.size() && IsNameCharacter(line[end])) ++end;
            if (end == start + 1) continue;
            ++uses[std::string(line.substr(start, end - start))];
            start = end - 1;
        }
    }
    return uses;
}

} // namespace Testing
