#pragma once

#include "base/Subscription.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Base {

/// A signal that emits on one thread while handlers subscribe and unsubscribe on any. The list of handlers is never
/// changed in place: each change swaps in a new one. An emit calls the handlers that stood when it began, but none
/// that has unsubscribed since. A handler may subscribe, unsubscribe, emit or destroy the signal.
template <class... Args>
class ConcurrentSignal {
public:
    using Handler = std::function<void(const Args&...)>;

    ConcurrentSignal() = default;
    ConcurrentSignal(const ConcurrentSignal&) = delete;
    ConcurrentSignal& operator=(const ConcurrentSignal&) = delete;

    Subscription Subscribe(Handler handler) const {
        auto slot = std::make_shared<Slot>(std::move(handler));
        _state->Change([&slot](SlotList& slots) { slots.push_back(slot); });
        // The handler lives in the lists alone, so that it dies with the signal.
        return Subscription([weakState = std::weak_ptr(_state), weakSlot = std::weak_ptr(slot)] {
            const auto slot = weakSlot.lock();
            if (!slot) return;
            slot->Subscribed = false;
            if (const auto state = weakState.lock())
                state->Change([&slot](SlotList& slots) { std::erase(slots, slot); });
        });
    }

    /// An exception from a handler skips the later handlers and reaches the caller.
    void Emit(const Args&... args) {
        const auto slots = _state->Current();
        for (const auto& slot : *slots) {
            if (slot->Subscribed) slot->Call(args...);
        }
    }

private:
    struct Slot {
        explicit Slot(Handler call) : Call(std::move(call)) {}

        const Handler Call;
        std::atomic<bool> Subscribed = true;
    };
    using SlotList = std::vector<std::shared_ptr<Slot>>;

    struct State {
        std::shared_ptr<const SlotList> Current() const {
            const std::lock_guard lock(Mutex);
            return Slots;
        }

        template <class Edit>
        void Change(Edit edit) {
            // Let go of the old list only once unlocked: its last slot may hold a handler whose captures unsubscribe.
            std::shared_ptr<const SlotList> replaced;
            const std::lock_guard lock(Mutex);
            auto next = std::make_shared<SlotList>(*Slots);
            edit(*next);
            replaced = std::exchange(Slots, std::move(next));
        }

        mutable std::mutex Mutex;
        std::shared_ptr<const SlotList> Slots = std::make_shared<const SlotList>();
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Base
