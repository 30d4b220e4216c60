/*
 * Carries no data, so any two messages are equal and the text form needs only the name.
 */
#pragma once

#include "base/RecordText.h"

namespace Game::Messages::Wallet {

struct NoResource {
    bool operator==(const NoResource&) const = default;
    std::string ToString() const { return Base::RecordText("NoResource").ToString(); }
};

} // namespace Game::Messages::Wallet
