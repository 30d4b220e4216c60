#pragma once

#include <functional>
#include <thread>

struct _XDisplay;

namespace Engine {

/// Once the connection to the X display breaks, the display library ends the program. While this lives, the main
/// thread's first call that meets the broken connection runs `lost` before the program ends with code 1, and any
/// other thread that meets it waits for that end. Made and destroyed on the main thread; one at a time.
class DisplayLoss final {
public:
    explicit DisplayLoss(std::function<void()> lost);
    ~DisplayLoss();
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;

    void End() const;

private:
    std::function<void()> _lost;
    std::thread::id _mainThread;
    int (*_previousHandler)(_XDisplay*) = nullptr;
};

} // namespace Engine
