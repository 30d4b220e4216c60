#pragma once

#include "story/Nodes.h"

#include <iterator>
#include <ranges>
#include <string_view>
#include <vector>

namespace Game::SpeechNodeHepler {

using NodeList = Corvantis::Story::SharedList<Corvantis::Story::NodePtr>;

/// Ignores letter case.
bool HasTag(const Corvantis::Story::Nodes::Passage& passage, std::string_view tag);

/// Every node of a list and, right after each, those of its hooks: of all the arms of a branch, and of a link.
/// A hook is looked into only when the walk gets there.
class NestedNodes final : public std::ranges::view_interface<NestedNodes> {
public:
    class Iterator final {
    public:
        using value_type = const Corvantis::Story::INode*;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const NodeList& nodes) { VisitNext(nodes); }

        value_type operator*() const { return _pending.back(); }
        Iterator& operator++();
        Iterator operator++(int);
        bool operator==(const Iterator&) const = default;

    private:
        void VisitNext(const NodeList& nodes);

        /// The last one comes first.
        std::vector<value_type> _pending;
    };

    explicit NestedNodes(NodeList nodes) : _nodes(std::move(nodes)) {}

    Iterator begin() const { return Iterator(_nodes); }
    Iterator end() const { return {}; }

private:
    NodeList _nodes;
};

/// The nodes of one kind at any depth, as a lazy range.
template <class T>
auto Descendants(NodeList nodes) {
    using Corvantis::Story::INode;
    return NestedNodes(std::move(nodes)) |
           std::views::filter([](const INode* node) { return dynamic_cast<const T*>(node) != nullptr; }) |
           std::views::transform([](const INode* node) -> const T& { return static_cast<const T&>(*node); });
}

/// A missing hook has none.
template <class T>
auto Descendants(const Corvantis::Story::HookPtr& hook) {
    return Descendants<T>(hook ? hook->Body : NodeList());
}

template <class T>
std::vector<T> AllDescendants(const Corvantis::Story::Nodes::Passage& passage) {
    auto nodes = Descendants<T>(passage.Body);
    return {nodes.begin(), nodes.end()};
}

/// Whether a link at any depth of the passage leads to the target.
bool LinksTo(const Corvantis::Story::Nodes::Passage& passage, const Corvantis::Story::PassageId& target);

} // namespace Game::SpeechNodeHepler
