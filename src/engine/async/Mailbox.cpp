/*
 * A locked queue that brings work from any thread to the one that delivers it, in the order
 * posted, until it is closed for good.
 */
#include "engine/async/Mailbox.h"

#include "engine/async/Failure.h"

#include <mutex>
#include <vector>

namespace Engine {

struct Mailbox::State {
    std::mutex Mutex;
    std::vector<std::function<void()>> Queue;
    std::function<void()> WakeUp;
    bool Closed = false;

    std::vector<std::function<void()>> TakeQueue() {
        const std::scoped_lock lock(Mutex);
        // Empties the queue under the lock but lets the work run, or be destroyed, outside it.
        // Work that posts again would otherwise lock the mutex twice; its post waits for the next
        // delivery.
        return std::exchange(Queue, {});
    }
};

Mailbox::Mailbox() : _state(std::make_shared<State>()) {}

void Mailbox::Post(std::function<void()> work) const {
    const std::scoped_lock lock(_state->Mutex);
    if (_state->Closed) return;
    _state->Queue.push_back(std::move(work));
    // Under the lock, so that nobody is woken once the mailbox has closed.
    if (_state->WakeUp) _state->WakeUp();
}

bool Mailbox::IsEmpty() const {
    const std::scoped_lock lock(_state->Mutex);
    return _state->Queue.empty();
}

// The callback is invoked with the lock held, so it must not use this mailbox.
void Mailbox::SetWakeUp(std::function<void()> wakeUp) const {
    const std::scoped_lock lock(_state->Mutex);
    if (!_state->Closed) _state->WakeUp = std::move(wakeUp);
}

void Mailbox::Deliver() const {
    for (const auto& work : _state->TakeQueue()) RunLoggingFailure(work);
}

void Mailbox::Close() const {
    {
        const std::scoped_lock lock(_state->Mutex);
        _state->Closed = true;
        _state->WakeUp = nullptr;
    }
    _state->TakeQueue();
}

} // namespace Engine
