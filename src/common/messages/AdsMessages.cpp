/*
 * Builds the log text of the ad messages, turning enum members into names through EnumText and
 * adding the fields in a fixed order.
 */
#include "common/messages/AdsMessages.h"

#include "base/EnumText.h"

namespace Corvantis::Messages::Ads {

std::string Attempt::ToString() const {
    return Base::RecordText("Attempt").Add("Id", Id).Add("Type", Base::EnumText(Type)).ToString();
}

std::string Shown::ToString() const {
    return Base::RecordText("Shown")
        .Add("Id", Id)
        .Add("Type", Base::EnumText(Type))
        .Add("Result", Base::EnumText(Result))
        .ToString();
}

// Value is added unscaled, so revenue of 1.5 currency units is given as 1500000.
std::string Paid::ToString() const {
    return Base::RecordText("Paid")
        .Add("AdPlatform", AdPlatform)
        .Add("Id", Id)
        .Add("PlacementId", PlacementId)
        .Add("Type", Base::EnumText(Type))
        .Add("AdPrecision", Base::EnumText(AdPrecision))
        .Add("Currency", Currency)
        .Add("Value", Value)
        .Add("SourceName", SourceName)
        .ToString();
}

} // namespace Corvantis::Messages::Ads
