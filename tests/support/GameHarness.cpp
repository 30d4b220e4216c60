/*
 * Runs the application frame by frame with no display and reads back what it shows. Each launch
 * builds a game on the harness's own device, clock, files and fonts, then a driver on that game's
 * stage, with Step as its callback. Waiting goes through that driver, while Top picks the node
 * that Texts and Pose start from.
 */
#include "support/GameHarness.h"

#include "platform/sdl/ProgramFolder.h"
#include "shell/Curtain.h"

#include <fmt/format.h>

#include <algorithm>

namespace Testing {

using namespace Engine;

GameHarness::GameHarness(GameOptions options)
    : _options(std::move(options)),
      _device(_options.Data.value_or(_freshData.Path())),
      _fonts(ProgramFolder() / "fonts"),
      _renderer(_fonts, _options.Width, _options.Height) {
    _device.Locales = {_options.Language};
    _device.Version = CORVANTIS_VERSION;
    Relaunch();
}

const Node* GameHarness::Top() const {
    const auto& root = _player->Root();
    for (const auto* child : root.Children()) {
        // Anything short of full opacity fails here, so at 0.99 the search goes on to the screens.
        if (child->IsActive() && child->Find<Game::Curtain>() && child->EffectiveTraits().Opacity == 1) return child;
    }
    for (const auto* screen : root.FindAllInChildren<Game::BaseClosableScreen>()) {
        if (screen->IsVisible()) return &screen->Owner();
    }
    return nullptr;
}

std::vector<std::string> GameHarness::Texts() const {
    const auto* top = Top();
    if (!top) return {};

    auto texts = _player->Texts(top);
    if (top->Find<Game::Curtain>()) return texts;
    const auto add = [&](const Node& layer) { std::ranges::move(_player->Texts(&layer), std::back_inserter(texts)); };
    // What the game lays over its screens, such as the band that says that progress cannot be saved.
    for (const Node* node = top; node->Parent() && node->Parent() != &_player->Root(); node = node->Parent()) {
        const auto siblings = node->Parent()->Children();
        // Only later siblings are taken at each level, up to the child of the root; the loop below
        // takes the root's other layers.
        for (auto above = std::ranges::find(siblings, node) + 1; above != siblings.end(); ++above) {
            if (!(*above)->Find<Game::BaseClosableScreen>()) add(**above);
        }
    }
    for (const auto* layer : _player->Root().Children()) {
        if (!top->IsWithin(*layer) && !layer->Find<Game::Curtain>()) add(*layer);
    }
    return texts;
}

bool GameHarness::Shows(std::string_view part) const {
    return std::ranges::any_of(Texts(), [part](const std::string& text) { return text.find(part) != text.npos; });
}

void GameHarness::WaitFor(std::string_view part) const {
    _player->WaitUntil([&] { return Shows(part); }, fmt::format("the text '{}'", part));
}

std::vector<GameHarness::Stance> GameHarness::Pose() const {
    std::vector<Stance> pose;
    const auto* top = Top();
    if (!top) return pose;
    pose.push_back({top->WorldBounds(), top->EffectiveTraits().Opacity});
    for (const auto* text : top->FindAllInChildren<Text>()) {
        if (!_player->IsOnScreen(text->Owner())) continue;
        // Both factors count: alpha 0.5 under opacity 0.5 gives 0.25, so a fade in either changes
        // the pose.
        pose.push_back({text->Owner().WorldBounds(), text->Owner().EffectiveTraits().Opacity * text->Alpha(),
                        text->VisibleCharacters()});
    }
    return pose;
}

// Only the screen counts, for the game may well go on moving elsewhere, or towards the next screen.
void GameHarness::Settle() {
    int stillFrames = 0;
    auto last = Pose();
    _player->WaitUntil(
        [&] {
            auto pose = Pose();
            const bool opaque = !pose.empty() && pose.front().Opacity == 1;
            // A change or a loss of opacity starts the count anew, and an empty pose counts as not
            // opaque.
            stillFrames = opaque && pose == last ? stillFrames + 1 : 0;
            last = std::move(pose);
            // A group takes two frames to resize to new words.
            return stillFrames > 2;
        },
        "the screen to settle");
}

void GameHarness::Quit() {
    // The player goes first, as it was built on the game's stage.
    _player.reset();
    _game.reset();
}

void GameHarness::Relaunch() {
    // Without this, emplace would destroy the old game while the old player still stood on its
    // stage.
    Quit();
    _game.emplace(Game::Platform{_clock, _device, _files, _random, _fonts, _options.Content, _options.Web});
    _player.emplace(_game->Stage(), [this] { Step(); });
    _options.RunFrame(*_game, _renderer);
}

void GameHarness::Step() {
    // Background work ends while the clock stands still, so its real duration adds no game time.
    AwaitBackgroundWork(_game->Stage().Loop());
    _clock.Advance(_frameTime);
    _options.RunFrame(*_game, _renderer);
}

} // namespace Testing
