#include "common/save/AutoSaveSystem.h"

#include "common/messages/SaveMessages.h"
#include "engine/bus/MessageBus.h"
#include "engine/device/IDevice.h"
#include "engine/reactive/Timing.h"

namespace Corvantis::Common {

using namespace Engine;

Task<> AutoSaveSystem::InitializeAsync() {
    const auto attempts = _bus.Observe<Messages::Save::Attempt>();
    Disposables.Add(attempts.Subscribe([this] { _isWritePending = true; }));
    Disposables.Add(Debounce(attempts, _loop, _config.DebounceInterval()).Subscribe([this] { WriteIfPending(); }));
    // A phone may kill a backgrounded app without warning.
    Disposables.Add(_device.GoingToBackground().Subscribe([this] { WriteIfPending(); }));
    SetStatus(InitializationStatus::Success);
    co_return;
}

void AutoSaveSystem::OnDispose() {
    _retry.reset();
    _saveService.SaveToFile();
}

void AutoSaveSystem::WriteIfPending() {
    if (!std::exchange(_isWritePending, false)) return;
    try {
        _saveService.SaveToFile();
        _retry.reset();
    } catch (const std::exception&) {
        _isWritePending = true;
        // Each one, since the next may fail for another reason; the retries keep the lines a few seconds apart.
        LogCurrentFailure();
        if (_retry) return;
        // A full disk may be freed without the game hearing of it, and a kill before the next request would lose
        // the progress.
        _retry = Interval(_loop, RetryInterval).Subscribe([this] { WriteIfPending(); });
    }
}

} // namespace Corvantis::Common
