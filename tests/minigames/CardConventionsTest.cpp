/*
 * Checks the rules for card stories on two sides: the validator, which reads a parsed story and
 * lists errors and warnings, and the forced moves, which walk a running engine back along links
 * shown as "back". The validator tests build small stories around one card and compare whole
 * messages, so wording and order are part of what they fix.
 */
#include "base/Errors.h"
#include "minigames/cards/InfoStoryValidator.h"
#include "minigames/cards/StoryEngineExtensions.h"
#include "support/TestStory.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Corvantis::Story;
using namespace StoryEngineExtensions;
using namespace Testing;
using namespace testing;

const std::string Fields = R"((set: _image to "anna")(set: _button to "Hire"))";
const std::string Words = "Anna:: Good with figures.\n";
const std::string Links = "[[back->Team]]\n[[select->Office]]";

// Puts the given tags and body on Anna, the last passage, so that the body can't spill into
// another. Team also links to Office, which has neither tag and so must not be reported as a
// faulty card.
InfoStoryValidationResult ValidateCard(std::string_view tags, std::string_view body) {
    return InfoStoryValidator().Validate(*ParseStory(
        fmt::format(":: Team [HIRE]\n[[Anna]]\n[[Office]]\n:: Office\nWork.\n:: Anna [{}]\n{}", tags, body)));
}

TEST(CardValidation, NamesEveryBreachOfACardInOrder) {
    const std::string badLinks = "detail must have exactly one back link to the source and one select link.";
    const std::string noFields = "both _image and _button are required.";
    const std::string noWords = "speaker (title) and text (description) are required.";
    // A missing end tag hides the other faults: the second body has no image, words or links, yet
    // gives one error. In the last case _Image and _image count as the same field, and the four
    // faults come in the order links, duplicates, fields, words.
    const struct {
        std::string Tags;
        std::string Body;
        std::vector<std::string> Faults;
    } cases[] = {
        {"hire END", Fields + Words + Links, {}},
        {"hire", R"((set: _Button to "Hire"))", {"detail passage must have the [end] tag."}},
        {"end", Fields + Words + "[[select->Void]][[back->Team]]", {"select link targets unknown passage 'Void'."}},
        {"end", Fields + Words + Links + "[[Void]]", {badLinks}},
        {"end", Fields + Words + "[[back->Team]][[select->Team]]", {badLinks}},
        {"end", Fields + "No title." + Links, {noWords}},
        {"end",
         R"((set: _Image to "a")(set: _image to "b"))",
         {badLinks, "field '_image' is defined more than once.", noFields, noWords}},
    };
    for (auto [tags, body, faults] : cases) {
        // The loop binds a copy, so the common prefix can be put before each expected fault here.
        for (auto& fault : faults) fault.insert(0, "Hire link 'Team' -> 'Anna': ");
        EXPECT_EQ(ValidateCard(tags, body).Errors, faults) << body;
    }
}

TEST(CardValidation, QuotesTheNamesOfTheStoryCutAndEscaped) {
    // The literal is split because "\x1bc" would be read as one hex escape, taking the c as a
    // digit.
    const auto target = "\x1b"
                        "c" +
                        std::string(100'000, 'v');
    const auto errors = ValidateCard("end", Fields + Words + "[[select->" + target + "]][[back->Team]]").Errors;
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors[0], AllOf(StartsWith(R"(Hire link 'Team' -> 'Anna': select link targets unknown passage )"
                                            R"('\u{001B}cvvv)"),
                                 EndsWith("v…'.")));
    // The 100,000 letters must be cut, not just escaped, or the message would run far past this
    // bound.
    EXPECT_LT(errors[0].size(), 300u);
}

TEST(CardValidation, ReportsALinkToAMissingPassage) {
    EXPECT_THAT(InfoStoryValidator().Validate(*ParseStory(":: Plans [info]\n[[Wall]]")).Errors,
                ElementsAre("Info link from 'Plans' targets missing detail passage 'Wall'."));
}

// The cards find their list by going back until no link is shown as "back", so such a link on the list leads past it.
TEST(CardValidation, RefusesALinkShownAsBackOnTheListOfCards) {
    const std::string card = "\n:: Anna [hire end]\n" + Fields + Words + Links + "\n:: Office\nWork.";
    // Case matters for this label: "Back" passes. The last list links to no card, so its "back"
    // has nobody to mislead and is accepted.
    const struct {
        std::string List;
        std::vector<std::string> Errors;
    } cases[] = {
        {":: Team [hire]\n[[back->Office]]\n[[Anna]]",
         {"Hire list 'Team' has a link shown as 'back', to 'Office', which the cards would follow past the list: "
          "label it otherwise."}},
        {":: Team [hire]\n[[Back->Office]]\n[[Anna]]", {}},
        {":: Team [hire]\n[[back->Office]]", {}},
    };
    for (const auto& [list, errors] : cases)
        EXPECT_EQ(InfoStoryValidator().Validate(*ParseStory(list + card)).Errors, errors) << list;
}

TEST(CardValidation, WarnsOfMalformedDataLines) {
    const auto warningsFor = [](const std::string& data) {
        return ValidateCard("end", Fields + "(set: _data to " + data + ")" + Words + Links).Warnings;
    };
    EXPECT_THAT(warningsFor("7"), ElementsAre("Hire link 'Team' -> 'Anna', _data: expected a string value."));
    EXPECT_THAT(warningsFor("\" $ =3\r\n\rWit: 4\nLuck= \nCharm= 2\""),
                ElementsAre("Hire link 'Team' -> 'Anna', _data line 1: expected 'Label= Value'.",
                            EndsWith("line 3: use '=' instead of ':'."),
                            EndsWith("line 4: expected a value after '='.")));
}

// Two links shown as "back" lead from Start over Middle to Source. There "Back" is spelled with a
// capital and isn't followed, so the walk ends with both links of Source read.
TEST(ForcedMoves, RewindFollowsBackLinksToTheEndOfTheSource) {
    StoryEngine engine({}, ParseStory(R"(
:: Start
[[back->Middle]][(set: $hooked to true)]
:: Middle
[[back->Source]]
:: Source
[[Back->Start]]
[[Other->Middle]])"));
    Rewind(engine);
    EXPECT_EQ(engine.PassageId().Value, "Source");
    EXPECT_THAT(OfType<Nodes::Link>(engine.Nodes()), SizeIs(2));
    // The hook of the first link must run during the walk, as it would for a player's choice.
    EXPECT_TRUE(engine.VariableBoolean(Values::Variable("$hooked")));
    EXPECT_FALSE(GoBackForced(engine));
}

TEST(ForcedMoves, RewindGivesUpWhereBackLinksNeverEnd) {
    // The first script goes round in a circle and the second leads to a passage that doesn't
    // exist; both must end in the same exception, not in an endless loop.
    for (const auto* script : {":: Start\n[[back->Loop]]\n:: Loop\n[[back->Start]]", ":: Start\n[[back->Void]]"}) {
        StoryEngine engine({}, ParseStory(script));
        EXPECT_THROW(Rewind(engine), Base::InvalidOperation);
    }
}

} // namespace
} // namespace Game
