#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A keyed hash of a text. Its key is drawn once per run, so that no text can be made to collide on purpose.
std::uint64_t HashText(std::string_view text);

/// The object type of the game's JSON: its members stay in the order in which they were first added, as a list, and
/// an index of their names finds each in constant time, so that reading an object of n members costs n steps and not
/// n squared. A name that comes again keeps its first place. The interface is the one that the JSON library asks of
/// a map; adding or erasing a member invalidates iterators. The list is its own, so that nothing changes it past the
/// index.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class JsonObject {
public:
    using Container = std::vector<std::pair<const Key, T>, Allocator>;
    using key_type = Key;
    using mapped_type = T;
    using value_type = typename Container::value_type;
    using size_type = typename Container::size_type;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using key_compare = std::equal_to<>;
    using allocator_type = Allocator;

    JsonObject() = default;
    explicit JsonObject(const Allocator& allocator) : _members(allocator) {}
    template <class It>
    JsonObject(It first, It last, const Allocator& allocator = Allocator()) : _members(allocator) {
        insert(first, last);
    }
    JsonObject(std::initializer_list<value_type> members, const Allocator& allocator = Allocator())
        : _members(allocator) {
        insert(members.begin(), members.end());
    }

    iterator begin() noexcept { return _members.begin(); }
    const_iterator begin() const noexcept { return _members.begin(); }
    const_iterator cbegin() const noexcept { return _members.cbegin(); }
    iterator end() noexcept { return _members.end(); }
    const_iterator end() const noexcept { return _members.end(); }
    const_iterator cend() const noexcept { return _members.cend(); }
    size_type size() const noexcept { return _members.size(); }
    size_type max_size() const noexcept { return _members.max_size(); }
    bool empty() const noexcept { return _members.empty(); }

    /// Equal when they hold the same members in the same order.
    friend bool operator==(const JsonObject& one, const JsonObject& other) { return one._members == other._members; }
    friend auto operator<=>(const JsonObject& one, const JsonObject& other) { return one._members <=> other._members; }

    template <class K>
        requires std::convertible_to<const K&, std::string_view>
    iterator find(const K& key) {
        return this->begin() + static_cast<std::ptrdiff_t>(PositionOf(key));
    }
    template <class K>
        requires std::convertible_to<const K&, std::string_view>
    const_iterator find(const K& key) const {
        return this->begin() + static_cast<std::ptrdiff_t>(PositionOf(key));
    }

    template <class K>
        requires std::convertible_to<const K&, std::string_view>
    size_type count(const K& key) const {
        return PositionOf(key) == this->size() ? 0 : 1;
    }

    template <class K>
        requires std::convertible_to<const K&, std::string_view>
    T& at(const K& key) {
        return const_cast<T&>(std::as_const(*this).at(key));
    }
    template <class K>
        requires std::convertible_to<const K&, std::string_view>
    const T& at(const K& key) const {
        const auto position = PositionOf(key);
        if (position == this->size()) throw std::out_of_range("key not found");
        return _members[position].second;
    }
    template <class K>
        requires std::convertible_to<const K&, std::string_view>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    template <class K>
        requires std::convertible_to<const K&, std::string_view>
    const T& operator[](const K& key) const {
        return at(key);
    }

    template <class K>
        requires std::convertible_to<const K&, std::string_view>
    std::pair<iterator, bool> emplace(K&& key, T&& value) {
        if (const auto position = PositionOf(key); position != this->size())
            return {this->begin() + static_cast<std::ptrdiff_t>(position), false};
        _members.emplace_back(std::forward<K>(key), std::move(value));
        Index(this->size() - 1);
        return {std::prev(this->end()), true};
    }

    std::pair<iterator, bool> insert(value_type&& member) { return emplace(member.first, std::move(member.second)); }
    std::pair<iterator, bool> insert(const value_type& member) { return emplace(member.first, T(member.second)); }
    template <std::input_iterator It>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    template <class K>
        requires std::convertible_to<const K&, std::string_view>
    size_type erase(const K& key) {
        const auto position = PositionOf(key);
        if (position == this->size()) return 0;
        erase(this->begin() + static_cast<std::ptrdiff_t>(position));
        return 1;
    }
    iterator erase(iterator position) { return erase(position, std::next(position)); }
    iterator erase(iterator first, iterator last) {
        if (first == last) return first;
        const auto offset = std::distance(this->begin(), first);
        const auto removed = std::distance(first, last);
        // A member's name is constant, so the ones after the gap are rebuilt in place rather than assigned.
        for (auto it = first; std::next(it, removed) != this->end(); ++it) {
            it->~value_type();
            new (&*it) value_type(std::move(*std::next(it, removed)));
        }
        _members.resize(this->size() - static_cast<size_type>(removed));
        Reindex();
        return this->begin() + offset;
    }

    void clear() noexcept {
        _members.clear();
        _slots.clear();
    }

private:
    /// Below this many members a look along the list is quicker than the index, which is then not kept.
    static constexpr std::size_t IndexedFrom = 8;
    static constexpr std::uint32_t Vacant = 0;

    /// The member's position, or the size when there is none.
    size_type PositionOf(std::string_view key) const {
        if (_slots.empty()) {
            for (size_type position = 0; position < this->size(); ++position)
                if (std::string_view(_members[position].first) == key) return position;
            return this->size();
        }
        const auto number = _slots[SlotOf(key)];
        return number == Vacant ? this->size() : number - 1;
    }

    /// The slot that holds the key's number, or else the vacant one where it belongs.
    std::size_t SlotOf(std::string_view key) const {
        const auto mask = _slots.size() - 1;
        auto slot = static_cast<std::size_t>(HashText(key)) & mask;
        while (_slots[slot] != Vacant && std::string_view(_members[_slots[slot] - 1].first) != key)
            slot = (slot + 1) & mask;
        return slot;
    }

    void Index(size_type position) {
        if (this->size() < IndexedFrom) return;
        if (2 * this->size() > _slots.size()) return Reindex();
        _slots[SlotOf(std::string_view(_members[position].first))] = static_cast<std::uint32_t>(position + 1);
    }

    void Reindex() {
        if (this->size() < IndexedFrom) return _slots.clear();
        _slots.assign(2 * std::bit_ceil(this->size()), Vacant);
        for (size_type position = 0; position < this->size(); ++position)
            _slots[SlotOf(std::string_view(_members[position].first))] = static_cast<std::uint32_t>(position + 1);
    }

    Container _members;
    /// An open-addressed table of member numbers, counted from 1. Its size is a power of two, at most half taken.
    std::vector<std::uint32_t> _slots;
};

} // namespace Engine
