/*
 * Goes through the remotable configurations in turn, fetches the text for each key from the remote
 * service and lets the configuration populate itself from it. Missing and refused texts only skip
 * their own configuration, so the status still ends as Success.
 */
#include "common/remote/PopulateConfigsSystem.h"

#include "base/Log.h"

namespace Corvantis::Common {

using namespace Engine;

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
                               Base::Log::Outside(error.what(), Base::Log::Outside::MessageCharacters));
            // Takes the same short key as Get does.
            _remote.Refuse(key);
            continue;
        }
        Base::Log::Info("'{}' was populated with remote data", key);
    }
    SetStatus(InitializationStatus::Success);
    co_return;
}

} // namespace Corvantis::Common
