#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/screens/BaseScreen.h"
#include "templates/Theme.h"

#include <string>
#include <string_view>

namespace Engine {
class ContentCatalogue;
class Locales;
} // namespace Engine

namespace Game {

/// The pieces that templates are made of. Each operation dresses a node that the template has named and placed.
/// Every fixed word is an entry of the "UI" table, and follows the player's language.
class Kit final {
public:
    Kit(const Engine::ContentCatalogue& catalogue, const Engine::Locales& locales)
        : _catalogue(catalogue), _locales(locales) {}

    const Engine::ContentCatalogue& Catalogue() const { return _catalogue; }
    const Engine::Locales& Locales() const { return _locales; }

    /// None, with the failure logged, for a key that cannot be loaded.
    Engine::Sprite Picture(std::string_view key) const;
    Engine::Image& AddPicture(Engine::Node& node, std::string_view key,
                              Engine::ImageFit fit = Engine::ImageFit::Contain,
                              const Engine::Color& tint = Theme::White) const;

    Engine::Text& AddWords(Engine::Node& node, std::string entry, const Engine::TextStyle& style,
                           const Engine::Color& color) const;

    /// In a column, a button is Theme::ButtonHeight tall.
    Engine::Button& AddButton(Engine::Node& node, std::string entry, const Theme::Tone& tone = Theme::Primary) const;
    /// In a row, it shares the spare width with its neighbours.
    Engine::Button& AddRowButton(Engine::Node& node, std::string entry, const Theme::Tone& tone = Theme::Primary) const;
    Engine::Button& AddIconButton(Engine::Node& node, std::string_view icon,
                                  const Theme::Tone& tone = Theme::Overlay) const;

    /// Makes and places the button, named "back", in the upper left corner.
    Engine::Button& AddBackButton(Engine::Node& screen) const;

    /// A builder as the template that views, pools and configurations take. The kit must outlive it.
    template <class T>
    Engine::Template<T> Bind(T& (*build)(Engine::Node&, const Kit&)) const {
        return [this, build](Engine::Node& parent) -> T& { return build(parent, *this); };
    }

private:
    const Engine::ContentCatalogue& _catalogue;
    const Engine::Locales& _locales;
};

/// A screen's root node: it keeps taps from whatever lies behind it.
Engine::Node& AddScreenNode(Engine::Node& parent, std::string name);

/// The face of a button whose words come from the story. It grows with them.
Engine::Text& AddChoiceFace(Engine::Node& node, const Theme::Tone& tone = Theme::Primary,
                            float sidePadding = Theme::Gap);

/// A line across a column, under a heading.
void AddRule(Engine::Node& column);

struct SideBySide {
    Engine::Node& Start;
    Engine::Node& End;
};

/// Makes the node a row of two nodes, at its start and at its end, for words beside each other such as a label and
/// its value. When they are too wide together, each gives up room in proportion to its width: a text that may shrink
/// then keeps clear of the other.
SideBySide AddSideBySide(Engine::Node& row, std::string start, std::string end);

/// Darkens a picture towards its bottom edge, so that the controls there stand out from it.
void AddFootShade(Engine::Node& picture, float height);

/// How screens come and go, unless they have a motion of their own.
ScreenAnimation& AddScreenFade(Engine::Node& screen);

/// A card at the bottom of the screen: a column as tall as what is put into it.
Engine::Node& AddBottomCard(Engine::Node& screen, std::string name);

struct Dialog {
    /// The card, a column as tall as what is put into it.
    Engine::Node& Column;
    ScreenAnimation& Animation;
};

/// Dims the screens below and pops up a card in the middle.
Dialog AddDialog(Engine::Node& screen);

} // namespace Game
