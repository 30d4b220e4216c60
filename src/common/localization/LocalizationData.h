#pragma once

#include "common/localization/LocaleId.h"
#include "engine/reactive/ReactiveProperty.h"

#include <optional>
#include <vector>

namespace Corvantis::Common {

/// Empty until the localization start-up step has run.
struct LocalizationData {
    /// In the engine's order.
    std::vector<LocaleId> AvailableLocales;
    /// Change it through ILocalizationService.
    Engine::ReactiveProperty<std::optional<LocaleId>> CurrentLocale;

    LocaleId CurrentOrDefault() const { return CurrentLocale.Value().value_or(LocaleId::Default()); }
};

} // namespace Corvantis::Common
