/*
 * Implements node ids as a pointer to a shared, counted block of names plus a small code for the
 * kind and an index. The constructor turns a known kind into its code and stores only other kinds
 * as text; copies and InSamePassage then share the block instead of copying the passage's name.
 * ToString writes an id, FromText reads back exactly that form, and Parse searches for an id
 * inside longer text.
 */
#include "story/Ids.h"

#include "base/NumberText.h"
#include "base/RecordText.h"
#include "story/CountedPtr.h"
#include "story/Record.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

namespace Corvantis::Story::inline Abstraction {

// The header of a single allocation: the passage's characters come right after it, then the
// kind's, with no terminators, so the two sizes are what separates them.
struct NodeId::Names {
    // Starts at 1 for whoever calls Make, who must not call Share for that first ownership.
    OwnerCount Owners{1};
    std::uint32_t PassageSize = 0;
    std::uint32_t KindSize = 0;

    std::string_view Passage() const { return {Characters(), PassageSize}; }
    std::string_view Kind() const { return {Characters() + PassageSize, KindSize}; }

    /// The characters follow the block.
    const char* Characters() const { return reinterpret_cast<const char*>(this + 1); }

    static Names* Make(std::string_view passage, std::string_view kind) {
        if (passage.empty() && kind.empty()) return nullptr;
        // Both sizes are kept in 32 bits, so their sum is checked before anything is allocated.
        if (passage.size() + kind.size() > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("A node id's names are shorter than 4 GB.");
        void* memory = ::operator new(sizeof(Names) + passage.size() + kind.size());
        auto* names = new (memory) Names;
        names->PassageSize = static_cast<std::uint32_t>(passage.size());
        names->KindSize = static_cast<std::uint32_t>(kind.size());
        auto* characters = reinterpret_cast<char*>(names + 1);
        passage.copy(characters, passage.size());
        kind.copy(characters + passage.size(), kind.size());
        return names;
    }

    static Names* Share(Names* names) {
        if (names) names->Owners.Add();
        return names;
    }

    static void Release(Names* names) {
        if (names && names->Owners.Drop()) {
            // The block came from a plain ::operator new of a larger size, so it is destroyed and
            // freed in two steps. A delete expression would not match that allocation.
            names->~Names();
            ::operator delete(names);
        }
    }
};

namespace {

/// By `NodeId::Kind`, from its second member on.
constexpr std::array<std::string_view, 7> KindNames{"text", "speaker", "link", "command", "hook", "set", "branch"};

/// Takes what stands before the next '#', and that mark. Empty when there is no mark left.
std::string_view TakePiece(std::string_view& text) {
    // "Start#text#3" gives "Start" and leaves "text#3". Without a mark the text is emptied too,
    // which is what ends the loop in Parse.
    const auto mark = text.find('#');
    const auto piece = mark == std::string_view::npos ? std::string_view() : text.substr(0, mark);
    text.remove_prefix(mark == std::string_view::npos ? text.size() : mark + 1);
    return piece;
}

} // namespace

std::string PassageId::ToString() const {
    return Base::RecordText("PassageId").Add("Value", Value).ToString();
}

NodeId::NodeId(const Abstraction::PassageId& passageId, std::string_view nodeName, std::int32_t index) : _index(index) {
    const auto known = std::ranges::find(KindNames, nodeName);
    // The code is the position in `KindNames` plus one, since 0 is None: "speaker" is at 1 and
    // becomes 2, Kind::Speaker. The list and the enum must keep the same order.
    _kind = nodeName.empty()           ? Kind::None
            : known != KindNames.end() ? static_cast<Kind>(known - KindNames.begin() + 1)
                                       : Kind::Spelled;
    _names = Names::Make(passageId.Value, _kind == Kind::Spelled ? nodeName : std::string_view());
}

NodeId::NodeId(const NodeId& other) noexcept
    : _names(Names::Share(other._names)), _kind(other._kind), _index(other._index) {}

// Leaves the other id as "###0", with no block to release.
NodeId::NodeId(NodeId&& other) noexcept
    : _names(std::exchange(other._names, nullptr)),
      _kind(std::exchange(other._kind, Kind::None)),
      _index(std::exchange(other._index, 0)) {}

// Taking the parameter by value serves both copying and moving. The old names leave with `other`
// and are released when it is destroyed.
NodeId& NodeId::operator=(NodeId other) noexcept {
    std::swap(_names, other._names);
    std::swap(_kind, other._kind);
    std::swap(_index, other._index);
    return *this;
}

NodeId::~NodeId() {
    Names::Release(_names);
}

NodeId NodeId::InSamePassage(std::string_view nodeName, std::int32_t index) const {
    NodeId id({}, nodeName, index);
    // A spelled kind is kept in the block beside the passage's name, so such an id has a block of its own.
    if (id._kind == Kind::Spelled || _kind == Kind::Spelled) return {PassageId(), nodeName, index};
    // `id` has no block yet, as its passage is empty and its kind is not spelled, so overwriting
    // the pointer loses no ownership.
    id._names = Names::Share(_names);
    return id;
}

std::optional<NodeId> NodeId::Parse(std::string_view text) {
    while (!text.empty()) {
        // Each round starts just after the next '#'. In "##Start#text#3" the first round finds an
        // empty passage, and the second reads "Start", "text" and 3. Characters after the digits
        // are ignored.
        TakePiece(text);
        auto rest = text;
        const auto passage = TakePiece(rest);
        const auto kind = TakePiece(rest);
        const auto digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        if (passage.empty() || kind.empty() || digits.empty()) continue;

        const auto index = Base::ParseInteger(digits);
        if (!index) throw std::invalid_argument(fmt::format("The node index {} is too large.", digits));
        return NodeId({std::string(passage)}, kind, *index);
    }
    return std::nullopt;
}

std::optional<NodeId> NodeId::FromText(std::string_view text) {
    // Marks are sought from the end because a passage's name may hold some: "#a#b#text#3" gives
    // the passage "a#b", the kind "text" and the index 3.
    const auto indexAt = text.rfind('#');
    if (!text.starts_with('#') || indexAt == 0) return std::nullopt;
    const auto kindAt = text.rfind('#', indexAt - 1);
    if (kindAt == 0) return std::nullopt;

    const auto digits = text.substr(indexAt + 1);
    std::int32_t index = 0;
    if (const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    NodeId id({std::string(text.substr(1, kindAt - 1))}, text.substr(kindAt + 1, indexAt - kindAt - 1), index);
    // Digits written otherwise than ToString writes them, as with a leading zero or a plus, are no id's text.
    if (id.ToString() != text) return std::nullopt;
    return id;
}

std::string_view NodeId::PassageName() const {
    return _names ? _names->Passage() : std::string_view();
}

std::string_view NodeId::NodeName() const {
    switch (_kind) {
    case Kind::None: return {};
    // A spelled kind is never empty, so Make has returned a block and the pointer is not null.
    case Kind::Spelled: return _names->Kind();
    default: return KindNames[static_cast<std::size_t>(_kind) - 1];
    }
}

bool NodeId::operator==(const NodeId& other) const {
    if (_index != other._index || _kind != other._kind) return false;
    // A shared block settles both names at once. Otherwise the texts are compared, since ids made
    // separately have blocks of their own.
    if (_names == other._names) return true;
    return PassageName() == other.PassageName() && (_kind != Kind::Spelled || NodeName() == other.NodeName());
}

// Hashes the texts and not the block's address, so that equal ids with separate blocks get equal
// hashes.
std::size_t NodeId::Hash() const {
    const std::hash<std::string_view> hashOf;
    return CombineHashes(CombineHashes(hashOf(PassageName()), hashOf(NodeName())), static_cast<std::size_t>(_index));
}

std::string NodeId::ToString() const {
    return fmt::format("#{}#{}#{}", PassageName(), NodeName(), _index);
}

} // namespace Corvantis::Story::inline Abstraction
