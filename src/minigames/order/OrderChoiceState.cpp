/*
 * Takes the link picked on the order view, handles prices written as commands or as plain text,
 * and corrects the story's variables afterwards. RulesFor hands RunNode and TopUp to the choice
 * runner. RunNode leads to _coverage, which notes how far a variable falls short of its price, and
 * TopUp adds that once the passage has been left.
 */
#include "minigames/order/OrderChoiceState.h"

#include "base/Errors.h"
#include "minigames/order/InlinePrice.h"
#include "minigames/order/OrderDrawState.h"
#include "minigames/order/OrderGameView.h"
#include "minigames/order/OrderResolver.h"

#include <algorithm>

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

namespace {

double ResourceIn(const VariableMap& variables, const Values::Variable& resource) {
    const auto* value = variables.Find(resource);
    if (const auto* number = value ? As<Values::Number>(*value) : nullptr) return number->Value;
    throw Base::InvalidOperation("Order resource '" + resource.Name + "' is missing after the choice.");
}

} // namespace

OrderChoiceState::OrderChoiceState(GameplayStateMachine& machine, StoryEngine& engine, ChoiceRunner& choices,
                                   StoryProgress& progress, INavigationService& navigation,
                                   const MiniGameScreen& screen, const HudScreen& hud)
    : MiniGameChoiceState(machine, choices, progress, navigation, screen, hud), _engine(engine), _host(screen) {}

const IStoryChoiceSource& OrderChoiceState::ChoiceSource() const {
    return *_host.ChoiceSource();
}

ChoiceRules OrderChoiceState::RulesFor(const Link& link) {
    // The shortfalls belong to one attempt; those of a refused link must not reach the next.
    _coverage.Clear();
    return {.RunNode = [this, hook = link.Hook](const NodePtr& node) { return RunNode(hook, node); },
            .AfterEntering = [this](const StorySnapshot& left) { TopUp(left); }};
}

// Text counts as a price only at the top level of the hook, as in RunNode.
bool OrderChoiceState::HasPrice(const Link& link) const {
    const auto isPrice = [](const Nodes::Text& text) { return TryInlinePrice(text) != nullptr; };
    return HasTopLevelPrice(link.Hook) || std::ranges::any_of(TopLevel<Nodes::Text>(link.Hook), isPrice);
}

bool OrderChoiceState::EndsMiniGame(const Link& link) const {
    const auto* view = _host.ViewOf<OrderGameView>(OrderResolver::OrderTag);
    return view && view->IsFinalChoice(link);
}

void OrderChoiceState::ReturnToChoices() {
    DrawAgain<OrderDrawState>();
}

Task<bool> OrderChoiceState::RunNode(const HookPtr& hook, const NodePtr& node) {
    auto price = CountedCast<const Commands::Price>(node);
    if (const auto* text = As<Nodes::Text>(node); text && IsTopLevel(hook, *text)) price = TryInlinePrice(*text);
    return price ? ProcessPriceAsync(std::move(price)) : Choices().RunNode(node);
}

Task<bool> OrderChoiceState::ProcessPriceAsync(CountedPtr<const Commands::Price> price) {
    // A price that is turned down ends here, before a shortfall is noted.
    if (!co_await Choices().RunNode(price)) co_return false;

    const auto resource = _engine.ResolveExpression<Values::String>(price->Resource);
    const auto amount = _engine.ResolveExpression<Values::Number>(price->Amount);
    if (!resource || !amount) co_return true;
    const Values::Variable variable("$" + resource->Value);
    // A price of 10 with the variable at 4 notes 6; with the variable at 10 or more, nothing is
    // noted.
    if (const auto topUp = amount->Value - _engine.VariableDouble(variable); topUp > 0) _coverage[variable] += topUp;
    co_return true;
}

// Replays the Set nodes of the passage that was left, without the floor, and then adds the
// coverage. If $money was 4 and a Set took 10, the replay gives -6, and a coverage of 6 brings it
// to 0.
void OrderChoiceState::TopUp(const StorySnapshot& left) const {
    if (_coverage.empty()) return;

    // The engine has stopped the currencies at 0, and adding to that would hand back what the wallet has just paid.
    auto unfloored = left.Variables;
    for (const auto& set : OfType<Nodes::Set>(left.Nodes)) ApplySet(set, unfloored);

    auto snapshot = _engine.CreateSnapshot();
    for (const auto& [variable, amount] : _coverage) {
        // The result stays at 0 or above unless the engine itself holds less: a current value of 5
        // gives a floor of 0, and -3 gives -3.
        const auto floor = std::min(ResourceIn(snapshot.Variables, variable), 0.0);
        const auto toppedUp = std::max(ResourceIn(unfloored, variable) + amount, floor);
        snapshot.Variables.Set(variable, std::make_shared<Values::Number>(toppedUp));
    }
    // Loaded only after the loop, so a missing resource throws before the engine is changed.
    _engine.LoadFromSnapshot(snapshot);
}

} // namespace Game
