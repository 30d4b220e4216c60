/*
 * Turns CSV text into a map from node ids to their translated texts. One scanner walks the whole
 * text: the first row that is not blank is the header, and each later one gives a key from its
 * first cell and texts from the others. The entries share one column index, so each holds only its
 * own texts. Syntax errors and refused rows both leave as Base::InvalidOperation.
 */
#include "story/grammar/LocalizationTable.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "base/NumberText.h"
#include "base/Unicode.h"
#include "story/grammar/Scanner.h"

#include <fmt/format.h>

namespace Corvantis::Story::Grammar {
namespace {

using Row = std::vector<std::string>;
using Localization = Nodes::Story::Localization;
using Nodes::LocaleTexts;

std::string QuotedCell(Scanner& scanner) {
    std::string cell;
    for (;;) {
        cell += scanner.TakeUntil([&] { return scanner.At('"'); });
        if (!scanner.Take("\"")) scanner.Fail("the closing quote of a cell");
        // A second quote right after the first stands for one quote in the text: a""b" gives a"b.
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
        // Of "\r\n" only the "\r" is taken here; the "\n" then reads as a blank row and is
        // skipped.
        if (!scanner.AtEnd() && !scanner.Take("\r") && !scanner.Take("\n"))
            scanner.Fail("\",\" or a line break", "a quote inside a cell must be doubled, and the cell quoted");
        // The raw text is tested, not the cells, so a row of lone commas still counts. An empty
        // result can therefore only mean the end.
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
        // Skips a run of "#", so #Start#text#3 gives Start, text and 3.
        scanner.TakeUntil([&] { return !scanner.At('#'); });
        return std::string(scanner.TakeUntil([&] { return scanner.At('#'); }));
    };
    auto passage = nextPiece();
    auto kind = nextPiece();
    const auto index = Base::ParseInteger(nextPiece());
    if (!index) Refuse(fmt::format("the key '{}' is not of the form #passage#kind#index", Base::Log::Outside(key)));
    return {{std::move(passage)}, std::move(kind), *index};
}

/// The locale of each column after the first, which names the rows.
std::shared_ptr<const LocaleTexts::Columns> ColumnsOf(const Row& header) {
    auto columns = std::make_shared<LocaleTexts::Columns>();
    columns->Reserve(header.size());
    for (std::size_t column = 1; column < header.size(); ++column) {
        if (columns->Contains(header[column]))
            Refuse(fmt::format("two columns are named '{}'", Base::Log::Outside(header[column])));
        // The header id,en,fr maps en to 0 and fr to 1, the positions in the texts that
        // ParseEntries makes.
        columns->Set(header[column], column - 1);
    }
    return columns;
}

Localization ParseEntries(const Row& header, const std::shared_ptr<const LocaleTexts::Columns>& columns, Row& row) {
    // The row needs at least as many cells as the header; cells beyond that are dropped. Texts are
    // moved out of the row.
    std::vector<std::string> texts(std::make_move_iterator(row.begin() + 1),
                                   std::make_move_iterator(row.begin() + static_cast<std::ptrdiff_t>(header.size())));
    return Localization(LocaleTexts(columns, std::move(texts)));
}

} // namespace

Nodes::Story::LocalizationMap ParseLocalization(std::string_view localizationText) {
    try {
        Scanner scanner(localizationText);
        Nodes::Story::LocalizationMap table;
        const auto header = NextRow(scanner);
        std::shared_ptr<const LocaleTexts::Columns> columns;
        for (auto row = NextRow(scanner); !row.empty(); row = NextRow(scanner)) {
            auto key = ParseKey(row.front());
            if (table.Contains(key))
                Refuse(fmt::format("two rows have the key '{}'", Base::Log::Outside(key.ToString())));
            if (row.size() < header.size())
                Refuse(fmt::format("the row '{}' has fewer cells than the header", Base::Log::Outside(row.front())));
            if (!columns) columns = ColumnsOf(header);
            table.Set(std::move(key), ParseEntries(header, columns, row));
        }
        return table;
    } catch (const SyntaxError& error) {
        // ParseKey's own scanner never fails, so the error's position is in this text.
        Refuse(error.Render(localizationText));
    }
}

} // namespace Corvantis::Story::Grammar
