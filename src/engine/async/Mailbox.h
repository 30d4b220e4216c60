#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// The way back to the main thread. Copies share one queue and may be kept by threads that outlive the frame loop.
class Mailbox {
public:
    Mailbox();

    /// From any thread: runs the work at the start of the next frame, or never if the loop has stopped.
    void Post(std::function<void()> work) const;

    bool IsEmpty() const;
    /// Called, on the posting thread, for each work posted until the mailbox closes.
    void SetWakeUp(std::function<void()> wakeUp) const;

private:
    friend class FrameLoop;
    struct State;

    void Deliver() const;
    void Close() const;

    std::shared_ptr<State> _state;
};

} // namespace Engine
