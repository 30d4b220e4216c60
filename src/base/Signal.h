#pragma once

#include "base/Subscription.h"

#include <algorithm>
#include <functional>
#include <list>
#include <memory>

namespace Base {

/// Calls its handlers in the order in which they subscribed, on one thread.
/// A handler may subscribe, unsubscribe, emit or destroy the signal; one added during an emit misses that emit.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Subscription Subscribe(Handler handler) const {
        const auto slot = _state->Slots.insert(_state->Slots.end(), Slot{std::move(handler)});
        return Subscription([weakState = std::weak_ptr(_state), slot] {
            if (const auto state = weakState.lock()) state->Remove(slot);
        });
    }

    std::size_t Count() const {
        return static_cast<std::size_t>(std::ranges::count(_state->Slots, true, &Slot::Subscribed));
    }

    /// An exception from a handler skips the later handlers and reaches the caller.
    void Emit(const Args&... args) {
        if (_state->Slots.empty()) return;
        const Emission emission(_state);
        auto slot = _state->Slots.begin();
        for (auto remaining = _state->Slots.size(); remaining > 0; --remaining, ++slot) {
            if (slot->Subscribed) slot->Call(args...);
        }
    }

private:
    struct Slot {
        Handler Call;
        bool Subscribed = true;
    };
    using SlotList = std::list<Slot>;

    // Slots leave the list before they are destroyed, because a handler's captures may unsubscribe others.
    struct State {
        SlotList Slots;
        int Emissions = 0;
        bool NeedsSweep = false;

        void Remove(SlotList::iterator slot) {
            if (Emissions > 0) {
                slot->Subscribed = false;
                NeedsSweep = true;
                return;
            }
            SlotList removed;
            removed.splice(removed.end(), Slots, slot);
        }

        void Sweep() {
            NeedsSweep = false;
            SlotList removed;
            for (auto next = Slots.begin(); next != Slots.end();) {
                const auto slot = next++;
                if (!slot->Subscribed) removed.splice(removed.end(), Slots, slot);
            }
        }
    };

    class Emission {
    public:
        explicit Emission(std::shared_ptr<State> state) : _state(std::move(state)) { ++_state->Emissions; }
        Emission(const Emission&) = delete;
        Emission& operator=(const Emission&) = delete;
        ~Emission() {
            if (--_state->Emissions == 0 && _state->NeedsSweep) _state->Sweep();
        }

    private:
        std::shared_ptr<State> _state;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Base
