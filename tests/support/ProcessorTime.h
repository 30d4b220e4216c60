#pragma once

#include <chrono>
#include <ctime>

namespace Testing {

/// Times mean something only where the compiler has optimised what they measure.
#ifdef NDEBUG
inline constexpr bool IsOptimised = true;
#else
inline constexpr bool IsOptimised = false;
#endif

/// The processor time that the calling thread has used, which other work on a busy machine leaves nearly alone.
inline std::chrono::duration<double> ThreadProcessorTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// How much of this thread's processor time `work` takes.
template <class Work>
std::chrono::duration<double> ProcessorTimeOf(Work work) {
    const auto start = ThreadProcessorTime();
    work();
    return ThreadProcessorTime() - start;
}

/// The mean of what `run` measures (with ProcessorTimeOf, leaving out what it only prepares), over as many runs as
/// measure half a second together, so that neither a clock tick nor a moment of another's work decides it.
template <class Run>
double MeanProcessorSeconds(Run run) {
    std::chrono::duration<double> total{0};
    int runs = 0;
    for (; total < std::chrono::milliseconds(500); ++runs) total += run();
    return total.count() / runs;
}

} // namespace Testing
