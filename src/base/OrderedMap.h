#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Base {

/// A hash map that enumerates its entries in the order in which their keys were first added.
/// Adding or removing an entry invalidates pointers and iterators.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    const Value* Find(const KeyView& key) const {
        const auto number = empty() ? Vacant : _slots[SlotOf(key)];
        return number == Vacant ? nullptr : &_entries[number - 1].second;
    }
    Value* Find(const KeyView& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const KeyView& key) const { return Find(key) != nullptr; }

    /// Throws std::out_of_range when there is no such key.
    const Value& At(const KeyView& key) const {
        if (const auto* value = Find(key)) return *value;
        throw std::out_of_range("The given key was not present in the map.");
    }

    /// Adds a default value when there is no such key.
    Value& operator[](Key key) {
        Reserve(size() + 1);
        auto& number = _slots[SlotOf(key)];
        if (number == Vacant) {
            _entries.emplace_back(std::move(key), Value());
            number = static_cast<std::uint32_t>(size());
        }
        return _entries[number - 1].second;
    }

    void Set(Key key, Value value) { (*this)[std::move(key)] = std::move(value); }

    /// Calls `visit(key, value)` for each entry. It may change the values, but not add or remove any.
    template <class Visitor>
    void ForEach(Visitor visit) {
        for (auto& [key, value] : _entries) visit(std::as_const(key), value);
    }

    template <class Predicate>
    void RemoveKeysIf(Predicate matches) {
        if (std::erase_if(_entries, [&](const value_type& entry) { return matches(entry.first); }) > 0)
            Reindex(_slots.size());
    }

    void Clear() {
        _entries.clear();
        Reindex(_slots.size());
    }

    void Reserve(std::size_t count) {
        if (2 * count <= _slots.size()) return;
        _entries.reserve(std::bit_ceil(count));
        Reindex(2 * std::bit_ceil(count));
    }

private:
    static constexpr std::uint32_t Vacant = 0;

    /// The slot that holds the key, or else the vacant one where it belongs.
    std::size_t SlotOf(const KeyView& key) const {
        const auto mask = _slots.size() - 1;
        // Consecutive hashes would crowd into long runs of taken slots, so the golden ratio scatters them.
        const auto scattered = std::uint64_t{std::hash<KeyView>()(key)} * 0x9E37'79B9'7F4A'7C15;
        auto slot = static_cast<std::size_t>(scattered >> 32) & mask;
        while (_slots[slot] != Vacant && _entries[_slots[slot] - 1].first != key) slot = (slot + 1) & mask;
        return slot;
    }

    void Reindex(std::size_t slotCount) {
        _slots.assign(slotCount, Vacant);
        std::uint32_t number = 0;
        for (const auto& entry : _entries) _slots[SlotOf(entry.first)] = ++number;
    }

    std::vector<value_type> _entries;
    /// An open-addressed table of entry numbers, counted from 1. Its size is a power of two, at most half taken.
    std::vector<std::uint32_t> _slots;
};

} // namespace Base
