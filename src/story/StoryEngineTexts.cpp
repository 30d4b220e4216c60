/*
 * Fills variables into the texts of a passage and reads variables and finished texts back.
 * StoreTextsOf finds the text that a node carries, and StoreTexts keeps a filled-in copy for each
 * locale in the snapshot, where LocalizedTextFor only looks it up. To fill in a variable with a
 * localized value, PopulateText goes through VariableString to such a stored copy, so the text of
 * a set has to be stored before any text that names its variable. Reads prefer a pending set to
 * the committed value.
 */
#include "base/Log.h"
#include "base/TypeName.h"
#include "story/StoryEngine.h"

#include <fmt/format.h>

#include <algorithm>

namespace Corvantis::Story {
namespace {

// Localized strings that each name the last one twice double in size, which would soon exhaust memory. So what
// variables add to one text, and to all the texts of a passage in all locales, is bounded; a text that would grow past
// either bound is cut there.
constexpr std::size_t MostFilledInOneText = 64 * 1024;
constexpr std::size_t MostFilledInOnePassage = 4 * 1024 * 1024;

// ASCII only, so a name ends at the first byte of any other character. A digit may follow the
// sigil directly: "$5" in a text is a name, and a price has to be written "\$5".
bool IsNameCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

/// The first variable's name at or after `from`, as a view into the text. Empty when there is none.
std::string_view FindVariableName(std::string_view text, std::size_t from) {
    for (auto start = from; start < text.size(); ++start) {
        if (text[start] != '$' && text[start] != '_') continue;
        // An escaped sigil starts no name. This may look at the byte before `from`, which works
        // because callers pass the whole text and not its rest.
        if (start > 0 && text[start - 1] == '\\') continue;
        auto end = start + 1;
        while (end < text.size() && IsNameCharacter(text[end])) ++end;
        // A lone sigil is no name: in "$$a" the first '$' is passed over and "$a" is returned.
        if (end > start + 1) return text.substr(start, end - start);
    }
    return {};
}

/// The most of the first `room` bytes of the UTF-8 text that ends at a character's boundary.
std::string_view CutAtCharacter(std::string_view text, std::size_t room) {
    // Past this check `text[room]` exists. It is the first byte to be dropped, and while it
    // continues a character the cut moves left: a two-byte character with room for 1 byte is
    // dropped whole, not split.
    if (room >= text.size()) return text;
    while (room > 0 && (static_cast<unsigned char>(text[room]) & 0xC0) == 0x80) --room;
    return text.substr(0, room);
}

/// A backslash left at the end by a cut escapes nothing.
void DropCutEscape(std::string& text) {
    // Backslashes at the end escape each other in pairs, so only an odd run has one left over. Of
    // three, one is dropped here and RemoveEscapes turns the other two into one. Without this the
    // odd one would be shown, since RemoveEscapes keeps a backslash that nothing follows.
    const auto kept = text.find_last_not_of('\\');
    if ((text.size() - (kept == std::string::npos ? 0 : kept + 1)) % 2 == 1) text.pop_back();
}

// Works in place: `next` reads ahead while `kept` marks where the next byte is written, and never
// overtakes it.
void RemoveEscapes(std::string& text) {
    auto kept = text.find('\\');
    if (kept == std::string::npos) return;
    for (auto next = kept; next < text.size(); ++next) {
        // The byte after the backslash is copied without being examined, so of two backslashes the
        // second stays and escapes nothing itself. A backslash before a line break is kept.
        if (text[next] == '\\' && next + 1 < text.size() && text[next + 1] != '\n') ++next;
        text[kept++] = text[next];
    }
    text.resize(kept);
}

} // namespace

// Tries the pending expression first, with its operands read from the committed values. If that
// yields no T, the committed value is used; an unknown variable or one of another kind is logged
// and read as the default.
template <class T>
auto StoryEngine::ReadVariable(const Values::Variable& variable, const ExpressionPtr& pending,
                               const StorySnapshot& snapshot) const {
    if (const auto value = Evaluate<T>(pending, snapshot.Variables)) return value->Value;

    if (const auto* committed = snapshot.Variables.Find(variable); !committed)
        _logger.Warning(fmt::format("trying to read variable '{}' that is unknown", Base::Log::Outside(variable.Name)));
    else if (const auto* value = As<T>(*committed))
        return value->Value;
    else
        _logger.Warning(fmt::format("Attempt to read variable '{}' that is other type then {}",
                                    Base::Log::Outside(variable.Name), Base::ShortTypeName(typeid(T))));
    // Gives 0 or false. Naming the member's type keeps the deduced return type the same in each
    // branch.
    return decltype(T::Value)();
}

// Takes the last pending set, while VariableBoolean and VariableString take the first: with `$n`
// set to 1 and then to 2, this reads 2 and VariableString prints the 1.
double StoryEngine::VariableDouble(const Values::Variable& variable, const StorySnapshot* snapshot) const {
    const auto& state = OrCurrent(snapshot);
    return ReadVariable<Values::Number>(variable, state.LatestPending(variable), state);
}

bool StoryEngine::VariableBoolean(const Values::Variable& variable, const StorySnapshot* snapshot) const {
    const auto& state = OrCurrent(snapshot);
    return ReadVariable<Values::Boolean>(variable, state.EarliestPending(variable), state);
}

// Takes a value of any kind and logs nothing: an unknown variable comes out as "0".
std::string StoryEngine::VariableString(const Values::Variable& variable, std::string_view localeId,
                                        const StorySnapshot* snapshot) const {
    const auto& state = OrCurrent(snapshot);
    auto value = Evaluate<IValue>(state.EarliestPending(variable), state.Variables);
    if (const auto* committed = state.Variables.Find(variable); committed && !value) value = *committed;

    if (const auto* number = As<Values::Number>(value)) return Base::TextOf(number->Value);
    if (const auto* flag = As<Values::Boolean>(value)) return Base::TextOf(flag->Value);
    // A LocalizedString is also a String, so it is asked for first; its own `Value` is the
    // untranslated text. Passing `state` on keeps the lookup in the snapshot that the variable was
    // read from.
    if (const auto* text = As<Values::LocalizedString>(value)) return LocalizedTextFor(text->Id, localeId, &state);
    if (const auto* text = As<Values::String>(value)) return text->Value;
    return "0";
}

// Falls back to the original locale only when the whole locale is missing. A node without a text
// in a locale that exists gives its id in braces instead.
std::string StoryEngine::LocalizedTextFor(const NodeId& nodeId, std::string_view localeId,
                                          const StorySnapshot* snapshot) const {
    const auto& locales = OrCurrent(snapshot).Localization;
    const auto* texts = locales.Find(localeId);
    if (!texts) {
        // Logged once for each locale, since a text may be asked for again and again.
        if (std::ranges::find(_missingLocales, localeId) == _missingLocales.end()) {
            _missingLocales.emplace_back(localeId);
            _logger.Error(fmt::format("there is no text for target locale '{}'", Base::Log::Outside(localeId)));
        }
        texts = locales.Find(OriginalLocale);
    }
    const auto* text = texts ? texts->Find(nodeId) : nullptr;
    return text ? std::string(*text) : "{" + nodeId.ToString() + "}";
}

std::string StoryEngine::LocalizedTextFor(const INode& node, std::string_view localeId,
                                          const StorySnapshot* snapshot) const {
    return LocalizedTextFor(node.Id, localeId, snapshot);
}

std::string StoryEngine::LocalizedTextFor(const Values::Variable& variable, std::string_view localeId,
                                          const StorySnapshot* snapshot) const {
    return VariableString(variable, localeId, snapshot);
}

// A link without a text of its own stores nothing. The text of a set is stored under the id of its
// value, not of the node, because VariableString looks it up by that id.
void StoryEngine::StoreTextsOf(const INode& node, StorySnapshot& snapshot) const {
    if (const auto* text = As<Nodes::Text>(node))
        StoreTexts(node.Id, text->Value, snapshot);
    else if (const auto* speaker = As<Nodes::Speaker>(node))
        StoreTexts(node.Id, speaker->Value, snapshot);
    else if (const auto* link = As<Nodes::Link>(node); link && link->Value)
        StoreTexts(node.Id, *link->Value, snapshot);
    else if (const auto* set = As<Nodes::Set>(node))
        StoreTextsOf(set->Value.get(), snapshot);
}

// Only a value that is itself a localized string is stored, not one inside a larger expression. A
// null value is passed over by the cast.
void StoryEngine::StoreTextsOf(const IExpression* value, StorySnapshot& snapshot) const {
    if (const auto* text = dynamic_cast<const Values::LocalizedString*>(value))
        StoreTexts(text->Id, text->Value, snapshot);
}

void StoryEngine::StoreTexts(const NodeId& key, std::string_view ownText, StorySnapshot& snapshot) const {
    const auto* row = _story->LocalizationTable->Find(key);
    snapshot.Localization.ForEach([&](std::string_view localeId, StorySnapshot::TextMap& texts) {
        const auto* translation = row ? row->Entries->Find(localeId) : nullptr;
        // A locale without a translation gets no entry, so that LocalizedTextFor shows the id
        // there.
        if (localeId != OriginalLocale && !translation) return;
        const std::string_view text = localeId == OriginalLocale ? ownText : *translation;

        // What the passage may still take, with `min` keeping the unsigned subtraction from
        // wrapping. With 1000 bytes left of the passage's bound, this text may take 1000 bytes,
        // not 64 KiB.
        const auto passageRoom = MostFilledInOnePassage - std::min(snapshot._filledIn, MostFilledInOnePassage);
        Room room{std::min(MostFilledInOneText, passageRoom)};
        texts.Set(key, PopulateText(text, localeId, snapshot, room));
        // Only the bytes that came from variables count, not the text's own.
        snapshot._filledIn += room.Taken;
        // Warns once until the snapshot is cleared, and only if the passage's bound was the
        // tighter one. A text cut at its own bound is cut without a warning.
        if (room.IsExceeded && passageRoom < MostFilledInOneText && !snapshot._warnedOfFilledIn) {
            snapshot._warnedOfFilledIn = true;
            _logger.Warning(fmt::format("The texts of the passage '{}' fill in more than {} bytes of variables, so "
                                        "that some of them are cut short.",
                                        Base::Log::Outside(snapshot.PassageId.Value), MostFilledInOnePassage));
        }
    });
}

std::string StoryEngine::PopulateText(std::string_view text, std::string_view localeId, const StorySnapshot& snapshot,
                                      Room& room) const {
    std::string result;
    result.reserve(text.size());
    std::size_t copied = 0;
    // The search goes on in `text` behind the name, never in what was filled in. So if `$a` holds
    // the string "$b", the result shows "$b" and not the value of that variable.
    for (auto name = FindVariableName(text, 0); !name.empty(); name = FindVariableName(text, copied)) {
        const auto start = static_cast<std::size_t>(name.data() - text.data());
        result += text.substr(copied, start - copied);
        const auto value = VariableString(Values::Variable(std::string(name)), localeId, &snapshot);
        // Cannot wrap: `Taken` grows by at most what was left.
        const auto filled = CutAtCharacter(value, room.Bytes - room.Taken);
        result += filled;
        room.Taken += filled.size();
        copied = start + name.size();
        // The first value that does not fit ends the text, and what the text itself has after that
        // name is dropped too.
        if (filled.size() < value.size()) {
            room.IsExceeded = true;
            DropCutEscape(result);
            RemoveEscapes(result);
            return result;
        }
    }
    result += text.substr(copied);
    RemoveEscapes(result);
    return result;
}

} // namespace Corvantis::Story
