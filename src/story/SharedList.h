#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

namespace Corvantis::Story {

/// An immutable list that its copies share. It is compared by identity, so comparing two records never walks a body.
template <class T>
class SharedList : public std::ranges::view_interface<SharedList<T>> {
public:
    using value_type = T;
    using const_iterator = const T*;

    SharedList() = default;
    SharedList(std::vector<T> items) : _items(std::make_shared<T[]>(items.size())), _size(items.size()) {
        std::ranges::move(items, _items.get());
    }
    SharedList(std::initializer_list<T> items) : SharedList(std::vector(items)) {}

    const T* begin() const { return _items.get(); }
    const T* end() const { return begin() + size(); }
    std::size_t size() const { return _items ? _size : 0; }

    bool operator==(const SharedList& other) const { return _items == other._items; }
    std::size_t Hash() const { return std::hash<const T*>()(begin()); }
    std::string ToString() const { return "List"; }

private:
    std::shared_ptr<T[]> _items;
    std::size_t _size = 0;
};

} // namespace Corvantis::Story
