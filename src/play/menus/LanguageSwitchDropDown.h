#pragma once

#include "common/localization/ILocalizationService.h"
#include "common/localization/LocalizationData.h"
#include "engine/scene/Component.h"

namespace Engine {
class ContentCatalogue;
class Dropdown;
class Locales;
} // namespace Engine

namespace Game {

class LanguageSwitchDropDown final : public Engine::Component {
public:
    struct Parts {
        Engine::Dropdown& Dropdown;
        /// The name of the localized picture that is each locale's flag.
        std::string Flags;
        const Engine::Locales& Locales;
        const Engine::ContentCatalogue& Catalogue;
    };

    explicit LanguageSwitchDropDown(Parts parts) : _parts(std::move(parts)) {}

    void Construct(const Corvantis::Common::LocalizationData& localizationData,
                   Corvantis::Common::ILocalizationService& localizationService);

private:
    void Initialize();

    Parts _parts;
    const Corvantis::Common::LocalizationData* _localizationData = nullptr;
    Corvantis::Common::ILocalizationService* _localizationService = nullptr;
};

} // namespace Game
