/*
 * Separates entering, with or without a payload, from exiting, so that a machine can leave a state
 * without knowing how it was entered.
 */
#pragma once

namespace Game {

class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
};

template <class TPayload>
class IPayloadedState {
public:
    virtual ~IPayloadedState() = default;
    virtual void Enter(TPayload payload) = 0;
};

class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};

} // namespace Game
