/*
 * Shows the story's current order on the order view, then hands control to OrderChoiceState.
 * DrawAsync clears the story panel, opens the view, runs the passage for its texts and links, and
 * waits until the view has slid everything in. A passage without exactly one title, footer, yes
 * link and no link stops the drawing with an InvalidOperation.
 */
#include "minigames/order/OrderDrawState.h"

#include "base/Errors.h"
#include "minigames/order/OrderChoiceState.h"
#include "minigames/order/OrderGameView.h"
#include "minigames/order/OrderResolver.h"

#include <fmt/format.h>

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;
using namespace OrderResolver;

namespace {

// FindAnswer gives null for several matches as well as for none, so two yes links fail here just
// as a missing one does.
Nodes::Link AnswerOf(const Nodes::Passage& order, const std::vector<Nodes::Link>& links, std::string_view answer) {
    if (const auto* link = FindAnswer(links, answer)) return *link;
    throw Base::InvalidOperation(fmt::format("Order '{}' requires exactly one {} link.", order.Id.Value, answer));
}

} // namespace

Task<> OrderDrawState::DrawAsync(CancellationToken token) {
    const auto& order = CurrentPassage(Story());
    co_await ClearAndHideStoryPanel(token);
    auto* view = co_await OpenViewAsync<OrderGameView>(OrderTag, token);
    // Without a view the passage is not run and the state does not change.
    if (!view) co_return;

    const auto [texts, links] = RunPassage();
    co_await view->DrawAsync({.Title = FieldValue(order, TitleField),
                              .Description = JoinedText(Story(), texts, LocaleCode()),
                              .Footer = FieldValue(order, FooterField),
                              .ApproveLink = AnswerOf(order, links, Approval),
                              .DeclineLink = AnswerOf(order, links, Refusal),
                              .IsLastOrder = IsLastOrder(order)},
                             token);
    // The machine is told to change state while the buttons are still off, so no answer can come
    // ahead of that.
    Machine().EnterState<OrderChoiceState>();
    view->EnableChoices();
}

std::string OrderDrawState::FieldValue(const Nodes::Passage& order, std::string_view name) const {
    const auto fields = FieldsNamed(order, name);
    if (fields.size() != 1)
        throw Base::InvalidOperation(fmt::format("Order '{}' requires exactly one {} field.", order.Id.Value, name));

    const auto value = Story().ResolveExpression<Values::String>(fields.front().Value);
    if (!value)
        throw Base::InvalidOperation(fmt::format("Order '{}' has no text in its {} field.", order.Id.Value, name));
    // A localized string is looked up by its id for the current locale; any other string is shown
    // by its own value.
    const auto* localized = As<Values::LocalizedString>(value);
    return localized ? Story().LocalizedTextFor(localized->Id, LocaleCode()) : value->Value;
}

} // namespace Game
