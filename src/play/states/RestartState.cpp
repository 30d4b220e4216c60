/*
 * Puts the engine, the resume point, the record of paid prices and the stage back to a beginning,
 * then hands over to SwitchState. OnEnter deals with the data at once, and ClearStage with the
 * views.
 */
#include "play/states/RestartState.h"

#include "engine/json/JsonReader.h"
#include "play/analytics/GameEvents.h"
#include "play/hud/HudScreen.h"
#include "play/stage/BackgroundView.h"
#include "play/stage/CharacterView.h"
#include "play/states/SwitchState.h"
#include "play/story/StoryData.h"
#include "play/story/StoryProgress.h"
#include "play/wallet/WalletData.h"

namespace Game {

using namespace Engine;

RestartConfig RestartConfig::FromJson(const JsonReader& json) {
    return {json.Get<bool>("clear_premium_resources_on_restart")};
}

void RestartState::OnEnter() {
    // Logged before Reset, while the engine still names the passage being left.
    _analytics.LogEvent(Events::Story::Restart(_engine.PassageId().Value));
    _engine.Reset();
    _progress.MoveResumePoint();
    _storyData.Paid = {};
    if (_config.ClearPremiumResourcesOnRestart) _wallet.BalanceOf(Currency::Money).Set(0);
    Forget(ClearStage());
}

Task<> RestartState::ClearStage() {
    co_await _hud.StorySection().Hide(false);
    co_await _background.ChangeTo(std::nullopt, false);
    _character.Clear();
    Forget(_background.Unblur());
    Machine().EnterState<SwitchState>();
}

} // namespace Game
