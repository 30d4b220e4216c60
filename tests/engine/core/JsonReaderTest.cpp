/*
 * Feeds small JSON texts through JsonReader and compares what comes out: typed values, values
 * merged into existing variables, or the exact message of a JsonError. Side and Seat stand for a
 * program's own types, so a single read passes through a list, an object, an enumeration and a
 * narrow integer. Further tests cover the member filter, the stop token and how parse time grows
 * with the text. The last ones turn to Json::object_t, which keeps members in order of writing and
 * finds them through an index that must stay in step with them.
 */
#include "engine/json/JsonReader.h"

#include "support/ProcessorTime.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <stop_token>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;

// Right is 4 and not 1, so a number read as a position in the list of names gives a different
// result from one read as the enumerator's value. It also leaves 2 free as a number that names
// nothing.
enum class Side { Left, Right = 4 };

constexpr auto EnumNames(Side) {
    return std::array{std::pair{Side::Left, "Left"}, std::pair{Side::Right, "Right"}};
}

// Row is the narrowest signed integer, with 127 as its largest value, which makes 128 the smallest
// positive number that must be refused.
struct Seat {
    Side Where{};
    std::int8_t Row = 0;

    // A braced list is evaluated from left to right, so "side" is read before "row". A seat with a
    // bad side and no row is therefore reported for its side, as one of the fault cases expects.
    static Seat FromJson(const JsonReader& json) { return {json.Get<Side>("side"), json.Get<std::int8_t>("row")}; }
};

TEST(JsonReader, ReadsEnumerationsByNameOrByNumber) {
    // "right" matches without regard to case, and "0" shows that digits inside a string count as a
    // number, here that of Left.
    EXPECT_THAT(JsonReader::Parse(R"(["Left", "right", 4, "0"])").As<std::vector<Side>>(),
                ElementsAre(Side::Left, Side::Right, Side::Right, Side::Left));
}

TEST(JsonReader, PopulatesOnlyWhatTheTextNames) {
    std::map<Side, int> counts{{Side::Left, 1}, {Side::Right, 2}};
    std::string kept = "kept";
    std::string emptied = "emptied";

    // Three cases in one text: "counts" names one key of two, "kept" is absent, and "emptied" is
    // null. An absent member leaves its variable alone, while null resets it to the empty value.
    // "unknown" is asked for by nobody and causes no fault.
    const auto json = JsonReader::Parse(R"({"counts": {"Right": 7}, "emptied": null, "unknown": 1})");
    json.Populate("counts", counts);
    json.Populate("kept", kept);
    json.Populate("emptied", emptied);

    // The map is merged and not replaced: Left keeps its 1 and Right goes from 2 to 7.
    EXPECT_THAT(counts, ElementsAre(Pair(Side::Left, 1), Pair(Side::Right, 7)));
    EXPECT_EQ(kept, "kept");
    EXPECT_EQ(emptied, "");
}

TEST(JsonReader, NamesTheSourceAndTheMemberOfAFault) {
    // Messages are compared whole, so they must also leave out the text itself: the first case
    // breaks off inside "secret" on the second line, and the message gives just the line. 1e999 is
    // well-formed but beyond a double, and 100,000 open brackets must end in an error and not in
    // an exhausted stack. The later cases build up the path, from the member to the list index to
    // the member within it.
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"secret", "hall.json is not valid JSON (line 2)"},
        {"1e999", "hall.json holds a number that is out of range"},
        {std::string(100'000, '['), "hall.json is nested too deeply"},
        {"[]", "hall.json must be an object"},
        {"{}", R"(hall.json: "seats" is missing)"},
        {R"({"seats": 3})", R"(hall.json: "seats" must be a list)"},
        {R"({"seats": [{"side": 2}]})", R"(hall.json: "seats[0].side" names an unknown value: 2)"},
        {R"({"seats": [{"side": 0, "row": 1.5}]})", R"(hall.json: "seats[0].row" must be a whole number)"},
        {R"({"seats": [{"side": 0, "row": 128}]})", R"(hall.json: "seats[0].row" is out of range)"},
    };
    for (const auto& [text, message] : cases) {
        // Parsing and reading share one lambda because some of the faults lie in the text and
        // others in the shape or range of the values.
        EXPECT_THAT([&] { JsonReader::Parse(text, "hall.json").Get<std::vector<Seat>>("seats"); },
                    ThrowsMessage<JsonError>(StrEq(message)));
    }
}

TEST(JsonReader, NotesANameThatAKeptObjectRepeatsAndKeepsItsLaterValue) {
    const auto keepWallet = [](std::string_view name) { return name.starts_with("production_"); };
    // Repeats is true just for a name that occurs twice in one object that is kept. A repeated
    // "junk", or an "x" repeated inside it, goes unnoticed while the filter drops "junk". Two list
    // items that each have an "x" are no repeat either, since they are separate objects.
    const struct {
        const char* Text;
        std::function<bool(std::string_view)> Keep;
        bool Repeats;
    } cases[] = {
        {R"({"junk":{"x":1,"y":2},"production_wallet":"b"})", keepWallet, false},
        {R"({"production_wallet":"a","production_wallet":"b","junk":{"x":1}})", keepWallet, true},
        {R"({"junk":1,"junk":{"x":1},"production_wallet":"b"})", keepWallet, false},
        {R"({"junk":{"x":1,"x":2},"production_wallet":"b"})", keepWallet, false},
        {R"({"production_wallet":"b","junk":[{"x":1},{"x":2}]})", {}, false},
        {R"({"production_wallet":"b","junk":[{"x":1,"x":2}]})", {}, true},
    };
    for (const auto& [text, keep, repeats] : cases) {
        const auto json = JsonReader::Parse(text, "remote", keep);
        EXPECT_EQ(json.RepeatsAMember(), repeats) << text;
        EXPECT_EQ(json.Get<std::string>("production_wallet"), "b") << text;
        // An empty std::function converts to false and filters nothing, so "junk" is expected
        // exactly where no filter was given.
        EXPECT_EQ(json.Find("junk").has_value(), !keep) << text;
    }
}

TEST(JsonReader, EndsAParseThatIsAskedToStop) {
    std::stop_source stop;
    // The stop is requested before the parse begins, so the outcome does not depend on timing.
    stop.request_stop();
    EXPECT_THAT([&] { JsonReader::Parse("[1, 2]", "remote", {}, stop.get_token()); },
                ThrowsMessage<JsonError>(StrEq("remote was left unread")));
}

// A saved list of timers, and an answer whose members are all left out: objects inside a list and inside an object.
TEST(JsonReaderTiming, ReadsFourTimesTheObjectsInAtMostSixTimesTheTime) {
    if (!Testing::IsOptimised) GTEST_SKIP() << "Times mean little without optimisation.";
    const auto keepNone = [](std::string_view) { return false; };
    // Each is a format string, where doubled braces stand for literal ones: for object 7 the
    // second shape yields "k7":{}. Its filter rejects every name, so the time measured there is
    // that of skipping members.
    const struct {
        const char* Shape;
        const char* Open;
        const char* Each;
        std::function<bool(std::string_view)> Keep;
    } shapes[] = {
        {"a list of objects", "[", R"({{"id":"#T#command#{}","end_date_time":"2029-01-01T00:00:00Z"}})", {}},
        {"an object of objects", "{", R"("k{}":{{}})", keepNone},
    };
    for (const auto& [shape, open, each, keep] : shapes) {
        const auto secondsToRead = [&](int objects) {
            std::string text = open;
            for (int object = 0; object < objects; ++object)
                text += (object > 0 ? "," : "") + fmt::format(fmt::runtime(each), object);
            text += *open == '[' ? "]" : "}";
            // The text is built before the measurement starts, so joining strings does not count
            // towards the time of parsing.
            return Testing::MeanProcessorSeconds(
                [&] { return Testing::ProcessorTimeOf([&] { JsonReader::Parse(text, "text", keep); }); });
        };
        const double fewer = secondsToRead(10'000);
        // Four times the objects should take about four times as long, whereas quadratic work
        // would take about sixteen times. The limit of six leaves room for noise and still tells
        // the two apart.
        EXPECT_LT(secondsToRead(40'000), 6 * fewer) << shape;
    }
}

/// A member name that counts how often it is compared, by either of the two ways in which a map may compare it.
struct CountedName {
    // Shared by all names, because the map holds and compares copies. It must be set to zero
    // before each measurement.
    static inline std::size_t Comparisons = 0;

    std::string Text;

    // Each conversion counts, so a comparison that turns both names into views adds two, while one
    // through operator== adds one.
    operator std::string_view() const { // NOLINT(google-explicit-constructor): the map reads names so.
        ++Comparisons;
        return Text;
    }
    [[maybe_unused]] friend bool operator==(const CountedName& name, const CountedName& other) {
        ++Comparisons;
        return name.Text == other.Text;
    }
};

/// The game's object type, holding counted names.
template <class>
struct WithCountedNames;
// Takes the object type apart into its template and four arguments, then rebuilds it with counted
// names and int values. The primary template has no definition, so an object type of another form
// fails to compile instead of going untested.
template <template <class, class, class, class> class Object, class Name, class Value, class Less, class Allocator>
struct WithCountedNames<Object<Name, Value, Less, Allocator>> {
    using Type = Object<CountedName, int, std::less<>, std::allocator<std::pair<const CountedName, int>>>;
};

TEST(JsonObject, AddsAndFindsEachMemberInABoundNumberOfComparisonsHoweverManyThereAre) {
    for (const int count : {1'000, 100'000}) {
        typename WithCountedNames<Json::object_t>::Type object;
        CountedName::Comparisons = 0;
        for (int member = 0; member < count; ++member) object[CountedName{std::to_string(member)}] = member;
        for (int member = 0; member < count; ++member)
            EXPECT_EQ(object.at(CountedName{std::to_string(member)}), member);
        // Each member is added once and found once, and both together may cost fewer than eight
        // comparisons. Scanning a list would need about 500,000 just to add 1,000 members, against
        // a limit of 8,000. A balanced tree would pass the limit at 100,000 members, where one
        // search takes about 17.
        EXPECT_LT(CountedName::Comparisons, 8 * count) << count << " members";
    }
}

/// Whether the object's members can be changed by a way that its index of names would not see.
template <class Object>
concept ChangesMembersPastItsIndex =
    requires(Object object, typename Object::value_type member) { object.emplace_back(member); } ||
    requires(Object object, typename Object::value_type member) { object.push_back(member); } ||
    requires(Object object, typename Object::value_type member) { object.assign(1, member); } ||
    requires(Object object) { object.resize(0); };

TEST(JsonObject, OffersNoWayToChangeItsMembersButThoseThatKeepItsIndex) {
    // A plain vector has these ways, which proves that the concept can be true. Without this line,
    // a mistake in the concept could make the next expectation pass for no reason.
    EXPECT_TRUE(ChangesMembersPastItsIndex<std::vector<Json::object_t::value_type>>);
    EXPECT_FALSE(ChangesMembersPastItsIndex<Json::object_t>);
}

TEST(JsonObject, KeepsTheOrderInWhichMembersWereFirstWrittenAndFindsThemAfterAnErasure) {
    auto text = std::string("{");
    // Writes m40 down to m1, so the order of writing differs from the alphabetical one. The comma
    // after m1 makes room for the repeated m7.
    for (int member = 40; member > 0; --member) text += fmt::format(R"("m{}":{},)", member, member);
    text += R"("m7":"again"})";
    auto json = Json::parse(text);
    EXPECT_EQ(json.begin().key(), "m40");
    EXPECT_EQ(json["m7"], "again");
    // m7 was written 33 places after m40 and stays there: the repeat replaces its value but not
    // its place.
    EXPECT_EQ(std::next(json.begin(), 33).key(), "m7");

    // Erasing the first member and one in the middle shifts those behind them. m1, the last, moves
    // by two places, so finding it shows that the index followed.
    json.erase("m40");
    json.erase("m20");
    EXPECT_EQ(json.size(), 38);
    EXPECT_EQ(json.begin().key(), "m39");
    EXPECT_EQ(json.at("m1"), 1);
    EXPECT_FALSE(json.contains("m20"));
    EXPECT_EQ(JsonReader::Parse(JsonText(json)).Value(), json);
}

} // namespace
} // namespace Engine
