#include "engine/json/JsonReader.h"

#include "base/Log.h"
#include "engine/device/IFileSystem.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// Copying and writing a value recurse, so a text from the network must not choose the depth.
constexpr int MaxDepth = 64;

} // namespace

JsonReader::JsonReader(std::shared_ptr<const Json> value, std::string source, std::string place, bool repeatsAMember)
    : _value(std::move(value)), _source(std::move(source)), _place(std::move(place)), _repeatsAMember(repeatsAMember) {}

JsonReader JsonReader::Parse(std::string_view text, std::string source) {
    return Parse(text, std::move(source), {});
}

JsonReader JsonReader::Parse(std::string_view text, std::string source,
                             const std::function<bool(std::string_view)>& keepMember) {
    // The kept keys of each open object, counted: an object that ends with fewer members named one of them twice.
    std::vector<std::size_t> keys;
    bool repeatsAMember = false;
    const auto watch = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        if (depth > MaxDepth) throw JsonError(source + " is nested too deeply");
        if (event == Json::parse_event_t::object_start) keys.push_back(0);
        if (event == Json::parse_event_t::key) {
            if (keepMember && depth == 1 && !keepMember(parsed.get_ref<const std::string&>())) return false;
            ++keys.back();
        }
        if (event == Json::parse_event_t::object_end) {
            repeatsAMember = repeatsAMember || keys.back() != parsed.size();
            keys.pop_back();
        }
        return true;
    };
    // The parser's own messages quote the text, which may hold a secret.
    try {
        auto value = std::make_shared<const Json>(Json::parse(text, watch));
        return {std::move(value), std::move(source), "", repeatsAMember};
    } catch (const Json::parse_error& error) {
        const auto line = std::ranges::count(text.substr(0, error.byte - 1), '\n') + 1;
        throw JsonError(fmt::format("{} is not valid JSON (line {})", source, line));
    } catch (const Json::out_of_range&) {
        throw JsonError(source + " holds a number that is out of range");
    }
}

JsonReader JsonReader::ReadFile(const IFileSystem& files, const std::filesystem::path& file, std::uintmax_t maxBytes) {
    return Parse(files.ReadInside(file.parent_path(), file, maxBytes), file.string());
}

bool JsonReader::IsNull() const {
    return _value->is_null();
}

bool JsonReader::IsBoolean() const {
    return _value->is_boolean();
}

bool JsonReader::IsNumber() const {
    return _value->is_number();
}

bool JsonReader::IsText() const {
    return _value->is_string();
}

bool JsonReader::IsObject() const {
    return _value->is_object();
}

JsonReader JsonReader::Member(std::string_view name) const {
    if (auto member = Find(name)) return *std::move(member);
    Child(*_value, PlaceOf(name)).Fail("is missing");
}

std::optional<JsonReader> JsonReader::Find(std::string_view name) const {
    const auto member = AsObject().find(std::string(name));
    if (member == _value->end()) return std::nullopt;
    return Child(*member, PlaceOf(name));
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() const {
    std::vector<std::pair<std::string, JsonReader>> members;
    for (const auto& [name, value] : AsObject().items()) members.emplace_back(name, Child(value, PlaceOf(name)));
    return members;
}

std::vector<JsonReader> JsonReader::Elements() const {
    if (!_value->is_array()) Fail("must be a list");
    std::vector<JsonReader> elements;
    for (const auto& value : *_value) elements.push_back(Child(value, fmt::format("{}[{}]", _place, elements.size())));
    return elements;
}

void JsonReader::Fail(std::string_view problem) const {
    if (_place.empty()) throw JsonError(fmt::format("{} {}", _source, problem));
    // A member's name may come from outside.
    throw JsonError(fmt::format("{}: \"{}\" {}", _source, Base::Log::Outside(_place), problem));
}

JsonReader JsonReader::Child(const Json& value, std::string place) const {
    return {std::shared_ptr<const Json>(_value, &value), _source, std::move(place), _repeatsAMember};
}

std::string JsonReader::PlaceOf(std::string_view member) const {
    return _place.empty() ? std::string(member) : fmt::format("{}.{}", _place, member);
}

const Json& JsonReader::AsObject() const {
    if (!IsObject()) Fail("must be an object");
    return *_value;
}

bool JsonReader::AsBoolean() const {
    if (!IsBoolean()) Fail("must be true or false");
    return _value->get<bool>();
}

std::int64_t JsonReader::AsInteger() const {
    if (!_value->is_number_integer()) Fail("must be a whole number");
    if (_value->is_number_unsigned() && !std::in_range<std::int64_t>(_value->get<std::uint64_t>()))
        Fail("is out of range");
    return _value->get<std::int64_t>();
}

double JsonReader::AsNumber() const {
    if (!IsNumber()) Fail("must be a number");
    return _value->get<double>();
}

std::string JsonReader::AsText() const {
    if (!IsText()) Fail("must be a text");
    return _value->get<std::string>();
}

Base::DateTime JsonReader::AsDateTime() const {
    if (const auto time = Base::ParseIso8601(AsText())) return *time;
    Fail("must be an ISO 8601 date and time");
}

} // namespace Engine
