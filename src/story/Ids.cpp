#include "story/Ids.h"

#include "base/NumberText.h"
#include "base/RecordText.h"
#include "story/Record.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Corvantis::Story::inline Abstraction {
namespace {

/// Takes what stands before the next '#', and that mark. Empty when there is no mark left.
std::string_view TakePiece(std::string_view& text) {
    const auto mark = text.find('#');
    const auto piece = mark == std::string_view::npos ? std::string_view() : text.substr(0, mark);
    text.remove_prefix(mark == std::string_view::npos ? text.size() : mark + 1);
    return piece;
}

} // namespace

std::string PassageId::ToString() const {
    return Base::RecordText("PassageId").Add("Value", Value).ToString();
}

std::optional<NodeId> NodeId::Parse(std::string_view text) {
    while (!text.empty()) {
        TakePiece(text);
        auto rest = text;
        const auto passage = TakePiece(rest);
        const auto kind = TakePiece(rest);
        const auto digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        if (passage.empty() || kind.empty() || digits.empty()) continue;

        const auto index = Base::ParseInteger(digits);
        if (!index) throw std::invalid_argument(fmt::format("The node index {} is too large.", digits));
        return NodeId{{std::string(passage)}, std::string(kind), *index};
    }
    return std::nullopt;
}

std::size_t NodeId::Hash() const {
    const std::hash<std::string> hashOf;
    return CombineHashes(CombineHashes(hashOf(PassageId.Value), hashOf(NodeName)), static_cast<std::size_t>(Index));
}

std::string NodeId::ToString() const {
    return fmt::format("#{}#{}#{}", PassageId.Value, NodeName, Index);
}

} // namespace Corvantis::Story::inline Abstraction
