#pragma once

#include "common/localization/LocaleId.h"

namespace Corvantis::Common {

class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    /// Makes one of the available locales current and publishes LanguageChanged. Any other is refused with a warning.
    virtual void ChangeLocale(const LocaleId& id) = 0;
};

} // namespace Corvantis::Common
