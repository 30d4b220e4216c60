/*
 * Fills in the document and shows or hides its signature and seal. Setup comes before Sealed for
 * each order, since it blanks the signature, autograph and seal of the last one. A tap on the
 * background skips the typing to its end.
 */
#include "minigames/order/Order.h"

#include "engine/assets/Locales.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/TapArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"

namespace Game {

using namespace Engine;

Vec2 Order::SealPosition() const {
    // Hiding the seal changes only its alpha, so its place can be read before it is shown.
    return _parts.SealImage.Owner().WorldPosition();
}

void Order::Setup(std::string title, std::string description, std::string footer) {
    _parts.HeaderText.SetContent(std::move(title));
    // Emptied first, or whatever it has in common with this document's last order would be there already.
    _parts.DescriptionText.SetContent({});
    _parts.DescriptionText.SetContent(std::move(description));
    _parts.PriceText.SetContent(std::move(footer));
    _parts.SignatureLabelText.SetContent(_locales.Text("UI", "signature"));
    _parts.SignText.SetContent({});
    _parts.Autograph.SetAlpha(0);
    _parts.SealImage.SetAlpha(0);
}

void Order::Sealed(Sprite seal) {
    _parts.SignText.SetContent(_locales.Text("UI", "prime_minister"));
    _parts.Autograph.SetAlpha(1);
    // Set before the alpha is raised, so that the last order's seal doesn't show.
    _parts.SealImage.SetPicture(std::move(seal));
    _parts.SealImage.SetAlpha(1);
}

void Order::OnCreated() {
    Keep(_parts.Background.Clicked().Subscribe([this] { _parts.DescriptionWriter.SkipToEnd(); }));
}

} // namespace Game
