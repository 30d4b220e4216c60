#pragma once

#include "engine/json/JsonReader.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

namespace Corvantis::Common {

class IRemoteService {
public:
    virtual ~IRemoteService() = default;

    /// The value under a key, narrowed to T, or `defaultValue` when there is none. A T that is neither a flag, a number
    /// nor a text is read from the value as JSON. Throws when the value does not convert.
    template <class T>
    T Get(const std::string& key, T defaultValue) const {
        if constexpr (std::same_as<T, bool>) {
            return Boolean(key).value_or(defaultValue);
        } else if constexpr (std::integral<T>) {
            return static_cast<T>(Integer(key).value_or(defaultValue));
        } else if constexpr (std::floating_point<T>) {
            return static_cast<T>(Number(key).value_or(defaultValue));
        } else if constexpr (std::same_as<T, std::string>) {
            return Text(key).value_or(defaultValue);
        } else {
            const auto text = Text(key).value_or("");
            if (text.empty()) return defaultValue;
            const auto json = Engine::JsonReader::Parse(text, "Remote value '" + key + "'");
            return json.IsNull() ? defaultValue : json.As<T>();
        }
    }

    /// Drops the value under a key that its configuration could not read, so that no later start reads it again.
    virtual void Refuse(const std::string& key) = 0;

private:
    virtual std::optional<std::string> Text(const std::string& key) const = 0;
    virtual std::optional<std::int64_t> Integer(const std::string& key) const = 0;
    virtual std::optional<double> Number(const std::string& key) const = 0;
    virtual std::optional<bool> Boolean(const std::string& key) const = 0;
};

} // namespace Corvantis::Common
