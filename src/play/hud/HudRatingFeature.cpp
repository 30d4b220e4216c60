/*
 * Keeps an icon in step with story variables along two paths. The number path hangs on the
 * binder's formatter, which picks the picture while it makes the text; the text path listens to
 * the optional StrictBinder and looks its value up.
 */
#include "play/hud/HudRatingFeature.h"

#include "base/CompositeFormat.h"
#include "base/Log.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Game {

std::string HudRatingFeature::RatingFormatter(double value, const std::string& format) const {
    const auto& icons = _parts.PercentageDictionary;
    if (_parts.Type == RatingType::NumberPercentage && !icons.empty()) {
        // The map is sorted, so the first threshold above the value wins: with 30 and 70, a value
        // of 29 takes the picture of 30, and both 30 and 95 take that of 70.
        const auto above = std::ranges::find_if(icons, [value](const auto& icon) { return value < icon.first; });
        _parts.Icon.SetPicture(above != icons.end() ? above->second : icons.rbegin()->second);
    }
    return Base::FormatComposite(format, {value});
}

void HudRatingFeature::OnCreated() {
    if (!_parts.StrictBinder) return;
    Keep(_parts.StrictBinder->OnValueChanged().Subscribe([this](const std::string& value) { ShowStrictIcon(value); }));
}

void HudRatingFeature::OnStart() {
    if (_parts.RatingVariableId) _parts.RatingBinder.SetVariableId(*_parts.RatingVariableId);
    _parts.RatingBinder.SetFormatterFunc(std::bind_front(&HudRatingFeature::RatingFormatter, this));
}

void HudRatingFeature::ShowStrictIcon(const std::string& value) const {
    const auto icon = _parts.StrictDictionary.find(value);
    if (icon != _parts.StrictDictionary.end()) return _parts.Icon.SetPicture(icon->second);
    // The icon keeps its previous picture.
    Base::Log::Error("Rating icon for variable '{}' not found in strict dictionary.", Base::Log::Outside(value));
}

} // namespace Game
