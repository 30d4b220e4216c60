/*
 * Shows one gender's characters as carousel panels with a row of frames, and completes a result
 * when one is chosen. OnOpen fills both and listens to the toggles, whose changes rebuild them.
 * ResultAsync waits on _result, which a choice, a picture that fails to load or the closing of the
 * screen settles, whichever comes first. Ids, panels and frames share one order, so an index means
 * the same character in all three.
 */
#include "minigames/selector/CharacterSelectorScreen.h"

#include "engine/assets/ContentCatalogue.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>

namespace Game {

using namespace Engine;

CharacterSelectorScreen::CharacterSelectorScreen(const Parts& parts)
    : BasePayloadedScreen(parts.Screen), _parts(parts), _framesPool(parts.FramePrefab, parts.FramesLayout.Owner()) {}

Gender CharacterSelectorScreen::CurrentGender() const {
    return _parts.MaleToggle.IsOn() ? Gender::Male : Gender::Female;
}

// Gender::None leaves the toggles as they are.
void CharacterSelectorScreen::SetCurrentGender(Gender gender) {
    if (gender == Gender::Male) _parts.MaleToggle.SetOn(true);
    if (gender == Gender::Female) _parts.FemaleToggle.SetOn(true);
}

Task<CharacterSelectorResult> CharacterSelectorScreen::ResultAsync(CancellationToken token) {
    // The subscription is a local of the coroutine, so presses count only while a result is
    // awaited.
    const auto presses = _parts.ChooseButton.Clicked().Subscribe([this] { Choose(); });
    co_return co_await _result.Wait(token);
}

void CharacterSelectorScreen::OnOpen(const CharacterSelectorPayload& payload) {
    _payload = payload;
    // A new source is needed for each opening, because the previous one was settled at the latest
    // by OnClose.
    _result = {};
    SetCurrentGender(payload.StartGender);
    UpdateCharacters();

    // Subscribed after the starting gender is set, so that setting it does not rebuild the
    // characters again. One switch can change both toggles, so UpdateCharacters must bear being
    // repeated.
    const auto genderChanges = Merge(_parts.MaleToggle.ValueChanged(), _parts.FemaleToggle.ValueChanged());
    ClosedDisposables.Add(genderChanges.Subscribe([this] { UpdateCharacters(); }));
}

void CharacterSelectorScreen::OnUpdate(Seconds /*deltaTime*/) {
    const auto& carousel = _parts.ScrollSnap;
    // With three panels, the previous button shows on panels 1 and 2, and the next button on 0 and
    // 1.
    _parts.PreviousButton.SetActive(carousel.SelectedPanel() > 0);
    _parts.NextButton.SetActive(carousel.SelectedPanel() < carousel.PanelCount() - 1);

    for (int panel = 0; auto* frame : _activeFrames) {
        // Frames follow the centered panel, whereas the buttons above and Choose go by the
        // selected one.
        if (panel++ == carousel.CenteredPanel())
            frame->Activate();
        else
            frame->Deactivate();
    }
}

void CharacterSelectorScreen::UpdateCharacters() {
    try {
        ShowCharacters();
    } catch (const ContentError&) {
        // Thrown from here it would leave the screen half open, over a HUD that takes no input.
        _result.TrySetException(std::current_exception());
    }
}

void CharacterSelectorScreen::ShowCharacters() {
    // The pictures are all loaded before anything on screen changes, so a failed load leaves the
    // panels and frames as they were.
    const auto characters = GenderSprites();
    auto& carousel = _parts.ScrollSnap;
    while (carousel.PanelCount() > std::ssize(characters)) carousel.RemoveLastPanel();
    while (carousel.PanelCount() < std::ssize(characters)) carousel.AddPanel(_parts.CharacterPrefab);

    // Taps are unsubscribed before the frames return to the pool; otherwise a reused frame would
    // still lead to its former panel too.
    _frameTaps.Clear();
    _framesPool.ReleaseAll(_activeFrames);
    for (int panel = 0; const auto& [id, picture] : characters) {
        carousel.PanelAt(panel).Find<Image>()->SetPicture(picture);
        AddFrame(id, panel++);
    }
    carousel.JumpToPanel(0);
    // With no characters there is no id for Choose to look up, so the button is turned off.
    _parts.ChooseButton.SetInteractable(!characters.empty());
}

void CharacterSelectorScreen::AddFrame(const std::string& id, int panel) {
    auto& frame = *_activeFrames.emplace_back(&_framesPool.Get());
    frame.Initialize(id);
    frame.Deactivate();
    _frameTaps.Add(frame.SelectedCommand().Subscribe([this, panel] { _parts.ScrollSnap.GoToPanel(panel); }));
}

void CharacterSelectorScreen::CenterFrames() const {
    const auto& row = _parts.FramesLayout.Owner();
    auto padding = _parts.FramesLayout.Padding();
    // The left padding set earlier is taken out of the row's width first, or each call would shift
    // the result. With a parent of 600, a row of 420 and a padding of 20, the frames take 400, 200
    // is spare and the padding becomes 100. A row too wide for its parent gets 0.
    const float spare = row.Parent()->SizeDelta.x - (row.Size().x - padding.Left);
    padding.Left = std::max(std::trunc(spare / 2), 0.f);
    _parts.FramesLayout.SetPadding(padding);
}

void CharacterSelectorScreen::Choose() const {
    const auto selected = static_cast<std::size_t>(_parts.ScrollSnap.SelectedPanel());
    _result.TrySetResult({CurrentIds().at(selected), CurrentGender()});
}

const std::vector<std::string>& CharacterSelectorScreen::CurrentIds() const {
    return CurrentGender() == Gender::Male ? _payload.MaleIds : _payload.FemaleIds;
}

// Keeps the order of the ids, on which the panel index used by Choose depends.
std::vector<std::pair<std::string, Sprite>> CharacterSelectorScreen::GenderSprites() const {
    std::vector<std::pair<std::string, Sprite>> sprites;
    for (const auto& id : CurrentIds()) sprites.emplace_back(id, _catalogue->LoadSprite(id));
    return sprites;
}

} // namespace Game
