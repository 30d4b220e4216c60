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

struct NodeId {
    Abstraction::PassageId PassageId;
    /// The node's kind: "text", "speaker", "link", "command", "hook", "set" or "branch".
    std::string NodeName;
    /// Counts from 1 among the passage's nodes of that kind, a node before its children.
    std::int32_t Index = 0;

    /// The first id written anywhere in the text. Throws std::invalid_argument when its index is too large.
    static std::optional<NodeId> Parse(std::string_view text);

    bool operator==(const NodeId&) const = default;
    std::size_t Hash() const;
    /// "#Start#text#3"
    std::string ToString() const;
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
