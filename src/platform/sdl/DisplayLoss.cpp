#include "platform/sdl/DisplayLoss.h"

#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace Engine {
namespace {

// The display library hands its handler nothing of ours, so the handler can only find us here.
std::atomic<const DisplayLoss*> Installed{nullptr};

extern "C" int EndOnLostDisplay(Display*) {
    if (const DisplayLoss* loss = Installed.load()) loss->End();
    std::_Exit(EXIT_FAILURE);
}

} // namespace

DisplayLoss::DisplayLoss(std::function<void()> lost) : _lost(std::move(lost)), _mainThread(std::this_thread::get_id()) {
    if (const DisplayLoss* none = nullptr; !Installed.compare_exchange_strong(none, this))
        throw std::logic_error("The loss of the display is watched already");
    _previousHandler = XSetIOErrorHandler(EndOnLostDisplay);
}

DisplayLoss::~DisplayLoss() {
    XSetIOErrorHandler(_previousHandler);
    Installed.store(nullptr);
}

void DisplayLoss::End() const {
    // The main thread meets the broken connection soon enough, and it alone may touch the game.
    while (std::this_thread::get_id() != _mainThread) std::this_thread::sleep_for(std::chrono::hours(1));
    _lost();
    std::_Exit(EXIT_FAILURE);
}

} // namespace Engine
