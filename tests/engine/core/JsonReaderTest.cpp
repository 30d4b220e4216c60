#include "engine/json/JsonReader.h"

#include <gmock/gmock.h>

#include <map>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;

enum class Side { Left, Right = 4 };

constexpr auto EnumNames(Side) {
    return std::array{std::pair{Side::Left, "Left"}, std::pair{Side::Right, "Right"}};
}

struct Seat {
    Side Where{};
    std::int8_t Row = 0;

    static Seat FromJson(const JsonReader& json) { return {json.Get<Side>("side"), json.Get<std::int8_t>("row")}; }
};

TEST(JsonReader, ReadsEnumerationsByNameOrByNumber) {
    EXPECT_THAT(JsonReader::Parse(R"(["Left", "right", 4, "0"])").As<std::vector<Side>>(),
                ElementsAre(Side::Left, Side::Right, Side::Right, Side::Left));
}

TEST(JsonReader, PopulatesOnlyWhatTheTextNames) {
    std::map<Side, int> counts{{Side::Left, 1}, {Side::Right, 2}};
    std::string kept = "kept";
    std::string emptied = "emptied";

    const auto json = JsonReader::Parse(R"({"counts": {"Right": 7}, "emptied": null, "unknown": 1})");
    json.Populate("counts", counts);
    json.Populate("kept", kept);
    json.Populate("emptied", emptied);

    EXPECT_THAT(counts, ElementsAre(Pair(Side::Left, 1), Pair(Side::Right, 7)));
    EXPECT_EQ(kept, "kept");
    EXPECT_EQ(emptied, "");
}

TEST(JsonReader, NamesTheSourceAndTheMemberOfAFault) {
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
        EXPECT_THAT([&] { JsonReader::Parse(text, "hall.json").Get<std::vector<Seat>>("seats"); },
                    ThrowsMessage<JsonError>(StrEq(message)));
    }
}

} // namespace
} // namespace Engine
