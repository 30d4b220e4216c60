#pragma once

#include "common/ScriptableConfig.h"
#include "common/ads/AdId.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class JsonReader;
}

namespace Corvantis::Common {

struct AdsConfig final : ScriptableConfig {
    class PlatformAdsEntry {
    public:
        /// A slot's key and the network's ad unit id for it.
        struct KeyValue {
            std::string Key;
            std::string Value;

            static KeyValue FromJson(const Engine::JsonReader& json);
        };

        /// Ad unit ids by slot, in the order of the settings.
        using AdUnits = std::vector<std::pair<AdId, std::string>>;

        static PlatformAdsEntry FromJson(const Engine::JsonReader& json);

        const std::string& AppId() const { return _appId; }

        /// Each throws std::invalid_argument when its list holds a key twice.
        AdUnits Interstitials() const;
        AdUnits Rewarded() const;
        AdUnits Banners() const;

    private:
        std::string _appId;
        std::vector<KeyValue> _interstitals;
        std::vector<KeyValue> _rewarded;
        std::vector<KeyValue> _banners;
    };

    PlatformAdsEntry Android;
    PlatformAdsEntry Ios;
    /// For development builds and every other platform.
    PlatformAdsEntry Test;

    static AdsConfig FromJson(const Engine::JsonReader& json);
};

} // namespace Corvantis::Common
