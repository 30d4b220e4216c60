/*
 * Announces the locale that has become current, carrying its own copy of the id.
 */
#pragma once

#include "common/localization/LocaleId.h"

namespace Corvantis::Messages::Localization {

struct LanguageChanged {
    Common::LocaleId Id;

    bool operator==(const LanguageChanged&) const = default;
    std::string ToString() const { return Base::RecordText("LanguageChanged").Add("Id", Id).ToString(); }
};

} // namespace Corvantis::Messages::Localization
