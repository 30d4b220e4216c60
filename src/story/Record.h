#pragma once

#include "base/RecordText.h"

#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace Corvantis::Story {

/// The root of every node, value and operator. Records are shared as pointers to const; to change one, copy it.
/// Two are equal when they are of the same concrete type and their members are equal.
class Record {
public:
    virtual ~Record() = default;

    friend bool operator==(const Record& left, const Record& right) {
        return typeid(left) == typeid(right) && left.HasMembersOf(right);
    }
    virtual std::size_t Hash() const = 0;

    /// The form for logs: "Number { Value = 2.5 }". `depth` counts the records that enclose this one; past any depth
    /// that a story can reach, it throws Base::InvalidOperation rather than exhaust the stack.
    std::string ToString(int depth = 0) const;

protected:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;

    virtual bool HasMembersOf(const Record& ofSameType) const = 0;
    virtual void PrintMembers(Base::RecordText& text, int depth) const = 0;
};

/// The record as a `T`, or null when it is something else or absent.
template <class T>
const T* As(const Record& record) {
    return dynamic_cast<const T*>(&record);
}

template <class T, class Pointer>
    requires requires(const Pointer& record) { record.get(); }
const T* As(const Pointer& record) {
    return dynamic_cast<const T*>(record.get());
}

/// Copies of those of the records that are a `T`, in their order: `OfType<Nodes::Link>(engine.Nodes())`.
template <class T, class Records>
    requires std::is_final_v<T>
std::vector<T> OfType(const Records& records) {
    std::vector<T> found;
    for (const auto& record : records)
        if (const auto* match = As<T>(record)) found.push_back(*match);
    return found;
}

constexpr std::size_t CombineHashes(std::size_t seed, std::size_t hash) {
    return seed ^ (hash + 0x9E37'79B9 + (seed << 6) + (seed >> 2));
}

/// How a record treats one member. A pointer to a record stands for that record, any other for a map's identity.
namespace RecordMember {

template <class T>
concept NestedRecord = std::derived_from<typename T::element_type, Record>;

template <class T>
bool AreEqual(const T& left, const T& right) {
    if constexpr (NestedRecord<T>)
        return left == right || (left && right && *left == *right);
    else if constexpr (std::floating_point<T>)
        return left == right || (std::isnan(left) && std::isnan(right));
    else
        return left == right;
}

template <class T>
std::size_t HashOf(const T& member) {
    if constexpr (NestedRecord<T>)
        return member ? member->Hash() : 0;
    else if constexpr (std::floating_point<T>)
        return std::isnan(member) ? 0 : std::hash<T>()(member);
    else if constexpr (requires { member.Hash(); })
        return member.Hash();
    else
        return std::hash<T>()(member);
}

template <class T>
std::string TextOf(const T& member, int depth) {
    if constexpr (NestedRecord<T>)
        return member ? member->ToString(depth + 1) : "";
    else if constexpr (requires { typename T::element_type; })
        return member ? "Map" : "";
    else
        return Base::TextOf(member);
}

} // namespace RecordMember

/// Gives `Self` equality, hashing and text from its `Members()`, a tuple that also serves to take it apart, and its
/// `MemberNames`.
template <class Self, class... Bases>
class RecordOf : public Bases... {
public:
    using Bases::Bases...;

    std::size_t Hash() const override {
        auto hash = typeid(Self).hash_code();
        std::apply([&](const auto&... member) { ((hash = CombineHashes(hash, RecordMember::HashOf(member))), ...); },
                   OwnMembers());
        return hash;
    }

protected:
    bool HasMembersOf(const Record& ofSameType) const override {
        const auto mine = OwnMembers();
        const auto theirs = dynamic_cast<const Self&>(ofSameType).Members();
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            return (RecordMember::AreEqual(std::get<Index>(mine), std::get<Index>(theirs)) && ...);
        }(std::make_index_sequence<Self::MemberNames.size()>());
    }

    void PrintMembers(Base::RecordText& text, int depth) const override {
        auto name = Self::MemberNames.begin();
        std::apply([&](const auto&... member) { (text.Add(*name++, RecordMember::TextOf(member, depth)), ...); },
                   OwnMembers());
    }

private:
    auto OwnMembers() const { return static_cast<const Self&>(*this).Members(); }
};

} // namespace Corvantis::Story
