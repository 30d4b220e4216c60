/*
 * Declares the service through which the current locale is changed. It holds no locale itself: the
 * state lives in the borrowed LocalizationData, which must outlive it, as must the bus.
 */
#pragma once

#include "common/DisposeBase.h"
#include "common/localization/ILocalizationService.h"
#include "common/localization/LocalizationData.h"

namespace Engine {
class MessageBus;
}

namespace Corvantis::Common {

class LocalizationService final : public ILocalizationService, public DisposeBase {
public:
    LocalizationService(LocalizationData& data, Engine::MessageBus& bus) : _data(data), _bus(bus) {}

    void ChangeLocale(const LocaleId& id) override;

private:
    LocalizationData& _data;
    Engine::MessageBus& _bus;
};

} // namespace Corvantis::Common
