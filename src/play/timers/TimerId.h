#pragma once

#include "base/RecordText.h"

#include <string>

namespace Game {

/// A story's timer is named after the id of its command: "#Harbour#command#1".
struct TimerId {
    std::string Value;

    operator const std::string&() const { return Value; }
    bool operator==(const TimerId&) const = default;
    std::string ToString() const { return Base::RecordText("TimerId").Add("Value", Value).ToString(); }
};

} // namespace Game
