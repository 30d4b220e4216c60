/*
 * Stores an event's name and parameters and writes the event as text. The parameters sit behind a
 * shared pointer to const, so copying an event copies no list.
 */
#include "common/analytics/AnalyticsEvent.h"

#include "base/TypeName.h"

namespace Corvantis::Common {

namespace {

struct ValueText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const auto& value) const { return Base::TextOf(value); }
};

std::string ParametersText(const AnalyticsParameters& parameters) {
    Base::RecordText text("");
    for (const auto& [key, value] : parameters) text.Add(key, std::visit(ValueText{}, value));
    // With an empty record name the text begins with the space before the brace, which is cut off
    // here.
    return text.ToString().substr(1);
}

} // namespace

AnalyticsEvent::AnalyticsEvent(std::string name, AnalyticsParameters parameters)
    : _name(std::move(name)), _parameters(std::make_shared<const AnalyticsParameters>(std::move(parameters))) {}

std::string AnalyticsEvent::ToString() const {
    // typeid of the object gives the derived type, such as AdPaid.
    Base::RecordText text(Base::ShortTypeName(typeid(*this)));
    text.Add("Name", _name).Add("Parameters", ParametersText(*_parameters));
    PrintMembers(text);
    return text.ToString();
}

} // namespace Corvantis::Common
