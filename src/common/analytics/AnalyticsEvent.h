#pragma once

#include "base/RecordText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Corvantis::Common {

/// std::monostate is a missing value.
using AnalyticsValue = std::variant<std::monostate, std::string, bool, std::int32_t, std::int64_t, float, double>;

using AnalyticsParameter = std::pair<std::string, AnalyticsValue>;

/// In the order in which they are sent.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// The base of every event record. Copies share their parameters, and only copies are equal.
class AnalyticsEvent {
public:
    virtual ~AnalyticsEvent() = default;

    const std::string& Name() const { return _name; }
    const AnalyticsParameters& Parameters() const { return *_parameters; }

    bool operator==(const AnalyticsEvent&) const = default;

    /// `Start { Name = story_start, Parameters = { story_id = Demo }, StoryId = Demo }`
    std::string ToString() const;

protected:
    AnalyticsEvent(std::string name, AnalyticsParameters parameters);
    AnalyticsEvent(const AnalyticsEvent&) = default;
    AnalyticsEvent& operator=(const AnalyticsEvent&) = default;

    /// Adds a record's own members to its text form.
    virtual void PrintMembers(Base::RecordText&) const {}

private:
    std::string _name;
    std::shared_ptr<const AnalyticsParameters> _parameters;
};

} // namespace Corvantis::Common
