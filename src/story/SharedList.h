#pragma once

#include "story/CountedPtr.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Corvantis::Story {

/// An immutable list that its copies share. It is compared by identity, so comparing two records never walks a body.
///
/// A story holds one of these for every hook, however small, so a list is a single pointer to one block that holds
/// its count of owners, its size and its items; and an empty list holds no block at all. Copies on any thread are
/// safe, as with a shared pointer.
template <class T>
class SharedList : public std::ranges::view_interface<SharedList<T>> {
public:
    using value_type = T;
    using const_iterator = const T*;

    SharedList() = default;
    SharedList(std::vector<T> items) : _block(Block::Make(items)) {}
    SharedList(std::initializer_list<T> items) : SharedList(std::vector(items)) {}

    SharedList(const SharedList& other) noexcept : _block(other._block) {
        if (_block) _block->Owners.Add();
    }
    SharedList(SharedList&& other) noexcept : _block(std::exchange(other._block, nullptr)) {}
    SharedList& operator=(SharedList other) noexcept {
        std::swap(_block, other._block);
        return *this;
    }
    ~SharedList() {
        if (_block && _block->Owners.Drop()) Block::Destroy(_block);
    }

    const T* begin() const { return _block ? _block->Items() : nullptr; }
    const T* end() const { return begin() + size(); }
    std::size_t size() const { return _block ? _block->Size : 0; }

    bool operator==(const SharedList& other) const { return _block == other._block; }
    std::size_t Hash() const { return std::hash<const void*>()(_block); }
    std::string ToString() const { return "List"; }

private:
    struct Block {
        OwnerCount Owners{1};
        std::uint32_t Size = 0;

        static constexpr std::size_t ItemsOffset = (sizeof(Block) + alignof(T) - 1) / alignof(T) * alignof(T);

        T* Items() { return std::launder(reinterpret_cast<T*>(reinterpret_cast<std::byte*>(this) + ItemsOffset)); }

        static Block* Make(std::vector<T>& items) {
            static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
            if (items.empty()) return nullptr;
            if (items.size() > std::numeric_limits<std::uint32_t>::max())
                throw std::length_error("A shared list holds fewer than 2^32 items.");
            void* memory = ::operator new(ItemsOffset + items.size() * sizeof(T));
            auto* block = new (memory) Block;
            auto* item = reinterpret_cast<T*>(static_cast<std::byte*>(memory) + ItemsOffset);
            try {
                for (auto& source : items) {
                    new (item) T(std::move(source));
                    ++item, ++block->Size;
                }
            } catch (...) {
                Destroy(block);
                throw;
            }
            return block;
        }

        static void Destroy(Block* block) {
            std::destroy_n(block->Items(), block->Size);
            block->~Block();
            ::operator delete(block);
        }
    };

    Block* _block = nullptr;
};

} // namespace Corvantis::Story
