#pragma once

#include "base/Errors.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine {

/// Reusable copies of a template. The parent owns them, and must outlive the pool's use.
template <class T>
class Pool final {
public:
    static constexpr std::size_t DefaultMaxSpare = 10'000;

    Pool(Template<T> create, Node& parent, std::size_t maxSpare = DefaultMaxSpare)
        : _create(std::move(create)), _parent(&parent), _maxSpare(maxSpare) {}

    /// The copy given back last, or else a new one: active, and last among its siblings.
    T& Get() {
        T& item = _spare.empty() ? _create(*_parent) : TakeSpare();
        item.Owner().SetAsLastSibling();
        item.Owner().SetActive(true);
        return item;
    }

    /// Deactivates the copy, or destroys it when the pool is full. Giving one back twice is an invalid operation.
    void Release(T& item) {
        if (std::ranges::find(_spare, &item) != _spare.end()) {
            throw Base::InvalidOperation("'" + item.Owner().Name() + "' has already been given back to its pool.");
        }
        if (_spare.size() >= _maxSpare) return item.Owner().Destroy();
        _spare.push_back(&item);
        item.Owner().SetActive(false);
    }

    /// Gives back every copy of the list, and empties it.
    void ReleaseAll(std::vector<T*>& items) {
        for (auto* item : std::exchange(items, {})) Release(*item);
    }

private:
    T& TakeSpare() {
        T& item = *_spare.back();
        _spare.pop_back();
        return item;
    }

    Template<T> _create;
    Node* _parent;
    std::size_t _maxSpare;
    std::vector<T*> _spare;
};

} // namespace Engine
