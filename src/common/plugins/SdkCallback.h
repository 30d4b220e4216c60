#pragma once

#include "engine/async/CompletionSource.h"
#include "engine/async/FrameLoop.h"

namespace Corvantis::Common {

/// A callback that an SDK may call on any thread, and that the game awaits on the main one. The first call counts.
template <class T>
class SdkCallback {
public:
    explicit SdkCallback(const Engine::FrameLoop& loop) : _mainThread(loop.MainThread()) {}

    void operator()(T value) const {
        _mainThread.Post([result = _result, value = std::move(value)] { result.TrySetResult(value); });
    }

    Engine::Task<T> Wait() const { return _result.Wait(); }

private:
    Engine::Mailbox _mainThread;
    Engine::CompletionSource<T> _result;
};

} // namespace Corvantis::Common
