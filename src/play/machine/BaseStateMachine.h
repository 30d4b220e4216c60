#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "play/machine/IState.h"

#include <concepts>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace Game {

template <class T>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    /// Null until a state has been entered.
    virtual const Engine::ReactiveProperty<T*>& Current() const = 0;
};

/// Keeps one state of each type, which `Machine::CreateState<TState>()` makes on its first entry and owns.
/// A state may enter the next one while it is itself being entered.
template <std::derived_from<IExitableState> T, class Machine>
class BaseStateMachine : public IStateMachine<T> {
public:
    const Engine::ReactiveProperty<T*>& Current() const final { return _current; }

    template <std::derived_from<IState> TState>
    void EnterState() {
        ChangeState<TState>().Enter();
    }

    template <class TState, class TPayload>
        requires std::derived_from<TState, IPayloadedState<TPayload>>
    void EnterState(TPayload payload) {
        ChangeState<TState>().Enter(std::move(payload));
    }

    /// Throws std::invalid_argument for a second state of one type.
    void AddState(T& state) {
        if (!_states.emplace(typeid(state), &state).second)
            throw std::invalid_argument("The machine already has a state of this type.");
    }

private:
    template <std::derived_from<T> TState>
    TState& ChangeState() {
        if (!_states.contains(typeid(TState))) AddState(static_cast<Machine&>(*this).template CreateState<TState>());
        T* const next = _states.at(typeid(TState));
        if (T* const left = _current.Value()) left->Exit();
        _current.Set(next);
        return static_cast<TState&>(*next);
    }

    std::unordered_map<std::type_index, T*> _states;
    Engine::ReactiveProperty<T*> _current;
};

} // namespace Game
