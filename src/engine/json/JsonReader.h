#pragma once

#include "base/DateTime.h"
#include "base/EnumText.h"
#include "base/Log.h"
#include "engine/json/Json.h"

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class IFileSystem;

/// Says where the fault is: `config/ads.json: "test.rewarded[0].key" must be a text`.
class JsonError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a parsed JSON text. It keeps the whole text alive and knows its own place in it, so whatever is
/// missing or of the wrong kind throws a JsonError that names the source and the member.
///
/// A value reads as a flag, a number, a text, a Base::DateTime, a Base::NamedEnum (by name or by number), a type with
/// a `static T FromJson(const JsonReader&)`, a vector of these, or a map of them by text or by Base::NamedEnum.
class JsonReader {
public:
    /// `source` is what errors call the text.
    /// Far above any file that the game writes or ships.
    static constexpr std::uintmax_t MaxFileBytes = 64 * 1024 * 1024;

    static JsonReader Parse(std::string_view text, std::string source = "JSON text");
    /// Keeps only the members of an outermost object that `keepMember` names; the others cost no memory. A stop that
    /// is asked for ends the parse with a JsonError. Any thread.
    static JsonReader Parse(std::string_view text, std::string source,
                            const std::function<bool(std::string_view)>& keepMember, std::stop_token stop = {});
    /// Reads a regular file of at most `maxBytes` that no link leads out of its folder, since the folder may come
    /// from outside.
    static JsonReader ReadFile(const IFileSystem& files, const std::filesystem::path& file,
                               std::uintmax_t maxBytes = MaxFileBytes);

    bool IsNull() const;
    bool IsBoolean() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsObject() const;
    const Json& Value() const { return *_value; }
    /// Whether an object of the parsed text named a member twice, of which only the later one is kept.
    bool RepeatsAMember() const { return _repeatsAMember; }

    /// Each of these three needs an object.
    JsonReader Member(std::string_view name) const;
    std::optional<JsonReader> Find(std::string_view name) const;
    std::vector<std::pair<std::string, JsonReader>> Members() const;

    std::vector<JsonReader> Elements() const;

    template <class T>
    T As() const;

    /// A member that must be there.
    template <class T>
    T Get(std::string_view name) const {
        return Member(name).As<T>();
    }

    /// Sets `target` from the member, if there is one. A map keeps the entries that the member does not name, and a
    /// null empties a text, a vector or a map.
    template <class T>
    void Populate(std::string_view name, T& target) const;

    /// For a caller's own checks: `Fail("must be positive")`.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    JsonReader(std::shared_ptr<const Json> value, std::string source, std::string place, bool repeatsAMember);

    JsonReader Child(const Json& value, std::string place) const;
    std::string PlaceOf(std::string_view member) const;
    const Json& AsObject() const;
    bool AsBoolean() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    std::string AsText() const;
    Base::DateTime AsDateTime() const;

    template <Base::NamedEnum E>
    E EnumNamed(const std::string& name) const {
        if (const auto value = Base::ParseEnum<E>(name)) return *value;
        Fail("names an unknown value: " + Base::Log::OutsideText(name));
    }

    template <class Map>
    void AddEntriesTo(Map& map) const {
        for (const auto& [name, value] : Members()) {
            auto entry = value.template As<typename Map::mapped_type>();
            if constexpr (std::is_enum_v<typename Map::key_type>)
                map.insert_or_assign(EnumNamed<typename Map::key_type>(name), std::move(entry));
            else
                map.insert_or_assign(name, std::move(entry));
        }
    }

    std::shared_ptr<const Json> _value;
    std::string _source;
    std::string _place;
    bool _repeatsAMember;
};

template <class T>
T JsonReader::As() const {
    if constexpr (std::same_as<T, bool>) {
        return AsBoolean();
    } else if constexpr (std::integral<T>) {
        const auto number = AsInteger();
        if (!std::in_range<T>(number)) Fail("is out of range");
        return static_cast<T>(number);
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(AsNumber());
    } else if constexpr (std::same_as<T, std::string>) {
        return AsText();
    } else if constexpr (std::same_as<T, Base::DateTime>) {
        return AsDateTime();
    } else if constexpr (std::is_enum_v<T>) {
        return EnumNamed<T>(IsNumber() ? std::to_string(AsInteger()) : AsText());
    } else if constexpr (requires { T::FromJson(*this); }) {
        return T::FromJson(*this);
    } else if constexpr (requires { typename T::mapped_type; }) {
        T map;
        AddEntriesTo(map);
        return map;
    } else {
        T list;
        for (const auto& element : Elements()) list.push_back(element.template As<typename T::value_type>());
        return list;
    }
}

template <class T>
void JsonReader::Populate(std::string_view name, T& target) const {
    const auto member = Find(name);
    if (!member) return;
    if constexpr (requires { target.clear(); }) {
        if (member->IsNull()) return target.clear();
    }
    if constexpr (requires { typename T::mapped_type; })
        member->AddEntriesTo(target);
    else
        target = member->template As<T>();
}

} // namespace Engine
