#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/Node.h"
#include "minigames/cards/CardOpenData.h"
#include "minigames/cards/CardValue.h"
#include "shell/screens/BaseScreen.h"

#include <string_view>

namespace Corvantis::Common {
struct LocalizationData;
}

namespace Corvantis::Story {
class StoryEngine;
}

namespace Engine {
class Carousel;
class ContentCatalogue;
class Image;
class ScrollView;
class Text;
} // namespace Engine

namespace Game {

struct CardScreenParts {
    ScreenParts Screen;
    Engine::Carousel& ScrollSnap;
    Engine::Template<Engine::Image> PanelPrefab;
    Engine::Text& NameText;
    /// Holds the description, pinned to its top.
    Engine::ScrollView& Details;
    Engine::Text& DescriptionText;
    Engine::Text& PriceText;
    Engine::Button& SelectButton;
};

/// A carousel of cards' pictures over the texts of the centred one. It reports a choice, and never moves the story.
template <class TOpenData>
class CardScreen : public BasePayloadedScreen<TOpenData> {
public:
    void Construct(const Corvantis::Story::StoryEngine& storyEngine,
                   const Corvantis::Common::LocalizationData& localizationData,
                   const Engine::ContentCatalogue& catalogue);

    /// The card taken with the select button.
    Engine::Observable<InfoCard> ChoiceCommand() const { return _choiceCommand; }
    /// The card that is on its way to the middle.
    Engine::Observable<InfoCard> SwitchCommand() const { return _switchCommand; }

protected:
    /// `kind` names the cards in the log.
    CardScreen(const CardScreenParts& parts, std::string_view kind)
        : BasePayloadedScreen<TOpenData>(parts.Screen), _parts(parts), _kind(kind) {}

    void OnClose() override { _cards.clear(); }

    /// Lets a screen show some of a card's values in its own way. Those that it returns become paragraphs.
    virtual std::vector<CardValue> ShowValues(std::vector<CardValue> values) { return values; }

private:
    void OnOpen(const TOpenData& data) final;

    Engine::Task<> BuildPanelsAsync(int initialIndex, Engine::CancellationToken token);
    void AddPanel(const InfoCard& card);
    void OnPanelCentered(int index);
    void SelectCurrent();
    void UpdateCurrentCard(int index);
    std::string Describe(const InfoCard& card);

    /// Null for an index that names no card.
    const InfoCard* CardAt(int index) const;
    std::string TextOf(const auto& nodeOrVariable, const InfoCard& card) const;

    CardScreenParts _parts;
    std::string_view _kind;
    std::vector<InfoCard> _cards;
    const Corvantis::Story::StoryEngine* _storyEngine = nullptr;
    const Corvantis::Common::LocalizationData* _localizationData = nullptr;
    const Engine::ContentCatalogue* _catalogue = nullptr;
    Engine::ReactiveCommand<InfoCard> _choiceCommand;
    Engine::ReactiveCommand<InfoCard> _switchCommand;
};

extern template class CardScreen<HireOpenData>;
extern template class CardScreen<InfoOpenData>;

} // namespace Game
