#include "common/remote/PopulateConfigsSystem.h"

#include "base/Log.h"

namespace Corvantis::Common {

using namespace Engine;

namespace {

/// Enough for the place of the fault in the text, which the reason names.
constexpr std::size_t RefusalCharacters = 400;

} // namespace

Task<> PopulateConfigsSystem::InitializeAsync() {
    for (auto* config : _configs) {
        const auto key = config->Key();
        const auto text = _remote.Get<std::string>(key, {});
        if (text.empty()) {
            Base::Log::Warning("There is no remote data for '{}'", key);
            continue;
        }
        try {
            config->Populate(text);
        } catch (const std::exception& error) {
            Base::Log::Warning("The remote data for '{}' does not fit its configuration and is refused: {}", key,
                               Base::Log::Outside(error.what(), RefusalCharacters));
            _remote.Refuse(key);
            continue;
        }
        Base::Log::Info("'{}' was populated with remote data", key);
    }
    SetStatus(InitializationStatus::Success);
    co_return;
}

} // namespace Corvantis::Common
