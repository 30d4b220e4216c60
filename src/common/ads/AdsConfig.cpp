/*
 * Reads the ad settings from JSON and turns each format's slot list into pairs of slot id and ad
 * unit id. Parsing keeps the lists as raw key-value pairs, and the check for repeated keys runs
 * when an accessor is called, so FromJson accepts a list that the accessor later rejects.
 */
#include "common/ads/AdsConfig.h"

#include "engine/json/JsonReader.h"

#include <algorithm>
#include <stdexcept>

namespace Corvantis::Common {

using namespace Engine;

namespace {

using Entry = AdsConfig::PlatformAdsEntry;

Entry::AdUnits UnitsOf(const std::vector<Entry::KeyValue>& slots) {
    Entry::AdUnits units;
    for (const auto& [key, adUnitId] : slots) {
        // The count includes the slot itself, so 1 is the normal answer. Keys a, b, a give 2 for
        // the first a, and nothing is returned.
        if (std::ranges::count(slots, key, &Entry::KeyValue::Key) > 1)
            throw std::invalid_argument("The ad slot '" + key + "' is configured twice");
        units.emplace_back(AdId{key}, adUnitId);
    }
    return units;
}

} // namespace

Entry::KeyValue Entry::KeyValue::FromJson(const JsonReader& json) {
    return {json.Get<std::string>("key"), json.Get<std::string>("value")};
}

Entry Entry::FromJson(const JsonReader& json) {
    Entry entry;
    entry._appId = json.Get<std::string>("app_id");
    entry._interstitals = json.Get<std::vector<KeyValue>>("interstitals");
    entry._rewarded = json.Get<std::vector<KeyValue>>("rewarded");
    entry._banners = json.Get<std::vector<KeyValue>>("banners");
    return entry;
}

Entry::AdUnits Entry::Interstitials() const {
    return UnitsOf(_interstitals);
}

Entry::AdUnits Entry::Rewarded() const {
    return UnitsOf(_rewarded);
}

Entry::AdUnits Entry::Banners() const {
    return UnitsOf(_banners);
}

AdsConfig AdsConfig::FromJson(const JsonReader& json) {
    AdsConfig config;
    config.Android = json.Get<Entry>("android");
    config.Ios = json.Get<Entry>("ios");
    config.Test = json.Get<Entry>("test");
    return config;
}

} // namespace Corvantis::Common
