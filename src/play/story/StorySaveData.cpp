/*
 * Stands between the live story data and the save file. On the way out, Save copies the story data
 * into the public fields and ToJson writes them; on the way in, Populate fills the fields and Load
 * builds the story data from them. Variables and paid prices that cannot be converted are logged
 * and skipped one by one, so a bad entry does not cost the rest.
 */
#include "play/story/StorySaveData.h"

#include "base/Log.h"
#include "engine/json/JsonReader.h"
#include "play/story/StoryData.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

namespace {

using SavedValue = StorySaveData::Value;

std::optional<SavedValue> ToSavedValue(const ValuePtr& value) {
    // JSON has no NaN or infinity, so such a number falls through the other tests and ends as no
    // value.
    if (const auto* number = As<Values::Number>(value); number && std::isfinite(number->Value)) return number->Value;
    if (const auto* flag = As<Values::Boolean>(value)) return flag->Value;
    if (const auto* text = As<Values::String>(value)) return text->Value;
    return std::nullopt;
}

std::optional<SavedValue> ReadSavedValue(const JsonReader& json) {
    if (json.IsNumber()) return json.As<double>();
    if (json.IsBoolean()) return json.As<bool>();
    if (json.IsText()) return json.As<std::string>();
    return std::nullopt;
}

/// The id of a node of a passage, as the save writes it.
std::optional<NodeId> ReadNodeId(std::string_view text) {
    auto id = NodeId::FromText(text);
    // Text may parse as an id and still lack a part that a node of a passage needs; node indexes
    // count from 1.
    if (!id || id->PassageName().empty() || id->NodeName().empty() || id->Index() < 1) return std::nullopt;
    return id;
}

// Null is taken as an empty list without a warning, while another kind that is not an array is
// logged. A price skipped here counts as unpaid unless the whole passage is marked as paid.
std::vector<NodeId> ReadPaidPrices(const JsonReader& json) {
    std::vector<NodeId> ids;
    if (!json.Value().is_array()) {
        if (!json.IsNull()) Base::Log::Warning("The saved paid prices cannot be read and are skipped.");
        return ids;
    }
    for (const auto& entry : json.Elements()) {
        if (auto id = entry.IsText() ? ReadNodeId(entry.As<std::string>()) : std::nullopt)
            ids.push_back(*std::move(id));
        else
            Base::Log::Warning("A saved paid price that is no node id is skipped.");
    }
    return ids;
}

// One overload for each type a saved value can hold, so a type added to the variant fails to
// compile until it is handled here.
struct ToStoryValue {
    ValuePtr operator()(double number) const { return std::make_shared<Values::Number>(number); }
    ValuePtr operator()(bool flag) const { return std::make_shared<Values::Boolean>(flag); }
    ValuePtr operator()(const std::string& text) const { return std::make_shared<Values::String>(text); }
};

} // namespace

StorySaveData::StorySaveData(StoryData& storyData) : PassageId(StoryEngine::StartPassageId), _storyData(storyData) {}

// Populate leaves a field alone when its key is absent and merges variables into those present, so
// values from an earlier load would linger without this reset.
void StorySaveData::Default() {
    PassageId = StoryEngine::StartPassageId;
    Variables.Clear();
    BackgroundId.clear();
    PaidPrices.clear();
    PricesPaid = false;
}

void StorySaveData::Save() {
    BackgroundId = _storyData.BackgroundId;
    PassageId = _storyData.CurrentSnapshot.PassageId;
    PaidPrices = _storyData.Paid.Commands();
    // An empty optional equals no passage, so this is false unless the whole-passage record names
    // the very passage being saved.
    PricesPaid = _storyData.Paid.WholePassage() == PassageId;
    Variables.Clear();
    for (const auto& [variable, value] : _storyData.CurrentSnapshot.Variables) {
        if (auto saved = ToSavedValue(value))
            Variables.Set(variable.Name, *std::move(saved));
        else
            Base::Log::Warning("Variable '{}' has no value that can be saved and is left out.",
                               Base::Log::Outside(variable.Name));
    }
}

void StorySaveData::Load() {
    VariableMap variables;
    for (const auto& [name, value] : Variables)
        variables.Set(Values::Variable(name), std::visit(ToStoryValue(), value));
    _storyData.BackgroundId = BackgroundId;
    _storyData.CurrentSnapshot = StorySnapshot(PassageId, std::move(variables));
    // The class needs its namespace here because the member of the same name hides it. The old
    // flag is turned back into the passage it was saved with.
    _storyData.Paid = Game::PaidPrices(PaidPrices, PricesPaid ? std::optional(PassageId) : std::nullopt);
}

Json StorySaveData::ToJson() const {
    auto variables = Json::object();
    for (const auto& [name, value] : Variables)
        variables[name] = std::visit([](const auto& held) { return Json(held); }, value);
    Json json{{"passage_id", {{"value", PassageId.Value}}},
              {"variables", std::move(variables)},
              {"background_id", BackgroundId}};
    if (!PaidPrices.empty()) {
        auto& paid = json["paid_prices"] = Json::array();
        for (const auto& id : PaidPrices) paid.push_back(id.ToString());
    }
    if (PricesPaid) json["prices_paid"] = true;
    return json;
}

// Holds the keys that ToJson omits, with the values they have when it omits them; the two must be
// changed together.
Json StorySaveData::LeftOut() const {
    return {{"paid_prices", Json::array()}, {"prices_paid", false}};
}

void StorySaveData::Populate(const JsonReader& json) {
    if (const auto passageId = json.Find("passage_id")) passageId->Populate("value", PassageId.Value);
    json.Populate("background_id", BackgroundId);
    json.Populate("prices_paid", PricesPaid);
    if (const auto paid = json.Find("paid_prices")) PaidPrices = ReadPaidPrices(*paid);

    const auto variables = json.Find("variables");
    // This return skips the remainder of the method, so any key read after it would be lost in a
    // save without variables.
    if (!variables || variables->IsNull()) return;
    for (const auto& [name, value] : variables->Members()) {
        // The name is checked here because Load builds a variable from it without a further test.
        if (auto saved = ReadSavedValue(value); saved && Values::Variable::Create(name))
            Variables.Set(name, *std::move(saved));
        else
            Base::Log::Warning("Saved variable '{}' cannot be read and is skipped.", Base::Log::Outside(name));
    }
}

} // namespace Game
