#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Base {

/// Keeps a handler subscribed until it is released or destroyed. It may outlive what it subscribed to.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> release) : _release(std::move(release)) {}
    Subscription(Subscription&& other) noexcept : _release(std::exchange(other._release, nullptr)) {}
    ~Subscription() { Release(); }

    Subscription& operator=(Subscription&& other) noexcept {
        const Subscription replaced(std::exchange(_release, std::exchange(other._release, nullptr)));
        return *this;
    }

    void Release() {
        if (const auto release = std::exchange(_release, nullptr)) release();
    }

private:
    std::function<void()> _release;
};

/// Subscriptions that end together. The group is usable again after Clear.
class SubscriptionGroup {
public:
    void Add(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }
    void Clear() { const auto released = std::exchange(_subscriptions, {}); }

    /// One subscription that stands for the whole group.
    Subscription Merged() && {
        return Subscription([group = std::make_shared<SubscriptionGroup>(std::move(*this))] { group->Clear(); });
    }

private:
    std::vector<Subscription> _subscriptions;
};

} // namespace Base
