/*
 * Lists the mini-game views as templates, each made from a builder that is bound to the kit
 * beforehand.
 */
#include "templates/host/MiniTemplates.h"

#include "templates/Kit.h"
#include "templates/order/OrderGameViewTemplate.h"
#include "templates/tweet/TweetGameViewTemplate.h"

namespace Game {

std::vector<MiniTemplatePtr> MakeMiniTemplates(const Kit& kit) {
    return {MiniTemplate::Of(kit.Bind(BuildOrderGameView)), MiniTemplate::Of(kit.Bind(BuildTweetGameView))};
}

} // namespace Game
