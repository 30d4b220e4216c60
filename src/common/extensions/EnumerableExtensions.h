/*
 * Helpers that visit a range or pick from it at random. The single picks index into the range
 * directly, while RandomSequence draws lazily: begin and each increment make one draw, which is
 * remembered in the sequence and read back through the iterator. Randomness comes from the IRandom
 * passed in.
 */
#pragma once

#include "base/Errors.h"
#include "engine/device/IRandom.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <vector>

namespace Corvantis::Common::EnumerableExtensions {

// The action may also be a pointer to a member, since it goes through std::invoke. It is taken by
// value, so state it gathers stays in the copy.
template <std::ranges::input_range Range, class Action>
void ForEach(Range&& ts, Action action) {
    for (auto&& element : ts) std::invoke(action, element);
}

/// Throws Base::InvalidOperation for an empty range.
template <std::ranges::forward_range Range>
std::ranges::range_value_t<Range> RandomElement(const Range& ts, Engine::IRandom& random) {
    const auto count = static_cast<int>(std::ranges::distance(ts));
    if (count == 0) throw Base::InvalidOperation("Sequence contains no elements");
    // The index must stay below count, so three elements need 0, 1 or 2; an index of 3 would
    // dereference the end.
    return *std::ranges::next(std::ranges::begin(ts), random.Range(0, count));
}

// An empty range gives a value-initialized element, such as 0 for int, and leaves the random
// source unused.
template <std::ranges::forward_range Range>
std::ranges::range_value_t<Range> RandomOrDefaultElement(const Range& ts, Engine::IRandom& random) {
    return std::ranges::empty(ts) ? std::ranges::range_value_t<Range>{} : RandomElement(ts, random);
}

/// A single-pass sequence that draws each element as it is reached. The range must outlive it.
template <std::ranges::forward_range Range>
class RandomSequence {
public:
    using Element = std::ranges::range_value_t<Range>;

    struct Iterator {
        using value_type = Element;
        using difference_type = std::ptrdiff_t;

        // Reads the latest draw from the sequence, so copies of an iterator all see the same
        // element and none can go back.
        Element operator*() const { return Sequence->_picked.back(); }
        Iterator& operator++() { return *this = Sequence->Draw(); }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return Sequence == nullptr; }

        // Null marks the end, which is what the comparison with the sentinel tests.
        RandomSequence* Sequence = nullptr;
    };

    RandomSequence(const Range& ts, Engine::IRandom& random, int count, bool allowDuplicates)
        : _ts(ts), _random(random), _count(count), _allowDuplicates(allowDuplicates) {}

    // Draws at once, and earlier picks still count. A second call therefore continues the sequence
    // rather than restarting it.
    Iterator begin() { return Draw(); }
    std::default_sentinel_t end() const { return {}; }

private:
    Iterator Draw() {
        // A count of zero or less ends the sequence before anything is drawn.
        if (std::ssize(_picked) >= _count) return {};
        const auto pool = Pool();
        if (pool.empty()) return {};
        _picked.push_back(RandomElement(pool, _random));
        return {this};
    }

    // Rebuilt for every draw, because each pick can shrink what remains. Elements need operator==
    // for the searches.
    std::vector<Element> Pool() const {
        std::vector<Element> pool;
        for (const auto& element : _ts) {
            const auto lacks = [&element](const auto& list) { return std::ranges::find(list, element) == list.end(); };
            // Without duplicates, {a, a, b} gives the pool {a, b}, and {b} once a is picked. With
            // them the pool stays {a, a, b}, so a fills two of the three places.
            if (_allowDuplicates || (lacks(_picked) && lacks(pool))) pool.push_back(element);
        }
        return pool;
    }

    const Range& _ts;
    Engine::IRandom& _random;
    int _count;
    bool _allowDuplicates;
    std::vector<Element> _picked;
};

/// Up to `count` elements. Without duplicates it ends early once every distinct element has been drawn.
template <std::ranges::forward_range Range>
RandomSequence<Range> RandomElements(const Range& ts, Engine::IRandom& random, int count, bool allowDuplicates) {
    return {ts, random, count, allowDuplicates};
}

/// The sequence reads the range as it goes, so it cannot be given one that dies first.
template <std::ranges::forward_range Range>
void RandomElements(const Range&& ts, Engine::IRandom& random, int count, bool allowDuplicates) = delete;

} // namespace Corvantis::Common::EnumerableExtensions
