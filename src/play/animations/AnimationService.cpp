/*
 * Keeps one pool of copies per animation name, filled from the config, and lends a copy to each
 * play.
 */
#include "play/animations/AnimationService.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "play/animations/AnimationConfig.h"
#include "play/animations/BoardConfig.h"

#include <stdexcept>

namespace Game {

using namespace Engine;

AnimationService::AnimationService(AnimationConfig& config, BoardConfig& board) {
    for (const auto& prefab : config.AnimationPrefabs()) {
        // The factory holds its own copy of the prefab, so it depends neither on the loop nor on
        // the config.
        const auto copy = [prefab](Node& parent) -> GameAnimation& {
            return prefab.Dress(parent.AddChild(prefab.Name));
        };
        if (!_cache.try_emplace(prefab.Name, copy, board.AnimationsParent).second) {
            throw std::invalid_argument("Two animations are named '" + prefab.Name + "'.");
        }
    }
}

// The id is taken by value, so that it lives as long as the coroutine.
Task<> AnimationService::PlayAsync(std::string id, CancellationToken token) {
    const auto found = _cache.find(id);
    if (found == _cache.end()) co_return Base::Log::Error("missing animation '{}'", Base::Log::Outside(id));

    auto& pool = found->second;
    auto& copy = pool.Get();
    // Gives the copy back however the play ends: finished, cancelled or failed.
    const Base::ScopeExit giveBack([&] { pool.Release(copy); });
    co_await copy.PlayAsync(token);
}

} // namespace Game
