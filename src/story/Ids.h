#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Corvantis::Story::inline Abstraction {

struct PassageId {
    std::string Value;

    bool operator==(const PassageId&) const = default;
    /// The record form, "PassageId { Value = Start }". The bare name is `Value`.
    std::string ToString() const;
};

/// Which node of which passage. Every node of a story holds one, so it is two words: the passage's name, which the
/// ids of one passage share, and the index with a code for the kind. A kind that no node has, as a key of the
/// localization table may name, is kept beside the passage's name.
class NodeId {
public:
    /// "###0": no passage, no kind, index 0.
    NodeId() = default;
    NodeId(const Abstraction::PassageId& passageId, std::string_view nodeName, std::int32_t index);
    NodeId(const NodeId& other) noexcept;
    NodeId(NodeId&& other) noexcept;
    NodeId& operator=(NodeId other) noexcept;
    ~NodeId();

    /// An id in the same passage, which shares this one's copy of the passage's name.
    NodeId InSamePassage(std::string_view nodeName, std::int32_t index) const;

    /// The first id written anywhere in the text. Throws std::invalid_argument when its index is too large.
    static std::optional<NodeId> Parse(std::string_view text);
    /// The id whose ToString is the whole text, which is how ids are stored; none for any other text. A passage's
    /// name may hold "#", a kind's never does.
    static std::optional<NodeId> FromText(std::string_view text);

    /// The passage whose body holds the node.
    Abstraction::PassageId PassageId() const { return {std::string(PassageName())}; }
    std::string_view PassageName() const;
    /// The node's kind: "text", "speaker", "link", "command", "hook", "set" or "branch".
    std::string_view NodeName() const;
    /// Counts from 1 among the passage's nodes of that kind, a node before its children.
    std::int32_t Index() const { return _index; }

    bool operator==(const NodeId& other) const;
    std::size_t Hash() const;
    /// "#Start#text#3"
    std::string ToString() const;

private:
    /// The names, counted and shared, in one block that is never changed once made.
    struct Names;
    /// The kind of a node, or else none, or else one spelled out in `Names`.
    enum class Kind : std::uint8_t { None, Text, Speaker, Link, Command, Hook, Set, Branch, Spelled };

    Names* _names = nullptr;
    Kind _kind = Kind::None;
    std::int32_t _index = 0;
};

} // namespace Corvantis::Story::inline Abstraction

template <>
struct std::hash<Corvantis::Story::PassageId> {
    std::size_t operator()(const Corvantis::Story::PassageId& id) const { return hash<string>()(id.Value); }
};

template <>
struct std::hash<Corvantis::Story::NodeId> {
    std::size_t operator()(const Corvantis::Story::NodeId& id) const { return id.Hash(); }
};
