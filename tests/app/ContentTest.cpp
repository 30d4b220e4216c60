#include "engine/json/JsonReader.h"
#include "minigames/cards/InfoStoryValidator.h"
#include "minigames/order/OrderStoryValidator.h"
#include "minigames/speech/SpeechNodeHepler.h"
#include "minigames/speech/SpeechStoryValidator.h"
#include "minigames/tweet/TweetStoryValidator.h"
#include "play/story/StoryQueries.h"
#include "story/Commands.h"
#include "story/StoryParser.h"
#include "support/Monkey.h"
#include "support/Playthrough.h"
#include "templates/stage/EffectTemplates.h"

#include <gmock/gmock.h>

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
const std::filesystem::path Project = std::filesystem::canonical(Content).parent_path();

StoryPtr ShippedStory() {
    return StoryParser::Create(Files.Read(Content / "stories/forty-one-votes.txt"), AllCommandParsers());
}

std::string Literal(const ExpressionPtr& expression) {
    return ValueOf(As<Values::String>(expression)).value_or("");
}

/// It parses, keeps every mini-game's convention, and names only what exists.
void ExpectSound(const Nodes::Story& story) {
    ASSERT_TRUE(story.IsValid) << story.Errors;
    const auto cards = InfoStoryValidator().Validate(story);
    for (const auto& findings : {cards.Errors, cards.Warnings, OrderStoryValidator::Validate(story),
                                 SpeechStoryValidator::Validate(story), TweetStoryValidator::Validate(story)}) {
        EXPECT_THAT(findings, IsEmpty());
    }

    const ContentCatalogue catalogue(Files, Content);
    const Locales locales(Files, Content, {});
    const auto animations = MakeAnimationConfig(Kit(catalogue, locales));
    for (const auto& [id, passage] : *story.Passages) {
        SCOPED_TRACE(id.Value);
        for (const auto& link : AllDescendants<Nodes::Link>(passage)) EXPECT_TRUE(TargetOf(story, link));
        for (const auto& command : AllDescendants<Commands::Animation>(passage)) {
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
        for (const auto& key : pictures) EXPECT_NO_THROW(catalogue.LoadSprite(key));
    }
}

TEST(ShippedContent, TheStoryIsSound) {
    ExpectSound(*ShippedStory());
}

TEST(ShippedContent, EveryExampleOfTheWritingGuideIsSound) {
    constexpr std::string_view Opening = "```story\n";
    const auto guide = Files.Read(Project / "docs/writing-stories.md");
    int examples = 0;
    for (auto start = guide.find(Opening); start != guide.npos; start = guide.find(Opening, start), ++examples) {
        start += Opening.size();
        const auto example = guide.substr(start, guide.find("```", start) - start);
        SCOPED_TRACE(example);
        ExpectSound(*StoryParser::Create(example, AllCommandParsers()));
    }
    EXPECT_GT(examples, 0);
}

TEST(ShippedContent, EveryTextIsThereInBothLanguages) {
    const auto story = ShippedStory();
    std::vector<NodeId> texts;
    for (const auto& [id, passage] : *story->Passages) {
        for (const auto& text : AllDescendants<Nodes::Text>(passage)) texts.push_back(text.Id);
        for (const auto& speaker : AllDescendants<Nodes::Speaker>(passage)) texts.push_back(speaker.Id);
        for (const auto& link : AllDescendants<Nodes::Link>(passage)) {
            if (link.Value) texts.push_back(link.Id);
        }
        for (const auto& set : AllDescendants<Nodes::Set>(passage)) {
            if (const auto* text = As<Values::LocalizedString>(set.Value)) texts.push_back(text->Id);
        }
    }
    for (const auto& id : texts) {
        const auto* row = story->LocalizationTable->Find(id);
        for (const auto* locale : {"en", "es"}) {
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
    EXPECT_THAT(entriesOf("es"), testing::UnorderedElementsAreArray(entriesOf("en")));
}

struct Display {
    std::string Language;
    int Width;
    int Height;

    friend void PrintTo(const Display& display, std::ostream* out) {
        *out << display.Language << " at " << display.Width << "x" << display.Height;
    }
};

/// Takes the road of the full playthrough in another language, or on a screen of another shape.
class Layout : public testing::TestWithParam<Display> {
protected:
    std::string Translated(const std::string& label) const {
        for (const auto& [id, row] : *_story->LocalizationTable) {
            if (id.NodeName == "link" && row.Entries->At("en") == label) return row.Entries->At(GetParam().Language);
        }
        return label;
    }

    void ExpectEverythingFits() const {
        for (const auto* text : Game.Top()->FindAllInChildren<Text>()) {
            if (!Game.Player().IsOnScreen(text->Owner())) continue;
            const Vec2 excess = text->Layout().Size() - text->Owner().Size();
            EXPECT_TRUE(excess.x < 1 && excess.y < 1) << "Too long: " << text->Content();
            EXPECT_THAT(text->Content(), testing::Not(testing::HasSubstr("{#")));
        }
        for (const auto* control : Game.Player().Tappables()) {
            const Vec2 size = control->Owner().Size();
            EXPECT_GE(std::min(size.x, size.y), Theme::TapSize - 0.5f) << "Too small: " << control->Owner().Name();
        }
    }

    Testing::GameHarness Game{
        {.Language = GetParam().Language, .Width = GetParam().Width, .Height = GetParam().Height}};

private:
    StoryPtr _story = ShippedStory();
};

TEST_P(Layout, EveryTextFitsAndEveryControlIsLargeEnough) {
    Game.SetFrameTime(100ms);
    std::istringstream script(Files.Read(Project / "tests/playthroughs/full-story.play"));
    for (std::string line; std::getline(script, line);) {
        if (!line.starts_with("tap ")) continue;
        const auto control = line[4] == '@' ? line.substr(5) : Translated(line.substr(4));
        Game.Player().WaitUntil([&] { return Game.Player().FindTappable(control); }, control);
        Game.Player().Pass(3s);
        ExpectEverythingFits();
        Game.Player().Click(control);
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedContent, Layout,
                         testing::Values(Display{"en", 540, 960}, Display{"en", 540, 1200}, Display{"en", 768, 1024},
                                         Display{"es", 540, 960}, Display{"es", 540, 1200}, Display{"es", 768, 1024}));

using RandomPlay = testing::TestWithParam<unsigned>;

TEST_P(RandomPlay, NeverGetsStuckNorLogsAnError) {
    Testing::GameHarness game;
    Testing::Monkey(game, GetParam()).Play(300);
}

INSTANTIATE_TEST_SUITE_P(ShippedContent, RandomPlay, testing::Values(1, 2, 3));

} // namespace
} // namespace Game
