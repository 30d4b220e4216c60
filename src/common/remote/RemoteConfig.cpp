/*
 * Reads the remote settings from JSON and derives full keys and default values from them. The
 * defaults are held as JSON text and parsed anew on each call of Defaults.
 */
#include "common/remote/RemoteConfig.h"

#include "base/EnumText.h"
#include "base/Unicode.h"
#include "engine/json/JsonReader.h"

namespace Corvantis::Common {

using namespace Engine;

RemoteValues RemoteConfig::Defaults() const {
    return DefaultsJson ? ReadRemoteValues(JsonReader::Parse(*DefaultsJson, "Remote defaults")) : RemoteValues{};
}

std::string RemoteConfig::FullKey(std::string_view key) const {
    return fmt::format("{}_{}", Base::ToLower(Base::EnumText(Branch)), key);
}

RemoteConfig RemoteConfig::FromJson(const JsonReader& json) {
    RemoteConfig config;
    config.Branch = json.Get<BranchType>("branch");
    config.FetchingTimeout = json.Get<float>("fetching_timeout");
    if (const auto defaults = json.Find("defaults_json"); defaults && !defaults->IsNull()) {
        // Checked here so that a wrong kind fails while the settings load, not later in Defaults.
        if (!defaults->IsObject()) defaults->Fail("must be an object");
        config.DefaultsJson = JsonText(defaults->Value());
    }
    return config;
}

RemoteValues ReadRemoteValues(const JsonReader& json) {
    RemoteValues values;
    // Nulls are left out. The number 5 becomes the text "5", while a text is taken without its
    // quotes.
    for (const auto& [key, value] : json.Members())
        if (!value.IsNull()) values[key] = value.IsText() ? value.As<std::string>() : JsonText(value.Value());
    return values;
}

} // namespace Corvantis::Common
