/*
 * Turns JSON text into a shared tree and reads checked values out of it. Parse lets the library's
 * parser send its events to a TreeBuilder, then wraps the finished tree in a reader for the root.
 * Member, Find, Members and Elements make readers for the values inside, which share the tree and
 * extend the place. The As functions check a value's kind before they convert it, and report a
 * mismatch through Fail.
 */
#include "engine/json/JsonReader.h"

#include "base/Log.h"
#include "engine/device/IFileSystem.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// Copying and writing a value recurse, so a text from the network must not choose the depth.
constexpr std::size_t MaxDepth = 64;

/// Builds the tree from the parser's events, each in a bounded number of steps whatever the shape of the text. It
/// leaves out the members of the outermost object that the caller does not keep, without building them, and notes
/// a member that a kept object names twice.
class TreeBuilder {
public:
    using Keep = std::function<bool(std::string_view)>;

    // Source and filter are held by reference, so both must outlive the builder.
    TreeBuilder(const std::string& source, const Keep& keepMember, std::stop_token stop)
        : _source(source), _keepMember(keepMember), _stop(std::move(stop)) {}

    Json TakeTree() { return std::move(_tree); }
    bool RepeatsAMember() const { return _repeatsAMember; }

    // The parser's own names for its events.
    // NOLINTBEGIN(readability-identifier-naming)
    bool null() { return Add(nullptr); }
    // True tells the parser to go on; the builder ends a parse only by throwing.
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t /*size*/) { return Open(Json::value_t::object); }
    bool start_array(std::size_t /*size*/) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& name) {
        if (_dropping) return true;
        // With one container open, a name belongs to the outermost object, so deeper names are not
        // put to the filter. An empty filter keeps everything.
        if (_keepMember && _open.size() == 1 && !_keepMember(name)) {
            _dropping = true;
            return true;
        }
        // A name comes only directly inside an object, so the last open value is one and the
        // pointer is not null.
        auto& object = *_open.back()->get_ptr<Json::object_t*>();
        // For a repeated name this returns the existing member, whose value Place then overwrites:
        // {"a":1,"a":2} ends with a as 2.
        const auto [member, added] = object.emplace(std::move(name), Json());
        _repeatsAMember = _repeatsAMember || !added;
        // Valid only until the next name is added, which may move the members; the value arrives
        // before that.
        _member = &member->second;
        return true;
    }

    template <class Exception>
    [[noreturn]] bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
        // Keeps the concrete type, so that Parse can tell bad syntax from a number out of range.
        throw error;
    }
    // NOLINTEND(readability-identifier-naming)

private:
    bool Add(Json value) {
        CheckDepth();
        if (_dropping) {
            // A plain value ends the drop only if it is the dropped member itself. For "c":5 no
            // container is open and the drop ends; for the 5 in "c":[5] one is, and it goes on.
            _dropping = _droppedOpen > 0;
            return true;
        }
        Place(std::move(value));
        return true;
    }

    bool Open(Json::value_t type) {
        CheckDepth();
        if (_dropping) {
            ++_droppedOpen;
            return true;
        }
        // The address that Place returns lets later events fill the container where it lies in its
        // parent.
        _open.push_back(&Place(Json(type)));
        return true;
    }

    bool Close() {
        if (_dropping) {
            // The count is at least 1 here, because a dropped name is followed by its value before
            // the enclosing object can close. Reaching 0 ends the drop.
            _dropping = --_droppedOpen > 0;
            return true;
        }
        _open.pop_back();
        return true;
    }

    void CheckDepth() const {
        // Dropped containers count too. The check runs before a new container is added, so a 65th
        // level can open, but any value inside it throws.
        if (_open.size() + _droppedOpen > MaxDepth) throw JsonError(_source + " is nested too deeply");
        if (_stop.stop_requested()) throw JsonError(_source + " was left unread");
    }

    // Puts the value at the root when nothing is open, at the end of an open list, or else in the
    // member that key prepared.
    Json& Place(Json value) {
        if (_open.empty()) return _tree = std::move(value);
        if (auto* list = _open.back()->get_ptr<Json::array_t*>()) return list->emplace_back(std::move(value));
        return *_member = std::move(value);
    }

    const std::string& _source;
    const Keep& _keepMember;
    std::stop_token _stop;
    Json _tree;
    /// The lists and objects that are open, the outermost first. Only the last grows, so the others stay in place.
    std::vector<Json*> _open;
    /// Where the value of the last kept member goes.
    Json* _member = nullptr;
    bool _repeatsAMember = false;
    /// Within a member that is left out, and how many of its lists and objects are open.
    bool _dropping = false;
    std::size_t _droppedOpen = 0;
};

} // namespace

JsonReader::JsonReader(std::shared_ptr<const Json> value, std::string source, std::string place, bool repeatsAMember)
    : _value(std::move(value)), _source(std::move(source)), _place(std::move(place)), _repeatsAMember(repeatsAMember) {}

JsonReader JsonReader::Parse(std::string_view text, std::string source) {
    return Parse(text, std::move(source), {});
}

JsonReader JsonReader::Parse(std::string_view text, std::string source,
                             const std::function<bool(std::string_view)>& keepMember, std::stop_token stop) {
    TreeBuilder builder(source, keepMember, std::move(stop));
    // The parser's own messages quote the text, which may hold a secret.
    try {
        Json::sax_parse(text, &builder);
    } catch (const Json::parse_error& error) {
        // The byte counts from 1, so the text before it is one shorter. In "{\n  x" the fault is
        // byte 5, the four bytes before it hold one line break, and the line is 2.
        const auto line = std::ranges::count(text.substr(0, error.byte - 1), '\n') + 1;
        throw JsonError(fmt::format("{} is not valid JSON (line {})", source, line));
    } catch (const Json::out_of_range&) {
        throw JsonError(source + " holds a number that is out of range");
    }
    const bool repeatsAMember = builder.RepeatsAMember();
    // The source is given away only here, since the builder and the error messages above use it.
    return {std::make_shared<const Json>(builder.TakeTree()), std::move(source), "", repeatsAMember};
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
    // Failing on a reader for the absent member puts its own place in the message, not its
    // parent's. The value passed along is not read.
    Child(*_value, PlaceOf(name)).Fail("is missing");
}

// None means that the object lacks the member. A member that is null is found, and a value that is
// not an object throws.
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
    // The size before the push is the element's index, so the first element of "rewarded" is
    // placed at "rewarded[0]".
    for (const auto& value : *_value) elements.push_back(Child(value, fmt::format("{}[{}]", _place, elements.size())));
    return elements;
}

void JsonReader::Fail(std::string_view problem) const {
    if (_place.empty()) throw JsonError(fmt::format("{} {}", _source, problem));
    // A member's name may come from outside.
    throw JsonError(fmt::format("{}: \"{}\" {}", _source, Base::Log::Outside(_place), problem));
}

JsonReader JsonReader::Child(const Json& value, std::string place) const {
    // This pointer refers to the inner value but shares ownership of the whole tree, so a child
    // outlives the reader it came from and no JSON is copied.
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
    // The parser reads 1.0 as a floating number, so it fails here although its value is whole.
    if (!_value->is_number_integer()) Fail("must be a whole number");
    // Numbers without a minus sign are stored unsigned, and one from 9223372036854775808 up would
    // not fit the signed result.
    if (_value->is_number_unsigned() && !std::in_range<std::int64_t>(_value->get<std::uint64_t>()))
        Fail("is out of range");
    return _value->get<std::int64_t>();
}

double JsonReader::AsNumber() const {
    if (!IsNumber()) Fail("must be a number");
    // Whole numbers are accepted and converted too; beyond 2^53 they may be rounded.
    return _value->get<double>();
}

std::string JsonReader::AsText() const {
    if (!IsText()) Fail("must be a text");
    return _value->get<std::string>();
}

Base::DateTime JsonReader::AsDateTime() const {
    // A value that is not a text already throws in AsText, so the message below is for texts that
    // do not parse.
    if (const auto time = Base::ParseIso8601(AsText())) return *time;
    Fail("must be an ISO 8601 date and time");
}

} // namespace Engine
