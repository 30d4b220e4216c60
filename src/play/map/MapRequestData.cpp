#include "play/map/MapRequestData.h"

#include "base/Log.h"
#include "base/RecordText.h"
#include "base/Unicode.h"

#include <algorithm>
#include <stdexcept>

namespace Game {
namespace {

using Transition = MapObjectData::Transition;

constexpr auto NotFound = std::string_view::npos;
constexpr std::string_view Marks = "@>";
constexpr std::string_view Arrow = ">>";

template <class T>
Base::OrderedMap<std::string, T> ById(std::vector<T> items) {
    Base::OrderedMap<std::string, T> map;
    for (auto& item : items) {
        const auto id = item.Id;
        if (map.Find(id)) throw std::invalid_argument("The map description has the id '" + id + "' twice.");
        map.Set(id, std::move(item));
    }
    return map;
}

std::string_view Take(std::string_view& text, std::size_t length) {
    const auto taken = text.substr(0, length);
    text.remove_prefix(taken.size());
    return taken;
}

/// Up to the first white space.
std::string_view TakeWord(std::string_view& text) {
    std::size_t length = 0;
    for (std::size_t next = 0; next < text.size() && !Base::IsWhiteSpace(Base::DecodeNext(text, next));) length = next;
    return Take(text, length);
}

/// One character of the word or more, up to a mark or, if that may end it, the word's end. None when nothing ends it.
std::optional<std::string> TakeName(std::string_view& word, bool mayEndWord) {
    const auto length = word.find_first_of(Marks, 1);
    if (word.empty() || (length == NotFound && !mayEndWord)) return std::nullopt;
    return std::string(Take(word, length));
}

std::vector<std::string> TakeEntries(std::string_view& word, char mark, bool mayEndWord) {
    std::vector<std::string> entries;
    while (word.starts_with(mark)) {
        auto rest = word.substr(1);
        auto entry = TakeName(rest, mayEndWord);
        if (!entry) break;
        entries.push_back(std::move(*entry));
        word = rest;
    }
    return entries;
}

Transition ReadTransition(std::string_view rest) {
    if (Take(rest, Arrow.size()) != Arrow) return Transition::None();
    if (rest.empty()) return Transition::Gameplay(std::nullopt);
    if (rest.starts_with('~') && rest.size() > 1) return Transition::Map(std::string(rest.substr(1)));
    return Transition::Gameplay(std::string(rest));
}

/// The author hears of every line that makes no place, and of the end of a line that the place leaves out.
void WarnOfDropped(std::string_view line, std::string_view dropped) {
    if (dropped.size() == line.size()) {
        return Base::Log::Warning("The map passes over the line '{}': it names no place.", Base::Log::Outside(line));
    }
    Base::Log::Warning("The map passes over '{}' at the end of the line '{}'.", Base::Log::Outside(dropped),
                       Base::Log::Outside(line));
}

std::optional<MapObjectData> ReadObject(std::string_view whole) {
    auto line = Base::TrimStart(whole);
    auto word = TakeWord(line);
    const bool endsLine = line.empty();

    auto id = TakeName(word, endsLine);
    if (!id) {
        if (!Base::IsBlank(whole)) WarnOfDropped(whole, whole);
        return std::nullopt;
    }
    MapObjectData object{.Id = std::move(*id),
                         .AppearAnimations = TakeEntries(word, '@', endsLine),
                         .TransitionAnimations = TakeEntries(word, '>', false),
                         .TransitionOption = endsLine ? ReadTransition(word) : Transition::None()};
    // What is left of the line follows on from what is left of its first word.
    const auto rest = endsLine && word.starts_with(Arrow) ? "" : whole.substr(whole.size() - word.size() - line.size());
    if (const auto dropped = Base::TrimEnd(rest); !dropped.empty()) WarnOfDropped(whole, dropped);
    return object;
}

std::vector<MapObjectData> ReadObjects(std::string_view body) {
    std::vector<MapObjectData> objects;
    for (; !body.empty(); Take(body, 1)) {
        if (auto object = ReadObject(Take(body, body.find('\n')))) objects.push_back(std::move(*object));
    }
    return objects;
}

std::vector<MapRData> ReadBlocks(std::string_view text) {
    std::vector<MapRData> blocks;
    for (auto tilde = text.find('~'); tilde != NotFound; tilde = text.find('~')) {
        Take(text, tilde + 1);
        const auto id = TakeWord(text);
        const auto gap = text.substr(0, text.size() - Base::TrimStart(text).size());
        if (id.empty() || gap.find('\n') == NotFound) continue;
        blocks.emplace_back(std::string(id), ReadObjects(Base::TrimEnd(Take(text, text.find("\n~")))));
    }
    return blocks;
}

} // namespace

std::string Transition::NoneTransition::ToString() const {
    return Base::RecordText("NoneTransition").ToString();
}

std::string Transition::MapTransition::ToString() const {
    return Base::RecordText("MapTransition").Add("MapId", MapId).ToString();
}

std::string Transition::GameplayTransition::ToString() const {
    return Base::RecordText("GameplayTransition").Add("Cutscene", Cutscene).ToString();
}

std::string Transition::ToString() const {
    return std::visit([](const auto& kind) { return kind.ToString(); }, Kind);
}

MapRData::MapRData(std::string id, std::vector<MapObjectData> objects)
    : Id(std::move(id)), Objects(ById(std::move(objects))) {}

MapRequestData::MapRequestData(std::string startMap, std::optional<std::string> startCutscene,
                               std::vector<MapRData> mapDatas)
    : StartCutscene(std::move(startCutscene)), StartMap(std::move(startMap)), Maps(ById(std::move(mapDatas))) {
    if (StartCutscene && Base::IsBlank(*StartCutscene)) StartCutscene.reset();
}

MapRequestData MapRequestData::Parse(std::string_view request) {
    auto start = Base::TrimStart(request);
    auto word = TakeWord(start);
    const auto cutscene = Take(word, word.find('>'));
    if (Take(word, Arrow.size()) != Arrow || word.empty()) return {"", std::nullopt, ReadBlocks(request)};
    return {std::string(word), std::string(cutscene), ReadBlocks(request)};
}

std::string CutsceneNameIn(std::string_view entry) {
    return std::string(entry.substr(0, entry.find(':')));
}

} // namespace Game
