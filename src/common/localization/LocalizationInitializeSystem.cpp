/*
 * Copies the engine's locales into the shared data, then forwards later changes back to the
 * engine. It appends to the list, so it is meant to run once.
 */
#include "common/localization/LocalizationInitializeSystem.h"

#include "base/Errors.h"
#include "engine/assets/Locales.h"

namespace Corvantis::Common {

using namespace Engine;

Task<> LocalizationInitializeSystem::InitializeAsync() {
    co_await _locales.InitializeAsync();
    for (const auto& locale : _locales.Available()) _data.AvailableLocales.push_back({locale.Code});

    // Must come before the dereference below.
    if (!_locales.Selected()) throw Base::InvalidOperation("No locale is selected");
    _data.CurrentLocale.Set(LocaleId{_locales.Selected()->Code});
    Disposables.Add(_data.CurrentLocale.Subscribe([this](const auto& id) { SelectInEngine(id.value()); }));
    SetStatus(InitializationStatus::Success);
}

void LocalizationInitializeSystem::SelectInEngine(const LocaleId& id) {
    // Unknown codes and the locale already selected are ignored, which avoids a needless second
    // selection.
    if (const auto* locale = _locales.Find(id.Code); locale && locale != _locales.Selected()) _locales.Select(*locale);
}

} // namespace Corvantis::Common
