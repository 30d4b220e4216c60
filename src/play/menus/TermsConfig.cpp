#include "play/menus/TermsConfig.h"

#include "engine/json/JsonReader.h"

namespace Game {

TermsConfig TermsConfig::FromJson(const Engine::JsonReader& json) {
    return {json.Get<std::string>("terms_url"), json.Get<std::string>("privacy_url")};
}

} // namespace Game
