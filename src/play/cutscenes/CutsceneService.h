#pragma once

#include "common/ScriptableConfig.h"
#include "engine/scene/Node.h"
#include "play/cutscenes/GameCutscene.h"

#include <map>
#include <string>
#include <vector>

namespace Game {

struct BoardConfig;

class CutsceneConfig final : public Corvantis::Common::ScriptableConfig {
public:
    using Prefabs = std::vector<Engine::Template<GameCutscene>>;

    explicit CutsceneConfig(Prefabs prefabs) : _prefabs(std::move(prefabs)) {}

    const Prefabs& CutscenePrefabs() const { return _prefabs; }

private:
    Prefabs _prefabs;
};

/// Keeps one copy of each cutscene, and shows the skip button while one that can be skipped is playing.
class CutsceneService final {
public:
    /// Throws std::invalid_argument when two cutscenes have one name.
    CutsceneService(const CutsceneConfig& config, const BoardConfig& board);

    /// An unknown name is logged as an error.
    Engine::Task<> PlayAsync(const std::string& cutsceneName, Engine::CancellationToken token = {});

private:
    void SkipPlaying() const;
    void Recount();

    std::map<std::string, GameCutscene*> _cutscenes;
    Engine::ReactiveProperty<int> _activeCutscenesCount;
    Base::SubscriptionGroup _subscriptions;
};

} // namespace Game
