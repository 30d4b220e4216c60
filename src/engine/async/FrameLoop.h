#pragma once

#include "base/Signal.h"
#include "engine/async/Mailbox.h"
#include "engine/async/Seconds.h"
#include "engine/async/Task.h"

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <stdexcept>

namespace Engine {

class IClock;

class TimeoutError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A moment at which something that looks at the clock on every frame means to act. While it is set, an idle loop
/// wakes by then. It may outlive its loop.
class Alarm {
public:
    Alarm() = default;
    Alarm(Alarm&& other) noexcept;
    Alarm& operator=(Alarm&& other) noexcept;
    ~Alarm();

    /// In the loop's real time.
    void Set(Seconds realTime);
    void Clear();

private:
    friend class FrameLoop;
    struct Entry {
        Seconds Due{};
        bool IsSet = false;
        bool IsScaled = false;
        /// Held by a wait that also waits for every frame.
        bool IsDelay = false;
    };
    using Entries = std::list<Entry>;

    Alarm(const std::shared_ptr<Entries>& entries, Entry entry);

    std::weak_ptr<Entries> _entries;
    Entries::iterator _entry;
};

/// Game time, and the frames on which every wait is resumed. Main thread only.
class FrameLoop {
public:
    /// However long a frame took, scaled time advances by no more: a stall must not swallow whole motions. Only the
    /// time that an idle loop was allowed to sleep, until a delay fell due, comes on top.
    static constexpr Seconds MaxDeltaTime{1.0 / 3};

    explicit FrameLoop(const IClock& clock);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

    /// Runs one frame: the mailbox, the waiting tasks and motions, then the three phases below.
    void Tick();
    const Base::Signal<>& Updating() const { return _updating; }
    const Base::Signal<>& LateUpdating() const { return _lateUpdating; }
    const Base::Signal<>& FrameEnding() const { return _frameEnding; }

    /// Destroys every forgotten task where it waits, and any that is forgotten later. The first step of a shutdown.
    void Stop();
    /// Takes tasks and mail again after Stop. Copies of the old mailbox stay closed.
    void Reopen();

    /// Scaled time since the loop began, as of this frame.
    Seconds Time() const { return _time; }
    Seconds DeltaTime() const { return _deltaTime; }
    Seconds RealTime() const { return _realTime; }
    void SetTimeScale(double scale) { _timeScale = scale; }

    NextEmit NextFrame(CancellationToken token = {}) const { return {_resuming, std::move(token)}; }
    Task<> Delay(Seconds scaledTime, CancellationToken token = {}) const;
    Task<> DelayRealTime(Seconds realTime, CancellationToken token = {}) const;

    /// Tests the condition now, then once a frame.
    Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {}) const;

    /// The task's result, or a TimeoutError after that much scaled time. The task then runs on, forgotten.
    template <class T>
    Task<T> Timeout(Task<T> task, Seconds limit);

    /// Owns the task until it ends, and logs its failure.
    template <class T>
    void Forget(Task<T> task) {
        Adopt(WithoutResult(std::move(task)));
    }

    const Mailbox& MainThread() const { return _mailbox; }

    /// Held while a task waits for another thread, so that a manual clock knows not to run ahead of it.
    Base::Subscription BeginBackgroundWork();
    bool IsWorkingInBackground() const { return *_backgroundWork > 0; }

    /// How much real time may pass, between two frames, before a frame has anything to do: none while a task waits
    /// for the next frame, mail waits or a check below says so; forever (no value) while nothing waits on the clock.
    std::optional<Seconds> IdleTime() const;
    Alarm NewAlarm() const;
    /// While the check says so, every frame is needed.
    Base::Subscription KeepAwakeWhile(std::function<bool()> check) const;
    /// Called, on the posting thread, for each work posted to the main thread: the way to end a platform's idle sleep.
    void SetWakeUp(std::function<void()> wakeUp);

private:
    Task<> WaitFor(Seconds end, bool scaled, CancellationToken token) const;
    bool IsBusy() const;
    std::optional<Seconds> SoonestAlarm(bool scaledOnly) const;
    void AdvanceTime();
    void Adopt(Task<> task);
    void DropFinishedTasks();

    const IClock& _clock;
    Seconds _start;
    Seconds _realTime{};
    Seconds _time{};
    Seconds _deltaTime{};
    double _timeScale = 1;
    /// How long the time since the last frame may be without counting as a stall.
    Seconds _idleAllowance{};
    bool _stopped = false;
    std::shared_ptr<Alarm::Entries> _alarms = std::make_shared<Alarm::Entries>();
    std::shared_ptr<std::list<std::function<bool()>>> _awakeChecks =
        std::make_shared<std::list<std::function<bool()>>>();
    std::function<void()> _wakeUp;
    std::shared_ptr<int> _backgroundWork = std::make_shared<int>(0);
    Mailbox _mailbox;
    Base::Signal<> _resuming;
    Base::Signal<> _updating;
    Base::Signal<> _lateUpdating;
    Base::Signal<> _frameEnding;
    std::list<Task<>> _forgotten;
};

template <class T>
Task<T> FrameLoop::Timeout(Task<T> task, Seconds limit) {
    const auto deadline = _time + limit;
    co_await WaitUntil([&] { return task.IsDone() || _time >= deadline; });
    if (task.IsDone()) co_return std::move(task).Result();
    Forget(std::move(task));
    throw TimeoutError("The operation timed out.");
}

} // namespace Engine
