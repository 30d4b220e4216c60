/*
 * Checks the story's order passages against the conventions that drawing them relies on, and
 * returns messages instead of throwing. Each order is first examined alone for its fields, text
 * and links, then the orders are searched together for cycles. An empty list means that no fault
 * was found.
 */
#include "minigames/order/OrderStoryValidator.h"

#include "minigames/host/ConventionChecks.h"
#include "minigames/order/OrderResolver.h"

#include <fmt/format.h>

namespace Game::OrderStoryValidator {

using namespace Corvantis::Story;
using namespace OrderResolver;

namespace {

std::vector<Nodes::Link> LinksOf(const Nodes::Passage& order) {
    return TopLevel<Nodes::Link>(order);
}

std::vector<std::string> FaultsOf(const Nodes::Story& story, const Nodes::Passage& order) {
    std::vector<std::string> faults;
    for (const auto field : {TitleField, FooterField})
        if (FieldsNamed(order, field).size() != 1)
            faults.push_back(fmt::format("requires exactly one {} field.", field));
    if (!HasWords(TopLevel<Nodes::Text>(order))) faults.emplace_back("requires a description.");

    const auto links = LinksOf(order);
    // The count matters beside the two searches: links shown as yes, no and maybe contain both
    // answers, yet fail because there are three.
    if (links.size() != 2 || !FindAnswer(links, Approval) || !FindAnswer(links, Refusal))
        faults.emplace_back("requires one yes link and one no link.");
    for (const auto& link : links) {
        // A missing target is reported alone, since there is no passage whose tags could be
        // tested. Otherwise both answers of a last order must leave the chain, and both answers of
        // any other order must stay in it.
        if (const auto* target = TargetOf(story, link); !target)
            faults.push_back(fmt::format("links to missing passage '{}'.", link.PassageId.Value));
        else if (!IsLastOrder(order) && !IsOrder(*target))
            faults.emplace_back("must continue to another [order] passage.");
        else if (IsLastOrder(order) && IsOrder(*target))
            faults.emplace_back("must end outside the order chain.");
    }
    return faults;
}

} // namespace

std::vector<std::string> Validate(const Nodes::Story& story) {
    std::vector<std::string> messages;
    for (const auto& [id, passage] : *story.Passages) {
        if (!IsOrder(passage)) continue;
        for (const auto& fault : FaultsOf(story, passage))
            messages.push_back(fmt::format("Order '{}' {}", id.Value, fault));
    }
    // The checks above accept a loop: if A leads to B and B to A, both continue to an order.
    for (const auto& id : FindCycles(story, {IsOrder, LinksOf}))
        messages.push_back(fmt::format("Order '{}' is part of a cycle.", id.Value));
    return messages;
}

} // namespace Game::OrderStoryValidator
