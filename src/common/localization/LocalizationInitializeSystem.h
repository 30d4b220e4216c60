#pragma once

#include "common/DisposeBase.h"
#include "common/localization/LocalizationData.h"
#include "common/startup/IGameInitializable.h"

namespace Engine {
class Locales;
}

namespace Corvantis::Common {

/// Fills LocalizationData from the engine's locales, and from then on keeps the engine on the current one.
class LocalizationInitializeSystem final : public GameInitializable, public DisposeBase {
public:
    LocalizationInitializeSystem(LocalizationData& data, Engine::Locales& locales) : _data(data), _locales(locales) {}

    Engine::Task<> InitializeAsync() override;

private:
    void SelectInEngine(const LocaleId& id);

    LocalizationData& _data;
    Engine::Locales& _locales;
};

} // namespace Corvantis::Common
