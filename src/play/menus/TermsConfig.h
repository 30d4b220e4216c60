#pragma once

#include <string>

namespace Engine {
class JsonReader;
}

namespace Game {

/// The addresses of the pages that the player is asked to agree to.
struct TermsConfig {
    std::string TermsUrl;
    std::string PrivacyUrl;

    static TermsConfig FromJson(const Engine::JsonReader& json);
};

} // namespace Game
