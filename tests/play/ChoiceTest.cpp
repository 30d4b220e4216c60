/*
 * Plays small scripted stories and checks what taking a choice does to the wallet, the passage,
 * the variables and the log. A Player joins the story, the wallet, the command processors and the
 * ChoiceRunner on shared state, and OneLink writes the script for most cases. The main rule under
 * test is that a choice takes effect as a whole or leaves everything as it was. The last test
 * calls StoryPriceService directly, which pays for a target passage without entering it.
 */
#include "base/Errors.h"
#include "play/Recorder.h"
#include "play/commands/PriceCommandProcessor.h"
#include "play/commands/ProcessCommand.h"
#include "play/commands/TimerCommandProcessor.h"
#include "play/story/ChoiceRunner.h"
#include "play/story/StoryData.h"
#include "play/story/StoryPriceService.h"
#include "play/story/StoryProgress.h"
#include "play/wallet/WalletData.h"
#include "play/wallet/WalletService.h"
#include "support/TestLog.h"
#include "support/TestStory.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Corvantis::Story;
using namespace Testing;
using namespace testing;
using enum ChoiceOutcome;

CurrencyAmounts Purse(std::int64_t money, std::int64_t diamonds) {
    return {{Currency::Money, money}, {Currency::Diamonds, diamonds}};
}

/// A player with 20 money and 5 diamonds, before the choices of a story's first passage.
struct Player {
    // Links depends on Story having been built, which holds because Story is declared first. The
    // purse is filled only after the story has been played to its choices.
    explicit Player(std::string_view script) : Story({}, ParseStory(script)), Links(PlayToChoices(Story)) {
        Wallet.Add(Currency::Money, 20);
        Wallet.Add(Currency::Diamonds, 5);
    }

    ChoiceOutcome Choose(const Nodes::Link& link, ChoiceRules rules = {}) {
        return Choices.Take(link, {}, std::move(rules)).Result();
    }

    // The order of declaration matters: later members are built from earlier ones, with the
    // balances before the wallet, the processors before the commands that list them, and the
    // runner last.
    StoryEngine Story;
    std::vector<Nodes::Link> Links;
    StoryData Data;
    WalletData Balances;
    WalletService Wallet{Balances};
    PriceCommandProcessor PriceProcessor{Story, Wallet};
    TimerCommandProcessor TimerProcessor;
    ProcessCommand Commands{{&PriceProcessor, &TimerProcessor}};
    StoryPriceService Prices{Story, Wallet};
    ChoiceRunner Choices{Story, Data, Commands, Prices, Wallet};
};

// The hook belongs to the link in Start, while the target text opens the passage Target. A price
// in the first is charged for choosing, one in the second for entering.
std::string OneLink(std::string_view hook, std::string_view target = "") {
    return fmt::format(":: Start\n[[Go->Target]][{}]\n:: Target\n{}Here.", hook, target);
}

TEST(Choice, PaysThePricesOfItsHookOrNothing) {
    // Prices of one currency are added up: 8 + 13 = 21 exceeds 20, so nothing is paid, not even
    // the diamond. A story variable named after the currency pays first: with $money at 4, a price
    // of 10 takes 6 from the wallet and leaves 14. Fractions are cut off, so 2.9 costs 2. An
    // unknown currency is logged and costs nothing, whereas a price that is not a number refuses
    // the choice.
    const struct {
        std::string_view Hook;
        ChoiceOutcome Outcome;
        CurrencyAmounts Left;
        std::vector<std::string> Errors;
    } cases[] = {
        {R"((timer: 3600)(price: "money", 20)(price: "diamonds", 2))", Taken, Purse(0, 3)},
        {R"((price: "money", 21))", Refused, Purse(20, 5)},
        {R"((price: "money", 8)(price: "diamonds", 1)(price: "money", 13))", Refused, Purse(20, 5)},
        {R"((set: $money to 15)(price: "money", 10))", Taken, Purse(20, 5)},
        {R"((set: $money to 4)(price: "money", 10))", Taken, Purse(14, 5)},
        {R"((price: "money", 2.9))", Taken, Purse(18, 5)},
        {R"((price: "money", 1 / 0))", Refused, Purse(20, 5)},
        {R"((price: "Money", 5))", Taken, Purse(20, 5), {"Unknown currency: Money"}},
        {R"((price: "money", 0 / 0))", Refused, Purse(20, 5), {"Price '#Start#command#1' cannot be evaluated."}},
    };
    for (const auto& [hook, outcome, left, errors] : cases) {
        SCOPED_TRACE(hook);
        Player player(OneLink(hook));
        EXPECT_EQ(player.Choose(player.Links[0]), outcome);
        EXPECT_EQ(player.Balances.Amounts(), left);
        EXPECT_EQ(player.Story.PassageId().Value, outcome == Taken ? "Target" : "Start");
        // The whole list is compared, so cases without expected errors also fail if one is logged.
        EXPECT_EQ(TestLog::TakeErrors(), errors);
    }
}

TEST(Choice, GoesOnPastACommandThatNothingProcesses) {
    Player player(OneLink(R"((background: "office"))"));
    EXPECT_EQ(player.Choose(player.Links[0]), Taken);
    EXPECT_THAT(TestLog::TakeWarnings(), ElementsAre("command 'background' was not processed"));
}

TEST(Choice, LeavesNoTraceOfARefusedHookOnTheNextOne) {
    // The first hook sets $a before its price of 99 is refused, so the variable would survive if
    // only the payment were undone.
    Player player(":: Start\n[[A->End]][(set: $a to 1)(price: \"money\", 99)]\n[[B->End]]\n:: End\nEnd.");
    EXPECT_EQ(player.Choose(player.Links[0]), Refused);
    EXPECT_EQ(player.Choose(player.Links[1]), Taken);
    EXPECT_THAT(player.Story.Variables(), IsEmpty());
}

TEST(Choice, RefusesAMissingTargetAndALinkFromElsewhere) {
    Player player(":: Start\n[[Go->Nowhere]][(price: \"money\", 5)]");
    EXPECT_EQ(player.Choose(player.Links[0]), Refused);
    EXPECT_THAT(TestLog::TakeInfos(), ElementsAre(HasSubstr("there is no passage with id")));
    EXPECT_EQ(player.Balances.Amounts(), Purse(20, 5));

    // This link claims to come from the passage Other while the story stands in Start, which is an
    // error and not a mere refusal.
    EXPECT_EQ(player.Choose(Nodes::Link({{"Other"}, "link", 1}, {"Start"})), NotOffered);
    EXPECT_THAT(TestLog::TakeErrors(), ElementsAre("Choice '#Other#link#1' is not available in 'Start'."));
}

TEST(Choice, GivesBackAPrepaymentWhenTheHookRefuses) {
    // The target's 15 and the hook's 6 make 21, one more than the player has. After the refusal
    // all 20 must be back and no command may be recorded as paid.
    Player player(OneLink(R"((price: "money", 6))", R"((price: "money", 15))"));
    EXPECT_EQ(player.Choose(player.Links[0], {.PrepayTarget = true}), Refused);
    EXPECT_EQ(player.Balances.Amounts(), Purse(20, 5));
    EXPECT_THAT(player.Data.Paid.Commands(), IsEmpty());

    player.Wallet.Add(Currency::Money, 1);
    EXPECT_EQ(player.Choose(player.Links[0], {.PrepayTarget = true}), Taken);
    EXPECT_EQ(player.Balances.Amounts(), Purse(0, 5));
    // Only the target's price command is recorded, not the one in the hook.
    EXPECT_THAT(player.Data.Paid.Commands(), ElementsAre(NodeId{{"Target"}, "command", 1}));
}

TEST(Choice, IsUndoneByAnErrorEvenAfterItsTargetWasEntered) {
    Player player(OneLink(R"((price: "money", 6)(set: $paid to true))"));
    // The message takes its variable name from the Set node in the snapshot, so the check on the
    // log also proves that the hook's nodes were in it.
    const auto fail = [](const StorySnapshot& left) {
        throw Base::InvalidOperation(OfType<Nodes::Set>(left.Nodes).at(0).Variable.Name + " is wrong");
    };
    EXPECT_EQ(player.Choose(player.Links[0], {.AfterEntering = fail}), Refused);
    EXPECT_THAT(TestLog::TakeErrors(), ElementsAre(HasSubstr("$paid is wrong")));
    EXPECT_EQ(player.Balances.Amounts(), Purse(20, 5));
    EXPECT_THAT(player.Story.Variables(), IsEmpty());
    // The same link can be taken again, so the story is back in Start with its choices.
    EXPECT_EQ(player.Choose(player.Links[0]), Taken);
}

TEST(Choice, IsCommittedWithItsResumePointASaveAndAnEvent) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"((price: "money", 1))", "node = Target, node_has_price = True"},
        {R"((if: true)[(price: "money", 1)])", "node = Target, node_has_price = False"},
    };
    for (const auto& [hook, parameters] : cases) {
        Player player(OneLink(hook));
        Recorder recorder;
        player.Choose(player.Links[0]);
        // One recorder serves as both the save and the event target, so a single list shows that
        // the save comes first. A price nested in a condition does not count as a price of the
        // node.
        StoryProgress(player.Story, player.Data, recorder, recorder).Commit(player.Links[0]);
        EXPECT_EQ(player.Data.CurrentSnapshot.PassageId.Value, "Target");
        EXPECT_THAT(recorder.Take(),
                    ElementsAre("save", AllOf(HasSubstr("chapter_completion"), HasSubstr(parameters))));
    }
}

TEST(StoryPriceService, PaysAllTheTopLevelPricesOfTheTargetOrNone) {
    const std::vector<std::string> invalid{"Invalid price in 'Target'."};
    // Currency names ignore case here, so 3 + 4 money leaves 13. Prices are evaluated as the
    // script reaches them: _cost is 2 + 5 = 7 when charged, and its later change to 1 has no
    // effect. A price inside a condition is not charged. The sum 4294967295 + 1 would wrap to 0 in
    // 32 bits and must not pass as free. Unlike in a hook, a fraction is invalid, and one invalid
    // price stops the valid ones too.
    const struct {
        std::string_view Target;
        StoryPriceService::Payment Payment;
        CurrencyAmounts Left;
        std::vector<std::string> Errors;
    } cases[] = {
        {"", {true}, Purse(20, 5)},
        {R"((price: "money", 3)(price: "MONEY", 4)(price: "Diamonds", 5))", {true}, Purse(13, 0)},
        {R"((price: "money", 3)(price: "diamonds", 6))", {false, Currency::Diamonds}, Purse(20, 5)},
        {R"((price: "diamonds", 6)(price: "money", 30))", {false, Currency::Diamonds}, Purse(20, 5)},
        {R"((price: "money", $fee))", {true}, Purse(18, 5)},
        {R"((set: _cost to $fee + 5)(price: "money", _cost)(set: _cost to 1))", {true}, Purse(13, 5)},
        {R"((if: true)[(price: "money", 3)])", {true}, Purse(20, 5)},
        {R"((price: "money", 4294967295)(price: "money", 1))", {}, Purse(20, 5)},
        {R"((price: "1", 1))", {}, Purse(20, 5), invalid},
        {R"((price: "money", 1)(price: "money", 2.5))", {}, Purse(20, 5), invalid},
        {R"((price: "money", -1))", {}, Purse(20, 5), invalid},
        {R"((price: "money", 0 / 0))", {}, Purse(20, 5), invalid},
    };
    for (const auto& [target, payment, left, errors] : cases) {
        SCOPED_TRACE(target);
        // The hook sets $fee, which the target's prices may use, but its own price of 9 is not
        // charged by TryPay.
        Player player(OneLink(R"((set: $fee to 2)(price: "money", 9))", target));
        EXPECT_EQ(player.Prices.TryPay(player.Links[0]), payment);
        EXPECT_EQ(player.Balances.Amounts(), left);
        EXPECT_EQ(player.Story.PassageId().Value, "Start");
        EXPECT_EQ(TestLog::TakeErrors(), errors);
    }
}

} // namespace
} // namespace Game
