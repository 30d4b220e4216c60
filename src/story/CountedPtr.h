#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace Corvantis::Story {

template <class T>
class CountedPtr;

/// How many own something that is shared across threads: a node, a list's block, the names of node ids.
class OwnerCount {
public:
    OwnerCount() = default;
    explicit OwnerCount(std::uint32_t owners) : _owners(owners) {}

    void Add() noexcept { _owners.fetch_add(1, std::memory_order_relaxed); }
    /// Whether that was the last owner, who is then to destroy what they owned.
    [[nodiscard]] bool Drop() noexcept { return _owners.fetch_sub(1, std::memory_order_acq_rel) == 1; }

private:
    std::atomic<std::uint32_t> _owners = 0;
};

/// The count of a node's owners, kept in the node. A story has millions of nodes, and a count of its own beside each
/// would cost more than the node's text. A copy of a node is a new node, with no owners yet.
class Counted {
protected:
    Counted() = default;
    Counted(const Counted&) noexcept {}
    Counted& operator=(const Counted&) noexcept { return *this; }
    ~Counted() = default;

private:
    template <class>
    friend class CountedPtr;

    mutable OwnerCount _owners;
};

/// Shares a node as a shared pointer would, on any thread; what it points to has its count in itself.
template <class T>
class CountedPtr {
public:
    using element_type = T;

    CountedPtr() noexcept = default;
    CountedPtr(std::nullptr_t) noexcept {}
    /// Becomes an owner of a node that has been made with new.
    explicit CountedPtr(T* node) noexcept : _node(node) { Share(); }
    CountedPtr(const CountedPtr& other) noexcept : CountedPtr(other._node) {}
    CountedPtr(CountedPtr&& other) noexcept : _node(std::exchange(other._node, nullptr)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    CountedPtr(const CountedPtr<U>& other) noexcept : CountedPtr(other.get()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    CountedPtr(CountedPtr<U>&& other) noexcept : _node(std::exchange(other._node, nullptr)) {}
    CountedPtr& operator=(CountedPtr other) noexcept {
        std::swap(_node, other._node);
        return *this;
    }
    ~CountedPtr() {
        if (_node && Owners().Drop()) delete _node;
    }

    T* get() const noexcept { return _node; }
    T& operator*() const noexcept { return *_node; }
    T* operator->() const noexcept { return _node; }
    explicit operator bool() const noexcept { return _node != nullptr; }
    void reset() noexcept { *this = nullptr; }

    template <class U>
    bool operator==(const CountedPtr<U>& other) const noexcept {
        return _node == other.get();
    }
    bool operator==(std::nullptr_t) const noexcept { return _node == nullptr; }

private:
    template <class>
    friend class CountedPtr;

    OwnerCount& Owners() const { return static_cast<const Counted*>(_node)->_owners; }
    void Share() {
        if (_node) Owners().Add();
    }

    T* _node = nullptr;
};

template <class T, class... Arguments>
CountedPtr<T> MakeCounted(Arguments&&... arguments) {
    return CountedPtr<T>(new T(std::forward<Arguments>(arguments)...));
}

/// The same node as a `T`, or null when it is something else.
template <class T, class U>
CountedPtr<T> CountedCast(const CountedPtr<U>& node) {
    return CountedPtr<T>(dynamic_cast<T*>(node.get()));
}

} // namespace Corvantis::Story

template <class T>
struct std::hash<Corvantis::Story::CountedPtr<T>> {
    std::size_t operator()(const Corvantis::Story::CountedPtr<T>& node) const { return hash<T*>()(node.get()); }
};
