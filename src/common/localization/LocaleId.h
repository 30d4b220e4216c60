/*
 * Identifies a locale by its code alone; equality is exact, so "EN" and "en" differ.
 */
#pragma once

#include "base/RecordText.h"

#include <string>

namespace Corvantis::Common {

struct LocaleId final {
    std::string Code;

    static LocaleId Default() { return {"en"}; }

    bool operator==(const LocaleId&) const = default;
    std::string ToString() const { return Base::RecordText("LocaleId").Add("Code", Code).ToString(); }
};

} // namespace Corvantis::Common
