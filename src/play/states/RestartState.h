/*
 * Restarts a story, with one setting that decides whether money is lost. On entry the state resets
 * the engine and the story data at once, then clears the stage in a task of its own, whose last
 * step enters SwitchState. It owns none of what it touches: the members are references, so their
 * objects must outlive it.
 */
#pragma once

#include "common/analytics/IAnalyticsService.h"
#include "play/machine/GameplayState.h"
#include "story/StoryEngine.h"

namespace Engine {
class JsonReader;
}

namespace Game {

class BackgroundView;
class CharacterView;
class HudScreen;
class StoryProgress;
class WalletData;
struct StoryData;

struct RestartConfig {
    /// Whether a restart empties the money balance. Diamonds are always kept.
    bool ClearPremiumResourcesOnRestart = false;

    static RestartConfig FromJson(const Engine::JsonReader& json);
};

/// Begins the story anew. The save file keeps the old position until the next choice.
class RestartState final : public GameplayState {
public:
    RestartState(GameplayStateMachine& machine, Corvantis::Common::IAnalyticsService& analytics, WalletData& wallet,
                 CharacterView& character, StoryData& storyData, StoryProgress& progress, const HudScreen& hud,
                 const RestartConfig& config, Corvantis::Story::StoryEngine& engine, BackgroundView& background)
        : GameplayState(machine),
          _analytics(analytics),
          _wallet(wallet),
          _character(character),
          _storyData(storyData),
          _progress(progress),
          _hud(hud),
          _config(config),
          _engine(engine),
          _background(background) {}

private:
    void OnEnter() override;
    // Takes no token, so leaving the state does not cut it short. It waits for the section and the
    // background to go before the next passage is routed.
    Engine::Task<> ClearStage();

    Corvantis::Common::IAnalyticsService& _analytics;
    WalletData& _wallet;
    CharacterView& _character;
    StoryData& _storyData;
    StoryProgress& _progress;
    const HudScreen& _hud;
    const RestartConfig& _config;
    Corvantis::Story::StoryEngine& _engine;
    BackgroundView& _background;
};

} // namespace Game
