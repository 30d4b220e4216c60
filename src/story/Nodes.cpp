/*
 * Constructs the story's nodes, looks up localized texts and gathers the errors of failed
 * passages. The Story constructor moves its maps into shared storage, then writes every passage's
 * error into `Errors` and marks the story invalid if there is one. LoggedErrors goes through the
 * same passages again for a shorter report, limited in number and with its texts passed through
 * OutsideText.
 */
#include "story/Nodes.h"

#include "base/Log.h"

#include <fmt/format.h>

namespace Corvantis::Story::Nodes {

namespace {

/// One failed passage, after those before it.
void AddError(std::string& errors, std::string_view passage, std::string_view error) {
    // The line break goes before every entry but the first, so the text does not end with one.
    errors += fmt::format("{}Error on {}:\n {}", errors.empty() ? "" : "\n", passage, error);
}

} // namespace

Speaker::Speaker(NodeId id, Base::CompactText value) : RecordOf(std::move(id)), Value(std::move(value)) {}

Text::Text(NodeId id, Base::CompactText value) : RecordOf(std::move(id)), Value(std::move(value)) {}

Hook::Hook(NodeId id, SharedList<NodePtr> body) : RecordOf(std::move(id)), Body(std::move(body)) {}

Link::Link(NodeId id, Abstraction::PassageId passageId, std::optional<std::string> value, HookPtr hook)
    : RecordOf(std::move(id)), PassageId(std::move(passageId)), Value(std::move(value)), Hook(std::move(hook)) {}

Set::Set(NodeId id, Values::Variable variable, ExpressionPtr value)
    : RecordOf(std::move(id)), Variable(std::move(variable)), Value(std::move(value)) {}

Branch::Entry::Entry(ExpressionPtr condition, HookPtr hook) : Condition(std::move(condition)), Hook(std::move(hook)) {}

Branch::Branch(NodeId id, SharedList<Entry> conditions, HookPtr elseHook)
    : RecordOf(std::move(id)), Conditions(std::move(conditions)), ElseHook(std::move(elseHook)) {}

Command::Command(NodeId id, std::string name, SharedList<ExpressionPtr> parameters)
    : RecordOf(std::move(id)), Name(std::move(name)), Parameters(std::move(parameters)) {}

// Copies only what Command itself holds, so a derived command has to override this to keep its own
// members.
CountedPtr<Command> Command::Clone() const {
    return MakeCounted<Command>(*this);
}

Passage::Passage(PassageId id, SharedList<std::string> tags, HookPtr body, std::optional<std::string> error)
    : Id(std::move(id)), Tags(std::move(tags)), Body(std::move(body)), Error(std::move(error)) {}

LocaleTexts::LocaleTexts(std::shared_ptr<const Columns> columns, std::vector<std::string> texts)
    : _columns(std::move(columns)), _texts(std::move(texts)) {}

// The columns map a locale to a position in this row's texts: a locale at column 1 gets the second
// text. The texts must therefore cover every column. The pointer refers into this object and is
// null for an unknown locale.
const std::string* LocaleTexts::Find(std::string_view localeId) const {
    const auto* column = _columns ? _columns->Find(localeId) : nullptr;
    return column ? &_texts[*column] : nullptr;
}

const std::string& LocaleTexts::At(std::string_view localeId) const {
    if (const auto* text = Find(localeId)) return *text;
    throw std::out_of_range("The given key was not present in the map.");
}

Story::Localization::Localization(EntryMap entries) : Entries(std::make_shared<EntryMap>(std::move(entries))) {}

Story::Story(std::string title, PassageMap passages, LocalizationMap localizationTable)
    : Title(std::move(title)),
      Passages(std::make_shared<PassageMap>(std::move(passages))),
      LocalizationTable(std::make_shared<LocalizationMap>(std::move(localizationTable))) {
    // Walks the stored map, because the `passages` parameter has already been moved from.
    for (const auto& [id, passage] : *Passages) {
        if (!passage.Error) continue;
        AddError(Errors, id.Value, *passage.Error);
        IsValid = false;
    }
}

std::string Story::LoggedErrors() const {
    using Base::Log::OutsideText;
    std::string errors;
    std::size_t failed = 0;
    for (const auto& [id, passage] : *Passages) {
        // The order of the tests matters: a passage without an error is skipped before the count
        // goes up, and failures past the limit are still counted. With a limit of 3 and 5
        // failures, three are written and the last line reports 2 more.
        if (!passage.Error || ++failed > MostLoggedPassages) continue;
        AddError(errors, OutsideText(id.Value), OutsideText(*passage.Error, Base::Log::Outside::MessageCharacters));
    }
    if (failed > MostLoggedPassages)
        errors += fmt::format("\n… and {} more passages with errors.", failed - MostLoggedPassages);
    return errors;
}

} // namespace Corvantis::Story::Nodes
