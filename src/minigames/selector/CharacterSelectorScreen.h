#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Pool.h"
#include "minigames/selector/CharacterSelection.h"
#include "minigames/selector/Frame.h"
#include "shell/screens/BaseScreen.h"

namespace Engine {
class Carousel;
class LayoutGroup;
class Toggle;
} // namespace Engine

namespace Game {

/// The hero's gender on two toggles, and the hero in a carousel over a row of portraits.
class CharacterSelectorScreen final : public BasePayloadedScreen<CharacterSelectorPayload>,
                                      public IResultableScreen<CharacterSelectorResult> {
public:
    struct Parts {
        ScreenParts Screen;
        Engine::Button& ChooseButton;
        Engine::Node& NextButton;
        Engine::Node& PreviousButton;
        Engine::Carousel& ScrollSnap;
        /// Of one group, so that exactly one is on.
        Engine::Toggle& MaleToggle;
        Engine::Toggle& FemaleToggle;
        Engine::Template<Engine::Image> CharacterPrefab;
        Engine::Template<Frame> FramePrefab;
        /// As wide as its frames, at the left of a parent whose width is its size delta.
        Engine::LayoutGroup& FramesLayout;
    };

    explicit CharacterSelectorScreen(const Parts& parts);

    void Construct(const Engine::ContentCatalogue& catalogue) { _catalogue = &catalogue; }

    Gender CurrentGender() const;
    void SetCurrentGender(Gender gender);

    /// Fails with an Engine::ContentError when a picture of the characters on view is missing.
    Engine::Task<CharacterSelectorResult> ResultAsync(Engine::CancellationToken token) override;

private:
    void OnOpen(const CharacterSelectorPayload& payload) override;
    void OnClose() override { _result.TrySetCanceled(); }
    void OnUpdate(Engine::Seconds deltaTime) override;
    void OnLateUpdate() override { CenterFrames(); }

    void UpdateCharacters();
    void ShowCharacters();
    void AddFrame(const std::string& id, int panel);
    void CenterFrames() const;
    void Choose() const;

    const std::vector<std::string>& CurrentIds() const;
    std::vector<std::pair<std::string, Engine::Sprite>> GenderSprites() const;

    Parts _parts;
    const Engine::ContentCatalogue* _catalogue = nullptr;
    Engine::Pool<Frame> _framesPool;
    std::vector<Frame*> _activeFrames;
    Base::SubscriptionGroup _frameTaps;
    CharacterSelectorPayload _payload;
    Engine::CompletionSource<CharacterSelectorResult> _result;
};

} // namespace Game
