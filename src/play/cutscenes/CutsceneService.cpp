/*
 * Makes every configured cutscene once, up front and inactive, and then finds them by name to play
 * them. Each copy's IsPlaying feeds Recount, which sets the active count; that count in turn
 * decides whether the skip button's node is active. A press of the button goes the other way,
 * through SkipPlaying to the cutscenes that are playing.
 */
#include "play/cutscenes/CutsceneService.h"

#include "base/Log.h"
#include "engine/ui/Button.h"
#include "play/animations/BoardConfig.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

using namespace Engine;

CutsceneService::CutsceneService(const CutsceneConfig& config, const BoardConfig& board) {
    for (const auto& prefab : config.CutscenePrefabs()) {
        auto& cutscene = prefab(board.CutscenesParent);
        cutscene.Owner().SetActive(false);
        // The emplace fails on a name already in the map, so a duplicate stops construction and
        // cannot silently replace the first.
        if (!_cutscenes.emplace(cutscene.Id(), &cutscene).second) {
            throw std::invalid_argument("Two cutscenes are named '" + cutscene.Id() + "'.");
        }
        _subscriptions.Add(cutscene.IsPlaying().Subscribe([this] { Recount(); }));
    }

    auto& skip = board.SkipCutscenesButton;
    skip.Owner().SetAsLastSibling();
    _subscriptions.Add(skip.Clicked().Subscribe([this] { SkipPlaying(); }));
    _subscriptions.Add(_activeCutscenesCount.Subscribe([&skip](int count) { skip.Owner().SetActive(count > 0); }));
}

Task<> CutsceneService::PlayAsync(const std::string& cutsceneName, CancellationToken token) {
    if (const auto found = _cutscenes.find(cutsceneName); found != _cutscenes.end()) {
        return found->second->PlayAsync(std::move(token));
    }
    Base::Log::Error("Cutscene {} not found", Base::Log::Outside(cutsceneName));
    // The caller gets a finished task, so awaiting an unknown cutscene goes straight on.
    return CompletedTask();
}

void CutsceneService::SkipPlaying() const {
    for (const auto& [name, cutscene] : _cutscenes) {
        if (cutscene->IsPlaying().Value()) cutscene->Skip(false);
    }
}

void CutsceneService::Recount() {
    const auto offersSkip = [](const auto& named) {
        // Counted afresh on each change, so the number cannot drift: with two playing and only one
        // of them Skipable, it is 1 and the button shows.
        return named.second->Skipable() && named.second->IsPlaying().Value();
    };
    _activeCutscenesCount.Set(static_cast<int>(std::ranges::count_if(_cutscenes, offersSkip)));
}

} // namespace Game
