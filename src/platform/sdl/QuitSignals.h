#pragma once

#include <functional>
#include <thread>

namespace Engine {

/// While it lives, each signal that asks the program to end (SIGINT, SIGTERM, SIGHUP and SIGQUIT) is a request to
/// quit instead, which the main loop takes, so that the game ends as when its window is closed: saving first.
/// One at a time.
class QuitSignals final {
public:
    /// `wake`, which ends the main loop's wait, runs on a thread of its own after each signal.
    explicit QuitSignals(std::function<void()> wake);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// Whether such a signal has come since the last call.
    bool TakeRequest();

private:
    void Forward() const;

    std::function<void()> _wake;
    int _readEnd = -1;
    int _writeEnd = -1;
    std::thread _forwarder;
};

} // namespace Engine
