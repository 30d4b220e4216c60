#include "play/menus/LanguageSwitchDropDown.h"

#include "engine/assets/ContentCatalogue.h"
#include "engine/assets/Locales.h"
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace Game {

using namespace Corvantis::Common;
using namespace Engine;

void LanguageSwitchDropDown::Construct(const LocalizationData& localizationData,
                                       ILocalizationService& localizationService) {
    _localizationData = &localizationData;
    _localizationService = &localizationService;
    Initialize();
}

void LanguageSwitchDropDown::Initialize() {
    std::vector<DropdownOption> options;
    for (const auto& locale : _parts.Locales.Available()) {
        options.push_back({locale.DisplayName, _parts.Catalogue.LoadSpriteOrNone(locale.PictureKey(_parts.Flags))});
    }
    _parts.Dropdown.SetOptions(std::move(options));

    const auto& locales = _localizationData->AvailableLocales;
    const auto current = std::ranges::find(locales, _localizationData->CurrentOrDefault());
    _parts.Dropdown.SetValueWithoutNotify(static_cast<std::size_t>(current - locales.begin()));
    Keep(_parts.Dropdown.ValueChanged().Subscribe(
        [this, &locales](std::size_t index) { _localizationService->ChangeLocale(locales.at(index)); }));
}

} // namespace Game
