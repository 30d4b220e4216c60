/*
 * Reads the line that opens a passage: its name, then optional tags, then optional metadata, in
 * that order.
 */
#include "story/grammar/PassageHeader.h"

#include "base/Unicode.h"

#include <fmt/format.h>

namespace Corvantis::Story::Grammar {
namespace {

std::vector<std::string> TagNode(Scanner& scanner) {
    std::vector<std::string> tags;
    // Both "[]" and "[ ]" give no tags, as the white space after the bracket is skipped.
    if (!scanner.TakeToken("[") || scanner.TakeToken("]")) return tags;
    // One space parts two tags, so a doubled space or one before "]" leaves an empty tag and
    // fails. An escaped space stays inside its tag.
    do {
        const auto tag = scanner.TakeEscapedUntil([&] { return scanner.AtAnyOf(" ]"); });
        if (tag.empty()) scanner.Fail("the text of a tag");
        tags.push_back(Unescape(tag));
    } while (scanner.Take(" "));
    scanner.ExpectToken("]");
    return tags;
}

void MetadataNode(Scanner& scanner) {
    if (!scanner.Take("{")) return;
    // The first "}" ends the metadata, whose text is dropped.
    scanner.TakeUntil([&] { return scanner.At('}'); });
    scanner.ExpectToken("}");
}

} // namespace

PassageHeader PassageToken(Scanner& scanner) {
    scanner.ExpectToken("::");
    const auto name = scanner.TakeUntil([&] { return scanner.AtAnyOf("[{\r\n"); });
    if (name.empty()) scanner.Fail("the name of a passage");
    const auto trimmed = Base::Trim(name);
    if (trimmed.size() > LongestPassageName)
        scanner.Fail(fmt::format("a name of at most {} bytes", LongestPassageName), "the passage's name is too long");
    PassageHeader header{{std::string(trimmed)}, TagNode(scanner)};
    MetadataNode(scanner);
    return header;
}

} // namespace Corvantis::Story::Grammar
