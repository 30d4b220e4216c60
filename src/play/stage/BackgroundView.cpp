#include "play/stage/BackgroundView.h"

#include "base/Log.h"
#include "engine/assets/ContentCatalogue.h"
#include "engine/ui/Image.h"
#include "engine/ui/Motions.h"

namespace Game {

using namespace Engine;

namespace {

constexpr Seconds BlurTime = 1s;

} // namespace

Task<bool> BackgroundView::ChangeTo(std::optional<std::string> backgroundId, bool animate, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (backgroundId == _currenBackground.Value()) co_return true;

    _currenBackground.Set(backgroundId);
    if (!TryShow(backgroundId.value_or(""))) co_return false;
    if (animate) co_await _motionHandle.Replace(*this, Kick()).Wait(token);
    co_return true;
}

Task<> BackgroundView::Blur(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    _parts.BlurEffect.SetEnabled(true);
    co_await _blurHandle.Replace(*this, BlurTo(_parts.BlurEffect, 1, BlurTime)).Wait(token);
}

Task<> BackgroundView::Unblur(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto clearing = BlurTo(_parts.BlurEffect, 0, BlurTime).OnComplete([this] { _parts.BlurEffect.SetEnabled(false); });
    co_await _blurHandle.Replace(*this, std::move(clearing)).Wait(token);
}

bool BackgroundView::TryShow(const std::string& backgroundId) {
    try {
        _parts.Background.SetPicture(_parts.Catalogue.LoadSprite(backgroundId));
        return true;
    } catch (const ContentError& error) {
        // A key that the catalogue lists has a file that can't be read, and the error says why.
        if (_parts.Catalogue.Contains(backgroundId))
            Base::Log::Warning("Sprite not found: {}",
                               Base::Log::Outside(error.what(), Base::Log::Outside::MessageCharacters));
        else
            Base::Log::Warning("Sprite not found: {}, maybe it is in variables?", Base::Log::Outside(backgroundId));
        return false;
    }
}

Motion BackgroundView::Kick() const {
    const auto back = [&node = Owner()](float x) { node.AnchoredPosition.x = x; };
    return Motion::Sequence({MoveXTo(Owner(), -KickDistance, 1s, Ease::OutQuad),
                             Tween(-KickDistance, 0.f, 1.5s, Ease::OutBack).Bind(back)});
}

} // namespace Game
