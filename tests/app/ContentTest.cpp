/*
 * Tests the shipped story, its texts and the examples of the writing guide, both by reading them
 * and by playing them. ExpectSound parses nothing itself but runs the validators and looks up each
 * name in a parsed story; it serves the shipped story and the guide's examples alike. The guide's
 * tests cut code blocks out of the document, put them into a ContentCopy and start a game on that
 * copy, so the copy has to be complete before the harness is made. The last two suites go through
 * the shipped game, one along a fixed script on many displays and one at random.
 */
#include "engine/json/JsonReader.h"
#include "minigames/cards/InfoStoryValidator.h"
#include "minigames/order/OrderStoryValidator.h"
#include "minigames/speech/SpeechNodeHepler.h"
#include "minigames/speech/SpeechStoryValidator.h"
#include "minigames/tweet/TweetStoryValidator.h"
#include "play/map/Map.h"
#include "play/map/MapObject.h"
#include "play/map/MapScreen.h"
#include "play/story/StoryQueries.h"
#include "shell/navigation/INavigationService.h"
#include "story/Commands.h"
#include "story/StoryParser.h"
#include "support/ContentCopy.h"
#include "support/LayoutCheck.h"
#include "support/Monkey.h"
#include "support/Playthrough.h"
#include "support/StoryGame.h"
#include "support/TestLog.h"
#include "templates/stage/EffectTemplates.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <sstream>

namespace Game {
namespace {

using namespace Corvantis::Story;
using namespace Engine;
using SpeechNodeHepler::AllDescendants;
using testing::Contains;
using testing::IsEmpty;

const DiskFileSystem Files;
const std::filesystem::path Content = Testing::ContentFolder();
// Relies on Content being initialised first, which holds because it is defined above in the same
// file. The call throws if the folder does not exist.
const std::filesystem::path Project = std::filesystem::canonical(Content).parent_path();

StoryPtr ShippedStory() {
    return StoryParser::Create(Testing::ReadFile(Content / "stories/forty-one-votes.txt"), AllCommandParsers());
}

// An expression without a string value of its own, such as a variable, gives an empty string.
std::string Literal(const ExpressionPtr& expression) {
    return ValueOf(As<Values::String>(expression)).value_or("");
}

/// It parses, keeps every mini-game's convention, and names only what exists.
void ExpectSound(const Nodes::Story& story) {
    // Leaves this function at once, as the checks below need a story that was parsed; the calling
    // test itself goes on.
    ASSERT_TRUE(story.IsValid) << story.Errors;
    const auto cards = InfoStoryValidator().Validate(story);
    for (const auto& findings : {cards.Errors, cards.Warnings, OrderStoryValidator::Validate(story),
                                 SpeechStoryValidator::Validate(story), TweetStoryValidator::Validate(story)}) {
        EXPECT_THAT(findings, IsEmpty());
    }

    const ContentCatalogue catalogue(Files, Content);
    DiskFileSystem files;
    const Locales locales(files, Content, {});
    // The kit is a temporary that ends with this statement, and the prefabs refer to it. Only
    // their names may be read below; none of them may be run.
    const auto animations = MakeAnimationConfig(Kit(catalogue, locales));
    for (const auto& [id, passage] : *story.Passages) {
        SCOPED_TRACE(id.Value);
        for (const auto& link : AllDescendants<Nodes::Link>(passage)) EXPECT_TRUE(TargetOf(story, link));
        for (const auto& command : AllDescendants<Commands::Animation>(passage)) {
            // An animation named by a variable reads as an empty string and fails here, whereas
            // pictures named that way are dropped further down.
            EXPECT_THAT(animations.AnimationPrefabs(),
                        Contains(testing::Field(&AnimationConfig::Prefab::Name, Literal(command.AnimationId))));
        }
        std::vector<std::string> pictures;
        for (const auto& command : AllDescendants<Commands::Background>(passage))
            pictures.push_back(Literal(command.BackgroundId));
        for (const auto& command : AllDescendants<Commands::Character>(passage))
            pictures.push_back(Literal(command.CharacterId));
        for (const auto& field : FieldsNamed(passage, "_image")) pictures.push_back(Literal(field.Value));
        // A picture that a variable names is only found out in play.
        std::erase(pictures, "");
        // The key has to lead to a picture that really loads, so a catalogue entry whose loading
        // throws fails as well.
        for (const auto& key : pictures) EXPECT_NO_THROW(catalogue.LoadSprite(key));
    }
}

TEST(ShippedContent, TheStoryIsSound) {
    ExpectSound(*ShippedStory());
}

struct Example {
    /// What follows the fence's three backticks.
    std::string Kind;
    // The lines between the fences, including the last line break.
    std::string Text;
};

// Cuts the fenced blocks out of the guide in their order. For a guide that starts with a line
// break, then a "story" fence, then ":: Start" and the closing fence, the opening is found at 0,
// the kind starts at 4 and the text at 10. The closing fence is at 19, which gives the kind
// "story" and the nine characters ":: Start" with its line break.
std::vector<Example> ExamplesOfTheWritingGuide() {
    const auto guide = Testing::ReadFile(Project / "docs/writing-stories.md");
    std::vector<Example> examples;
    for (auto fence = guide.find("\n```"); fence != guide.npos; fence = guide.find("\n```", fence + 1)) {
        const auto kind = fence + 4;
        const auto text = guide.find('\n', kind) + 1;
        const auto end = guide.find("```", text);
        examples.push_back({guide.substr(kind, text - 1 - kind), guide.substr(text, end - text)});
        // Moves on to the closing fence. The next search starts after the line break before it, so
        // the closing fence is not taken for the opening of another block.
        fence = end;
    }
    return examples;
}

// Takes the first block whose kind matches in full. A missing one throws, which makes the calling
// test fail with the kind in its message.
std::string ExampleOfKind(std::string_view kind) {
    const auto examples = ExamplesOfTheWritingGuide();
    const auto found = std::ranges::find(examples, kind, &Example::Kind);
    return found != examples.end() ? found->Text : throw std::runtime_error(fmt::format("No example of {}", kind));
}

TEST(ShippedContent, EveryExampleOfTheWritingGuideIsSound) {
    // Counted so that the test fails, instead of passing without a check, when no story is found
    // in the guide.
    int examples = 0;
    for (const auto& [kind, example] : ExamplesOfTheWritingGuide()) {
        if (kind != "story") continue;
        SCOPED_TRACE(example);
        ExpectSound(*StoryParser::Create(example, AllCommandParsers()));
        ++examples;
    }
    EXPECT_GT(examples, 0);
}

/// The errors of a story without translations, which say no more than that, are left out.
std::vector<std::string> ErrorsOfPlay() {
    auto errors = Testing::TestLog::TakeErrors();
    // Some errors arrive among the infos as lines marked "[Error]", so both lists have to be
    // searched.
    std::ranges::copy_if(Testing::TestLog::TakeInfos(), std::back_inserter(errors), [](const std::string& line) {
        return line.starts_with("[Error]") && line.find("no text for target locale") == line.npos;
    });
    return errors;
}

TEST(WritingGuide, EachScriptPlaysTheStoryBeforeIt) {
    // Keeps the latest story block while the loop goes on, so several scripts in a row can play
    // the same story.
    std::string story;
    int scripts = 0;
    for (const auto& [kind, example] : ExamplesOfTheWritingGuide()) {
        if (kind == "story") story = example;
        if (kind != "play") continue;
        SCOPED_TRACE(example);
        // Each script gets a fresh copy and a fresh game, so nothing carries over from the one
        // before. The copy is declared before the game and is therefore removed after it.
        Testing::ContentCopy content;
        content.SetStory(story);
        Testing::GameHarness game({.Content = content.Path()});
        // Collects what the playthrough writes, to be printed if the script throws.
        std::ostringstream transcript;
        EXPECT_NO_THROW(Testing::Playthrough(game, transcript).Play(example)) << transcript.str();
        EXPECT_THAT(ErrorsOfPlay(), IsEmpty());
        ++scripts;
    }
    EXPECT_GT(scripts, 0);
}

TEST(WritingGuide, TheInterfaceTextsOfTheExampleReplaceTheGamesOwn) {
    // The guide shows bare entries as they would stand inside a file, so braces are put around
    // them to make a whole JSON object.
    const auto texts = JsonReader::Parse("{" + ExampleOfKind("json locales") + "}");
    Testing::ContentCopy content;
    auto locale = Json::parse(content.Read("locales/en.json"));
    for (const auto& [entry, text] : texts.Members()) {
        // Has to come before the assignment, which would create a missing entry and so hide a key
        // that the game does not have.
        EXPECT_TRUE(locale["tables"]["UI"].contains(entry)) << entry;
        locale["tables"]["UI"][entry] = text.As<std::string>();
    }
    content.Write("locales/en.json", locale.dump(2));

    Testing::GameHarness game({.Content = content.Path()});
    // Both texts have to turn up on the screen, which shows that the game reads the replaced
    // table.
    game.WaitFor(texts.Member("terms_title").As<std::string>());
    game.WaitFor(texts.Member("terms_message").As<std::string>());
}

TEST(WritingGuide, APictureOfOnesOwnIsShownByItsKey) {
    const auto entries = JsonReader::Parse("{" + ExampleOfKind("json catalogue") + "}");
    Testing::ContentCopy content;
    auto catalogue = Json::parse(content.Read("catalogue.json"));
    // Gets one background command for each key of the example, all in the starting passage.
    std::string story = ":: Start\n";
    for (const auto& [key, path] : entries.Members()) {
        catalogue[key] = path.As<std::string>();
        story += fmt::format("(background: \"{}\")", key);
        // A real picture of the size of a screen.
        std::filesystem::create_directories((content.Path() / path.As<std::string>()).parent_path());
        // A separate game on the shipped content serves as the source of the picture: its first
        // screen is saved under the path that the example names.
        Testing::GameHarness painter;
        painter.WaitFor("Welcome to Corvantis");
        painter.SavePicture(content.Path() / path.As<std::string>());
    }
    // Written only now, when every picture is in its place and every key has been added.
    content.Write("catalogue.json", catalogue.dump(2));
    content.SetStory(story + "Night falls.");

    Testing::GameHarness game({.Content = content.Path()});
    Testing::Play(game, "tap @agree\nsee Night falls.\nwait 4");
    EXPECT_THAT(ErrorsOfPlay(), IsEmpty());
    // A picture that is not found shows up as a warning, so a look at the errors alone would miss
    // it.
    EXPECT_THAT(Testing::TestLog::TakeWarnings(), testing::Not(Contains(testing::HasSubstr("Sprite not found"))));
}

/// Every place and animation that the description names is on its map, and each of its own animations exists.
void ExpectTheMapHasAll(const Map& map, const MapRData& description) {
    for (const auto& [id, place] : description.Objects) {
        const auto found = std::ranges::find(map.MapObjects(), id, &MapObject::Id);
        ASSERT_NE(found, map.MapObjects().end()) << id;
        std::vector<std::string> animations;
        // Inactive ones are included because a place may keep an animation switched off until it
        // is needed.
        for (const auto* animation : (*found)->Owner().FindAllInChildren<MapObjectAnimation>(Search::IncludeInactive))
            animations.push_back(animation->Id());
        // An entry with a leading "@" names an animation of the place itself: "@glow" needs one
        // with the id "glow" below that place. Entries without the sign are not checked here.
        for (const auto& entries : {place.AppearAnimations, place.TransitionAnimations}) {
            for (const auto& entry : entries)
                if (entry.starts_with('@')) EXPECT_THAT(animations, Contains(entry.substr(1))) << id;
        }
    }
}

// Opens the guide's map over a small story and chooses places until the map screen gives its
// result. Each round checks the current map, taps one place and either follows it to another map
// or expects the story's text again. The loop cannot run for ever, because each round adds a new
// pair to the chosen places or ends the test when none is left.
TEST(WritingGuide, TheMapDescriptionNamesWhatTheMapsHaveAndLeadsToAnEnd) {
    const auto description = MapRequestData::Parse(ExampleOfKind("map"));
    Testing::StoryGame game(":: Start\nBegin.");
    game.Play("see Begin.");
    // Not waited for here: the result only comes after the taps below, and the loop asks IsDone to
    // learn when that is.
    auto opening = game.Services().Resolve<INavigationService>().OpenAsync<MapScreen, MapRequestData, MapResultData>(
        MapRequestData(description));

    // On each map, the first place not chosen yet that can be chosen.
    std::set<std::pair<std::string, std::string>> chosen;
    std::string last;
    for (auto mapId = description.StartMap; !opening.IsDone();) {
        SCOPED_TRACE(mapId);
        // Gives null until a map with the current id is found, so it can serve first as the
        // condition to wait for and then as the way to get the map.
        const auto shown = [&]() -> const Map* {
            for (const auto* map : game.Player().Root().FindAllInChildren<Map>())
                if (map->Id() == mapId) return map;
            return nullptr;
        };
        game.Player().WaitUntil(shown, "the map " + mapId);
        // The number of places in this block also sets the pause that follows: four places make 2
        // + 1.5 * 4 = 8 seconds.
        const auto& block = description.Maps.At(mapId);
        ExpectTheMapHasAll(*shown(), block);
        // A selection counts once every place has appeared, and a large map has come back to its whole view.
        game.Play(fmt::format("wait {}", 2 + 1.5 * static_cast<double>(block.Objects.size())));

        // Passes over places that lead nowhere and those already taken on this map. The map's id
        // is part of the pair, so an equal place id on another map still counts as new.
        const auto next = std::ranges::find_if(block.Objects, [&](const auto& entry) {
            return !entry.second.TransitionOption.template As<MapObjectData::Transition::NoneTransition>() &&
                   !chosen.contains({mapId, entry.first});
        });
        ASSERT_NE(next, block.Objects.end()) << "Nothing is left to choose";
        chosen.insert({mapId, next->first});
        last = next->first;
        game.Play("tap @" + last);
        // A transition to a map changes the id that the next round waits for. With any other
        // transition, the story's text has to be visible again.
        if (const auto* to = next->second.TransitionOption.As<MapObjectData::Transition::MapTransition>())
            mapId = to->MapId;
        else
            game.Play("see Begin.\nwait 5");
    }
    // The result has to name the place tapped last, not one chosen on an earlier map.
    EXPECT_EQ(std::move(opening).Result().SelectedId, last);
    EXPECT_THAT(Testing::TestLog::TakeWarnings(), testing::Not(Contains(testing::HasSubstr("Map object"))));
}

// Gathers the ids of all translatable texts in the story and looks up each in the localization
// table, then compares the interface tables of the two languages.
TEST(ShippedContent, EveryTextIsThereInBothLanguages) {
    const auto story = ShippedStory();
    std::vector<NodeId> texts;
    for (const auto& [id, passage] : *story->Passages) {
        for (const auto& text : AllDescendants<Nodes::Text>(passage)) texts.push_back(text.Id);
        for (const auto& speaker : AllDescendants<Nodes::Speaker>(passage)) texts.push_back(speaker.Id);
        for (const auto& link : AllDescendants<Nodes::Link>(passage)) {
            // A link without a value of its own has no text to translate.
            if (link.Value) texts.push_back(link.Id);
        }
        for (const auto& set : AllDescendants<Nodes::Set>(passage)) {
            // Only localized strings count; a number or a plain string that is set needs no
            // translation.
            if (const auto* text = As<Values::LocalizedString>(set.Value)) texts.push_back(text->Id);
        }
    }
    for (const auto& id : texts) {
        const auto* row = story->LocalizationTable->Find(id);
        for (const auto* locale : {"en", "es"}) {
            // The checks run from left to right, so a missing row or language fails the test
            // without being read. An empty translation fails too.
            EXPECT_TRUE(row && row->Entries->Contains(locale) && !row->Entries->At(locale).empty()) << id.ToString();
        }
    }

    const auto entriesOf = [](const std::string& locale) {
        std::vector<std::string> entries;
        const auto table =
            JsonReader::ReadFile(Files, Content / "locales" / (locale + ".json")).Member("tables").Member("UI");
        for (const auto& [entry, text] : table.Members()) entries.push_back(entry);
        return entries;
    };
    // The order of entries may differ, but a key found in only one language fails, whichever of
    // the two it is.
    EXPECT_THAT(entriesOf("es"), testing::UnorderedElementsAreArray(entriesOf("en")));
}

struct Display {
    std::string Language;
    int Width;
    int Height;
    /// Whether every interface word is half as long again, as an author's own words or another language may be.
    bool LongWords = false;

    friend void PrintTo(const Display& display, std::ostream* out) {
        *out << display.Language << " at " << display.Width << "x" << display.Height
             << (display.LongWords ? " with long words" : "");
    }
};

// Repeats the first half of the words, rounded up, at the end. "Start a new game" becomes "Start a
// new game Start a", and a single word is doubled. Splitting at white space also turns line breaks
// and repeated spaces into single spaces.
std::string Lengthened(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream split(text);
    for (std::string word; split >> word;) words.push_back(word);
    // A copy is needed because insert must not take its range from the vector that it changes.
    const std::vector<std::string> original = words;
    words.insert(words.end(), original.begin(), original.begin() + (std::ssize(original) + 1) / 2);
    return fmt::to_string(fmt::join(words, " "));
}

/// The shipped content, with the first half of each interface word's words once more at its end.
std::filesystem::path WithLongWords(const Testing::ContentCopy& content) {
    for (const std::string locale : {"en", "es"}) {
        const auto file = std::filesystem::path("locales") / (locale + ".json");
        // The ordered type keeps the entries in the order of the file.
        auto json = nlohmann::ordered_json::parse(Testing::ReadFile(Content / file));
        for (auto& entry : json["tables"]["UI"]) entry = Lengthened(entry.get<std::string>());
        content.Write(file, json.dump());
    }
    return content.Path();
}

/// Takes the road of the full playthrough in another language, or on a screen of another shape.
class Layout : public testing::TestWithParam<Display> {
protected:
    // Finds the link whose English text is the label and returns its text in the tested language.
    // A label that belongs to no link, such as an interface word, comes back unchanged.
    std::string Translated(const std::string& label) const {
        for (const auto& [id, row] : *_story->LocalizationTable) {
            if (id.NodeName() == "link" && row.Entries->At("en") == label) return row.Entries->At(GetParam().Language);
        }
        return label;
    }

    void ExpectEverythingFits() {
        // Measuring comes only after the game has settled, so that nodes still in motion are not
        // reported as faults.
        Game.Settle();
        EXPECT_THAT(Testing::LayoutFaults(Game), IsEmpty());
        EXPECT_THAT(Game.Texts(), testing::Each(testing::Not(testing::HasSubstr("{#"))));
        for (const auto* control : Game.Player().Tappables()) {
            const Vec2 size = control->Owner().Size();
            // The shorter side decides. Half a unit is allowed for rounding.
            EXPECT_GE(std::min(size.x, size.y), Theme::TapSize - 0.5f) << "Too small: " << control->Owner().Name();
        }
    }

private:
    // Has to be declared before the game: the game's initialiser may write the longer words into
    // this copy, and the game must be gone before the copy is removed.
    Testing::ContentCopy _content;
    StoryPtr _story = ShippedStory();

protected:
    Testing::GameHarness Game{{.Content = GetParam().LongWords ? WithLongWords(_content) : Content,
                               .Language = GetParam().Language,
                               .Width = GetParam().Width,
                               .Height = GetParam().Height}};
};

// Follows the taps of the full playthrough and checks the layout before each one and shortly after
// it. The other lines of the script are skipped, since their expected texts are not translated
// here.
TEST_P(Layout, EveryTextFitsAndEveryControlIsLargeEnough) {
    // Large steps mean fewer frames to compute over a long playthrough.
    Game.SetFrameTime(100ms);
    std::istringstream script(Testing::ReadFile(Project / "tests/playthroughs/full-story.play"));
    for (std::string line; std::getline(script, line);) {
        if (!line.starts_with("tap ")) continue;
        // A name after "@" is the same in every language, so "tap @agree" looks for "agree" as it
        // stands. Anything else is an English label and is translated first.
        const auto control = line[4] == '@' ? line.substr(5) : Translated(line.substr(4));
        Game.Player().WaitUntil([&] { return Game.Player().FindTappable(control); }, control);
        // Gives the screen time to bring in all its parts, as the control may be found before the
        // rest has arrived.
        Game.Player().Pass(3s);
        ExpectEverythingFits();
        Game.Player().Click(control);
        Game.Player().Pass(0.9s);
        // The second look catches the state soon after the tap, and is left out when nothing is on
        // top at that moment.
        if (Game.Top()) ExpectEverythingFits();
    }
}

// Two languages on three screen sizes, each with normal and with long words, make twelve cases.
INSTANTIATE_TEST_SUITE_P(ShippedContent, Layout,
                         testing::Values(Display{"en", 540, 960}, Display{"en", 540, 1200}, Display{"en", 768, 1024},
                                         Display{"es", 540, 960}, Display{"es", 540, 1200}, Display{"es", 768, 1024},
                                         Display{"en", 540, 960, true}, Display{"en", 540, 1200, true},
                                         Display{"en", 768, 1024, true}, Display{"es", 540, 960, true},
                                         Display{"es", 540, 1200, true}, Display{"es", 768, 1024, true}));

using RandomPlay = testing::TestWithParam<unsigned>;

// Has no expectation of its own, so a failure has to come out of the random player.
TEST_P(RandomPlay, NeverGetsStuckNorLogsAnError) {
    Testing::GameHarness game;
    Testing::Monkey(game, GetParam()).Play(300);
}

// The numbers are fixed, so a case that fails can be started again by itself with the same number.
INSTANTIATE_TEST_SUITE_P(ShippedContent, RandomPlay, testing::Values(1, 2, 3));

} // namespace
} // namespace Game
