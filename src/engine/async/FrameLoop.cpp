/*
 * Turns a monotonic clock into frames of game time. Each tick advances the time before it delivers
 * mail and emits the phases, so what resumes in a frame sees that frame's time. A delay waits
 * frame by frame and also lists an alarm, from which the loop works out how long it may sleep when
 * nothing else needs frames. Alarm handles hold the list weakly, so they do nothing once the loop
 * is gone.
 */
#include "engine/async/FrameLoop.h"

#include "engine/async/Failure.h"
#include "engine/device/IClock.h"

#include <algorithm>

namespace Engine {
namespace {

Task<> LogFailureOf(Task<> task) {
    try {
        co_await std::move(task);
    } catch (...) {
        LogCurrentFailure();
    }
}

} // namespace

Alarm::Alarm(const std::shared_ptr<Entries>& entries, Entry entry)
    : _entries(entries), _entry(entries->insert(entries->end(), entry)) {}

Alarm::Alarm(Alarm&& other) noexcept : _entries(std::exchange(other._entries, {})), _entry(other._entry) {}

Alarm& Alarm::operator=(Alarm&& other) noexcept {
    if (this != &other) {
        // Takes the old entry along and erases it from its list at the end of the block.
        const Alarm replaced(std::move(*this));
        _entries = std::exchange(other._entries, {});
        _entry = other._entry;
    }
    return *this;
}

Alarm::~Alarm() {
    if (const auto entries = _entries.lock()) entries->erase(_entry);
}

void Alarm::Set(Seconds realTime) {
    if (_entries.lock()) *_entry = {.Due = realTime, .IsSet = true};
}

void Alarm::Clear() {
    if (_entries.lock()) _entry->IsSet = false;
}

FrameLoop::FrameLoop(const IClock& clock) : _clock(clock), _start(clock.Monotonic()) {}

FrameLoop::~FrameLoop() {
    Stop();
}

void FrameLoop::Tick() {
    AdvanceTime();
    _mailbox.Deliver();
    for (auto* phase : {&_resuming, &_updating, &_lateUpdating, &_frameEnding}) {
        // Each phase is guarded on its own, so an exception that escapes one does not keep the
        // later ones from running.
        RunLoggingFailure([phase] { phase->Emit(); });
    }
    DropFinishedTasks();
    // Widens the next step's cap by the sleep allowed now. With a scaled delay due in 5 s and
    // nothing else waiting, a gap of 5 s counts whole instead of as 1/3 s.
    _idleAllowance = IsBusy() ? Seconds::zero() : SoonestAlarm(true).value_or(Seconds::zero());
}

void FrameLoop::Stop() {
    _stopped = true;
    _mailbox.Close();
    // The list is emptied before its tasks are destroyed, so a task forgotten during their
    // destruction does not touch a list being torn down, and is not kept either.
    const auto dropped = std::exchange(_forgotten, {});
}

void FrameLoop::Reopen() {
    _stopped = false;
    _mailbox = {};
    _mailbox.SetWakeUp(_wakeUp);
}

Task<> FrameLoop::Delay(Seconds scaledTime, CancellationToken token) const {
    return WaitFor(_time + scaledTime, true, std::move(token));
}

Task<> FrameLoop::DelayRealTime(Seconds realTime, CancellationToken token) const {
    return WaitFor(_realTime + realTime, false, std::move(token));
}

Task<> FrameLoop::WaitFor(Seconds end, bool scaled, CancellationToken token) const {
    token.ThrowIfCancellationRequested();
    // Lives in the coroutine's frame, so the entry goes when the wait ends, is cancelled or is
    // destroyed.
    const Alarm due(_alarms, {.Due = end, .IsSet = true, .IsScaled = scaled, .IsDelay = true});
    while ((scaled ? _time : _realTime) < end) co_await NextFrame(token);
}

Task<> FrameLoop::WaitUntil(std::function<bool()> condition, CancellationToken token) const {
    token.ThrowIfCancellationRequested();
    while (!condition()) co_await NextFrame(token);
}

Base::Subscription FrameLoop::BeginBackgroundWork() {
    ++*_backgroundWork;
    // Shares the count rather than pointing to the loop, so it may be released after the loop has
    // gone.
    return Base::Subscription([count = _backgroundWork] { --*count; });
}

std::optional<Seconds> FrameLoop::IdleTime() const {
    return IsBusy() ? Seconds::zero() : SoonestAlarm(false);
}

Alarm FrameLoop::NewAlarm() const {
    return {_alarms, {}};
}

Base::Subscription FrameLoop::KeepAwakeWhile(std::function<bool()> check) const {
    const auto entry = _awakeChecks->insert(_awakeChecks->end(), std::move(check));
    return Base::Subscription([checks = std::weak_ptr(_awakeChecks), entry] {
        if (const auto held = checks.lock()) held->erase(entry);
    });
}

void FrameLoop::SetWakeUp(std::function<void()> wakeUp) {
    _wakeUp = std::move(wakeUp);
    _mailbox.SetWakeUp(_wakeUp);
}

// Each delay waits for the next frame too, and only what waits for frames besides them keeps the loop busy.
bool FrameLoop::IsBusy() const {
    // With two delays, two waiters leave the loop idle, while a third, such as a WaitUntil, makes
    // it busy.
    const auto delays = std::ranges::count(*_alarms, true, &Alarm::Entry::IsDelay);
    return _resuming.Count() > static_cast<std::size_t>(delays) || !_mailbox.IsEmpty() ||
           std::ranges::any_of(*_awakeChecks, [](const auto& check) { return check(); });
}

std::optional<Seconds> FrameLoop::SoonestAlarm(bool scaledOnly) const {
    std::optional<Seconds> soonest;
    for (const auto& alarm : *_alarms) {
        if (!alarm.IsSet || (scaledOnly && !alarm.IsScaled) || (alarm.IsScaled && _timeScale <= 0)) continue;
        // Converts to real time: 2 s of scaled time left at scale 0.5 is 4 s. A scale of zero or
        // less was skipped above, as such an alarm comes no nearer.
        const Seconds left = alarm.IsScaled ? (alarm.Due - _time) / _timeScale : alarm.Due - _realTime;
        soonest = std::max(std::min(soonest.value_or(left), left), Seconds::zero());
    }
    return soonest;
}

void FrameLoop::AdvanceTime() {
    const auto now = _clock.Monotonic() - _start;
    // Needs the last frame's _realTime, which is therefore updated last. At scale 2 with no
    // allowance, a stall of 1 s adds 2/3 s to scaled time but the full second to real time.
    _deltaTime = std::min(now - _realTime, MaxDeltaTime + _idleAllowance) * _timeScale;
    _time += _deltaTime;
    _realTime = now;
}

void FrameLoop::Adopt(Task<> task) {
    auto watched = LogFailureOf(std::move(task));
    // The task has already run to its first wait, so one that has ended needs no keeping. After
    // Stop, one still waiting is destroyed on return.
    if (!watched.IsDone() && !_stopped) _forgotten.push_back(std::move(watched));
}

void FrameLoop::DropFinishedTasks() {
    _forgotten.remove_if([](const Task<>& task) { return task.IsDone(); });
}

} // namespace Engine
