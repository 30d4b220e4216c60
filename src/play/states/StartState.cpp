#include "play/states/StartState.h"

#include "common/save/ISaveService.h"
#include "play/menus/TermsAndPolicyScreen.h"
#include "play/stage/BackgroundView.h"
#include "play/states/SwitchState.h"
#include "play/story/StoryData.h"
#include "play/story/StoryQueries.h"
#include "shell/Curtain.h"
#include "shell/navigation/INavigationService.h"
#include "shell/settings/DummyData.h"
#include "story/Commands.h"

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

void StartState::OnEnter() {
    Forget(StartAsync());
}

Task<> StartState::StartAsync() {
    Forget(WithoutResult(_background.ChangeTo(FirstBackground(), false)));
    // When an update of the story has taken the saved passage away, this logs so and the story begins anew: the
    // position and the variables saved with it would be lost at the next write, unless a copy of the file is kept.
    if (!_engine.Story().Passages->Contains(_storyData.CurrentSnapshot.PassageId)) _saveService.KeepFileAsRead();
    _engine.LoadFromSnapshot(_storyData.CurrentSnapshot);

    if (!_dummyData.AgreementSigned.Value()) co_await AskForAgreement();
    Forget(_curtain.Hide(true));
    Machine().EnterState<SwitchState>();
}

Task<> StartState::AskForAgreement() {
    Forget(_curtain.Hide(true));
    co_await _navigation.OpenAsync<TermsAndPolicyScreen, bool>();
    Forget(_curtain.Show(false, false));
}

std::optional<std::string> StartState::FirstBackground() const {
    const auto* start = _engine.Story().Passages->Find(StoryEngine::StartPassageId);
    if (!_storyData.BackgroundId.empty() || !start) return _storyData.BackgroundId;

    const auto commands = TopLevel<Commands::Background>(*start);
    return commands.empty() ? std::nullopt : ValueOf(As<Values::String>(commands.front().BackgroundId));
}

} // namespace Game
