/*
 * Checks a requested locale against the available list, then stores and announces it.
 */
#include "common/localization/LocalizationService.h"

#include "base/Log.h"
#include "common/messages/LocalizationMessages.h"
#include "engine/bus/MessageBus.h"

#include <algorithm>

namespace Corvantis::Common {

void LocalizationService::ChangeLocale(const LocaleId& id) {
    if (std::ranges::find(_data.AvailableLocales, id) == _data.AvailableLocales.end()) {
        Base::Log::Warning("Attempt to switch to invalid locale: {}", Base::Log::Outside(id.Code));
        return;
    }
    // Set before publishing, so that subscribers who read the shared data find the new locale.
    _data.CurrentLocale.Set(id);
    _bus.Publish(Messages::Localization::LanguageChanged{*_data.CurrentLocale.Value()});
}

} // namespace Corvantis::Common
