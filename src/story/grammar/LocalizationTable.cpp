#include "story/grammar/LocalizationTable.h"

#include "base/Errors.h"
#include "base/NumberText.h"
#include "base/Unicode.h"
#include "story/grammar/Scanner.h"

#include <fmt/format.h>

namespace Corvantis::Story::Grammar {
namespace {

using Row = std::vector<std::string>;
using Localization = Nodes::Story::Localization;

std::string QuotedCell(Scanner& scanner) {
    std::string cell;
    for (;;) {
        cell += scanner.TakeUntil([&] { return scanner.At('"'); });
        if (!scanner.Take("\"")) scanner.Fail("the closing quote of a cell");
        if (!scanner.Take("\"")) return cell;
        cell += '"';
    }
}

std::string Cell(Scanner& scanner) {
    if (scanner.Take("\"")) return QuotedCell(scanner);
    return std::string(scanner.TakeUntil([&] { return scanner.AtAnyOf(",\"\r\n"); }));
}

/// The next row that is not blank, or an empty one at the end.
Row NextRow(Scanner& scanner) {
    while (!scanner.AtEnd()) {
        const auto start = scanner.Position();
        Row row;
        do row.push_back(Cell(scanner));
        while (scanner.Take(","));
        if (!scanner.AtEnd() && !scanner.Take("\r") && !scanner.Take("\n"))
            scanner.Fail("\",\" or a line break", "a quote inside a cell must be doubled, and the cell quoted");
        if (!Base::IsBlank(scanner.Since(start))) return row;
    }
    return {};
}

[[noreturn]] void Refuse(std::string_view fault) {
    throw Base::InvalidOperation(fmt::format("The localization table is malformed: {}", fault));
}

NodeId ParseKey(std::string_view key) {
    Scanner scanner(key);
    const auto nextPiece = [&] {
        scanner.TakeUntil([&] { return !scanner.At('#'); });
        return std::string(scanner.TakeUntil([&] { return scanner.At('#'); }));
    };
    auto passage = nextPiece();
    auto kind = nextPiece();
    const auto index = Base::ParseInteger(nextPiece());
    if (!index) Refuse(fmt::format("the key '{}' is not of the form #passage#kind#index", key));
    return {{std::move(passage)}, std::move(kind), *index};
}

Localization ParseEntries(const Row& header, Row& row) {
    if (row.size() < header.size()) Refuse(fmt::format("the row '{}' has fewer cells than the header", row.front()));
    Localization::EntryMap entries;
    entries.Reserve(header.size() - 1);
    for (std::size_t column = 1; column < header.size(); ++column) {
        if (entries.Contains(header[column])) Refuse(fmt::format("two columns are named '{}'", header[column]));
        entries.Set(header[column], std::move(row[column]));
    }
    return Localization(std::move(entries));
}

} // namespace

Nodes::Story::LocalizationMap ParseLocalization(std::string_view localizationText) {
    try {
        Scanner scanner(localizationText);
        Nodes::Story::LocalizationMap table;
        const auto header = NextRow(scanner);
        for (auto row = NextRow(scanner); !row.empty(); row = NextRow(scanner)) {
            auto key = ParseKey(row.front());
            if (table.Contains(key)) Refuse(fmt::format("two rows have the key '{}'", key.ToString()));
            table.Set(std::move(key), ParseEntries(header, row));
        }
        return table;
    } catch (const SyntaxError& error) {
        Refuse(error.Render(localizationText));
    }
}

} // namespace Corvantis::Story::Grammar
