#pragma once

#include "base/CompactText.h"
#include "story/CountedPtr.h"
#include "story/SharedList.h"
#include "story/Values.h"

namespace Corvantis::Story {
inline namespace Abstraction {

/// A node of a passage's body. Tell the kinds apart with `As<Nodes::Text>(node)`.
struct INode : Record, Counted {
    INode() = default;
    explicit INode(NodeId id) : Id(std::move(id)) {}

    NodeId Id;
};

} // namespace Abstraction

namespace Nodes {
struct Command;
struct Hook;
struct Story;
} // namespace Nodes

using NodePtr = CountedPtr<const INode>;
using CommandPtr = CountedPtr<const Nodes::Command>;
using HookPtr = CountedPtr<const Nodes::Hook>;
using StoryPtr = std::shared_ptr<const Nodes::Story>;

namespace Nodes {

struct Speaker final : RecordOf<Speaker, INode> {
    Speaker(NodeId id, Base::CompactText value);

    Base::CompactText Value;

    static constexpr std::array MemberNames{"Id", "Value"};
    auto Members() const { return std::tie(Id, Value); }
};

struct Text final : RecordOf<Text, INode> {
    Text(NodeId id, Base::CompactText value);

    /// As written, with its variables and backslashes. The engine's LocalizedTextFor gives what is shown.
    Base::CompactText Value;

    static constexpr std::array MemberNames{"Id", "Value"};
    auto Members() const { return std::tie(Id, Value); }
};

struct Hook final : RecordOf<Hook, INode> {
    Hook(NodeId id, SharedList<NodePtr> body);

    SharedList<NodePtr> Body;

    static constexpr std::array MemberNames{"Id", "Body"};
    auto Members() const { return std::tie(Id, Body); }
};

struct Link final : RecordOf<Link, INode> {
    Link() = default;
    Link(NodeId id, Abstraction::PassageId passageId, std::optional<std::string> value = {}, HookPtr hook = {});

    Abstraction::PassageId PassageId;
    /// The shown text; none when the link gives only its target.
    std::optional<std::string> Value;
    /// Runs when the link is chosen; null when there is none.
    HookPtr Hook;

    static constexpr std::array MemberNames{"Id", "PassageId", "Value", "Hook"};
    auto Members() const { return std::tie(Id, PassageId, Value, Hook); }
};

struct Set final : RecordOf<Set, INode> {
    Set(NodeId id, Values::Variable variable, ExpressionPtr value);

    Values::Variable Variable;
    ExpressionPtr Value;

    static constexpr std::array MemberNames{"Id", "Variable", "Value"};
    auto Members() const { return std::tie(Id, Variable, Value); }
};

struct Branch final : RecordOf<Branch, INode> {
    struct Entry final : RecordOf<Entry, Record> {
        Entry() = default;
        Entry(ExpressionPtr condition, HookPtr hook);

        ExpressionPtr Condition;
        HookPtr Hook;

        static constexpr std::array MemberNames{"Condition", "Hook"};
        auto Members() const { return std::tie(Condition, Hook); }
    };

    Branch(NodeId id, SharedList<Entry> conditions, HookPtr elseHook);

    /// The if, then each else-if.
    SharedList<Entry> Conditions;
    /// Null when there is no else.
    HookPtr ElseHook;

    static constexpr std::array MemberNames{"Id", "Conditions", "ElseHook"};
    auto Members() const { return std::tie(Id, Conditions, ElseHook); }
};

/// A command as written. A loaded story holds only the typed ones derived from it, which are in Commands.h.
struct Command : RecordOf<Command, INode> {
    Command(NodeId id, std::string name, SharedList<ExpressionPtr> parameters);

    virtual CommandPtr Parse(CommandPtr command) const { return command; }
    /// A copy of the same concrete type.
    virtual CountedPtr<Command> Clone() const;

    std::string Name;
    SharedList<ExpressionPtr> Parameters;

    static constexpr std::array MemberNames{"Id", "Name", "Parameters"};
    auto Members() const { return std::tie(Id, Name, Parameters); }
};

/// Has either a body or an error; in a valid story, always a body.
struct Passage final : RecordOf<Passage, Record> {
    Passage() = default;
    Passage(PassageId id, SharedList<std::string> tags, HookPtr body, std::optional<std::string> error = {});

    PassageId Id;
    SharedList<std::string> Tags;
    HookPtr Body;
    std::optional<std::string> Error;

    static constexpr std::array MemberNames{"Id", "Tags", "Body", "Error"};
    auto Members() const { return std::tie(Id, Tags, Body, Error); }
};

/// One text for each locale, in the order of the localization table's columns. The rows of a table share its one list
/// of locales, which would otherwise cost every row the size of the table's header.
class LocaleTexts {
public:
    /// Each locale's column, counted from 0.
    using Columns = Base::OrderedMap<std::string, std::size_t>;
    using value_type = std::pair<const std::string&, const std::string&>;

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = LocaleTexts::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = value_type;
        using pointer = void;

        const_iterator() = default;
        const_iterator(const LocaleTexts& texts, std::size_t column) : _texts(&texts), _column(column) {}

        value_type operator*() const { return {_texts->_columns->begin()[_column].first, _texts->_texts[_column]}; }
        const_iterator& operator++() {
            ++_column;
            return *this;
        }
        const_iterator operator++(int) { return std::exchange(*this, {*_texts, _column + 1}); }
        bool operator==(const const_iterator& other) const { return _column == other._column; }

    private:
        const LocaleTexts* _texts = nullptr;
        std::size_t _column = 0;
    };

    LocaleTexts() = default;
    /// As many texts as there are columns.
    LocaleTexts(std::shared_ptr<const Columns> columns, std::vector<std::string> texts);

    const std::string* Find(std::string_view localeId) const;
    bool Contains(std::string_view localeId) const { return Find(localeId) != nullptr; }
    /// Throws std::out_of_range when there is no such locale.
    const std::string& At(std::string_view localeId) const;

    std::size_t size() const { return _texts.size(); }
    bool empty() const { return _texts.empty(); }
    const_iterator begin() const { return {*this, 0}; }
    const_iterator end() const { return {*this, size()}; }

private:
    std::shared_ptr<const Columns> _columns;
    std::vector<std::string> _texts;
};

struct Story final : RecordOf<Story, Record> {
    /// One node's text in each locale, in the order of the table's columns.
    struct Localization final : RecordOf<Localization, Record> {
        using EntryMap = LocaleTexts;

        explicit Localization(EntryMap entries = {});

        std::shared_ptr<const EntryMap> Entries;

        static constexpr std::array MemberNames{"Entries"};
        auto Members() const { return std::tie(Entries); }
    };

    using PassageMap = Base::OrderedMap<PassageId, Passage>;
    using LocalizationMap = Base::OrderedMap<NodeId, Localization>;

    Story(std::string title, PassageMap passages, LocalizationMap localizationTable);

    std::string Title;
    /// In text order. Neither map is ever null.
    std::shared_ptr<const PassageMap> Passages;
    std::shared_ptr<const LocalizationMap> LocalizationTable;
    /// A log line names this many of the passages that failed, and counts the rest.
    static constexpr std::size_t MostLoggedPassages = 20;

    /// Whether every passage parsed. `Errors` names each that did not, with its error, one after another.
    bool IsValid = true;
    std::string Errors;

    /// `Errors` as the log may hold it: bounded however many passages failed, and what the story wrote in it cut and
    /// escaped, so that a story can neither flood the log nor forge a line of it.
    std::string LoggedErrors() const;

    static constexpr std::array MemberNames{"Title", "Passages", "LocalizationTable", "IsValid", "Errors"};
    auto Members() const { return std::tie(Title, Passages, LocalizationTable, IsValid, Errors); }
};

} // namespace Nodes
} // namespace Corvantis::Story
