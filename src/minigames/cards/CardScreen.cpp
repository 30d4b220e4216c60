/*
 * Shows a row of cards as panels to swipe through, with the texts of the centred one beside them.
 * OnOpen subscribes to the snap, the button and the locale, then builds the panels; from then on
 * UpdateCurrentCard refills the texts when another card is centred or the locale changes. Panels
 * and cards share their indices, and CardAt turns an index into a card or null. Swiping and
 * selecting leave the screen as commands that carry the card.
 */
#include "minigames/cards/CardScreen.h"

#include "base/Log.h"
#include "base/Unicode.h"
#include "common/localization/LocalizationData.h"
#include "engine/assets/ContentCatalogue.h"
#include "engine/async/FrameLoop.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "play/story/StoryQueries.h"

#include <fmt/format.h>

namespace Game {

using namespace Corvantis::Common;
using namespace Corvantis::Story;
using namespace Engine;

template <class TOpenData>
void CardScreen<TOpenData>::Construct(const StoryEngine& storyEngine, const LocalizationData& localizationData,
                                      const ContentCatalogue& catalogue) {
    // Only addresses are kept, so all three must outlive the screen, and OnOpen must not run
    // before this.
    _storyEngine = &storyEngine;
    _localizationData = &localizationData;
    _catalogue = &catalogue;
}

template <class TOpenData>
void CardScreen<TOpenData>::OnOpen(const TOpenData& data) {
    _cards = data.Cards;

    auto& whileOpen = this->ClosedDisposables;
    whileOpen.Add(_parts.ScrollSnap.PanelCentering().Subscribe([this](int index) { OnPanelCentered(index); }));
    whileOpen.Add(_parts.SelectButton.Clicked().Subscribe([this] { SelectCurrent(); }));
    // The first value is skipped because BuildPanelsAsync fills in the texts at the start. A later
    // change rewrites the texts of the centred card and leaves the pictures alone.
    whileOpen.Add(_localizationData->CurrentLocale.Skip(1).Subscribe(
        [this] { UpdateCurrentCard(_parts.ScrollSnap.CenteredPanel()); }));

    this->Forget(BuildPanelsAsync(data.InitialIndex, this->ClosedCancellationToken()));
}

template <class TOpenData>
Task<> CardScreen<TOpenData>::BuildPanelsAsync(int initialIndex, CancellationToken token) {
    // Clears what an earlier opening has left, or the indices would no longer match the cards.
    _parts.ScrollSnap.RemoveAllPanels();
    for (const auto& card : _cards) AddPanel(card);
    // With five page toggles and three cards, the first three are active and the last two hidden.
    for (int page = 0; auto* toggle : _parts.ScrollSnap.PageToggles())
        toggle->Owner().SetActive(page++ < std::ssize(_cards));

    co_await this->Loop().NextFrame(token);
    // With no cards, or an index outside them, there is neither a jump nor a first text.
    if (!CardAt(initialIndex)) co_return;
    _parts.ScrollSnap.JumpToPanel(initialIndex);
    // Called directly and not through OnPanelCentered, so this call runs no switch command.
    UpdateCurrentCard(initialIndex);
}

template <class TOpenData>
void CardScreen<TOpenData>::AddPanel(const InfoCard& card) {
    // Added before anything can fail, so that a card without a picture still has its panel and the
    // later indices stay right.
    auto& panel = _parts.ScrollSnap.AddPanel(_parts.PanelPrefab);
    const auto key = TextOf(card.Image, card);
    if (key.empty()) return;
    try {
        panel.SetPicture(_catalogue->LoadSprite(key));
    } catch (const ContentError& error) {
        Base::Log::Warning("Failed to load {} image '{}': {}", _kind, Base::Log::Outside(key),
                           Base::Log::Outside(error.what(), Base::Log::Outside::MessageCharacters));
    }
}

template <class TOpenData>
void CardScreen<TOpenData>::OnPanelCentered(int index) {
    // The texts come first, so whoever handles the command finds the screen already showing the
    // card.
    UpdateCurrentCard(index);
    if (const auto* card = CardAt(index)) _switchCommand.Execute(*card);
}

template <class TOpenData>
void CardScreen<TOpenData>::SelectCurrent() {
    if (const auto* card = CardAt(_parts.ScrollSnap.CenteredPanel())) _choiceCommand.Execute(*card);
}

template <class TOpenData>
void CardScreen<TOpenData>::UpdateCurrentCard(int index) {
    const auto* card = CardAt(index);
    if (!card) return;

    // A card without a title clears the name, which would otherwise remain from the card before.
    _parts.NameText.SetContent(card->Title ? TextOf(*card->Title, *card) : "");
    _parts.PriceText.SetContent(TextOf(card->Button, *card));
    _parts.DescriptionText.SetContent(Describe(*card));
    // Without this, a description still gliding from the previous card would carry the new one
    // along.
    _parts.Details.SetVelocity({0, 0});
    _parts.Details.Content().AnchoredPosition = {0, 0};
}

template <class TOpenData>
std::string CardScreen<TOpenData>::Describe(const InfoCard& card) {
    const auto description =
        JoinedText(*_storyEngine, card.Description, _localizationData->CurrentOrDefault().Code, card.Snapshot.get());

    std::vector<CardValue> values;
    values.reserve(card.Data.size());
    // Values are parsed from the localized text, so they are read again after a change of locale.
    for (const auto& variable : card.Data) values.push_back(CardValue::Parse(TextOf(variable, card)));

    std::vector paragraphs{std::string(Base::TrimEnd(description))};
    for (const auto& value : ShowValues(std::move(values))) paragraphs.push_back(value.Paragraph());
    // Empty paragraphs would still get their separators: between two others, one would leave three
    // blank lines where one belongs.
    std::erase(paragraphs, "");
    return fmt::to_string(fmt::join(paragraphs, "\n\n"));
}

template <class TOpenData>
const InfoCard* CardScreen<TOpenData>::CardAt(int index) const {
    // The sign is tested before the cast, which would turn -1 into a huge index. The pointer leads
    // into the screen's own list and is good only until that changes.
    return index >= 0 && index < std::ssize(_cards) ? &_cards[static_cast<std::size_t>(index)] : nullptr;
}

template <class TOpenData>
std::string CardScreen<TOpenData>::TextOf(const auto& nodeOrVariable, const InfoCard& card) const {
    return _storyEngine->LocalizedTextFor(nodeOrVariable, _localizationData->CurrentOrDefault().Code,
                                          card.Snapshot.get());
}

// The member templates are defined in this source file, so each payload needs its instantiation
// here; a further kind of card without one would fail to link.
template class CardScreen<HireOpenData>;
template class CardScreen<InfoOpenData>;

} // namespace Game
