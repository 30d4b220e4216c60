#include "platform/sdl/QuitSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

constexpr std::array EndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr char Ending = 'q';
constexpr char Stopping = 's';

// A signal handler can reach nothing else: it may only set a flag and write to a pipe that it finds here.
std::atomic<bool> Requested{false};
std::atomic<int> PipeToForwarder{-1};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

extern "C" void AskToEnd(int) {
    const int saved = errno;
    Requested.store(true);
    // Should the pipe be full, a quit is on its way already.
    [[maybe_unused]] const auto written = write(PipeToForwarder.load(), &Ending, 1);
    errno = saved;
}

} // namespace

QuitSignals::QuitSignals(std::function<void()> wake) : _wake(std::move(wake)) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "No pipe for the quit signals");
    _readEnd = ends[0];
    _writeEnd = ends[1];
    // The forwarder waits for what comes; only the handler's end must never block.
    fcntl(_readEnd, F_SETFL, 0);
    if (int none = -1; !PipeToForwarder.compare_exchange_strong(none, _writeEnd)) {
        close(_readEnd);
        close(_writeEnd);
        throw std::logic_error("The quit signals are taken already");
    }
    Requested.store(false);
    _forwarder = std::thread([this] { Forward(); });

    struct sigaction action{};
    action.sa_handler = AskToEnd;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : EndingSignals) sigaction(signal, &action, nullptr);
}

QuitSignals::~QuitSignals() {
    for (const int signal : EndingSignals) std::signal(signal, SIG_DFL);
    PipeToForwarder.store(-1);
    [[maybe_unused]] const auto written = write(_writeEnd, &Stopping, 1);
    _forwarder.join();
    close(_readEnd);
    close(_writeEnd);
}

bool QuitSignals::TakeRequest() {
    return Requested.exchange(false);
}

// Waking the main loop takes locks, which a signal handler must not.
void QuitSignals::Forward() const {
    for (char request = 0;;) {
        const auto read = ::read(_readEnd, &request, 1);
        if (read < 0 && errno == EINTR) continue;
        if (read != 1 || request == Stopping) return;
        _wake();
    }
}

} // namespace Engine
