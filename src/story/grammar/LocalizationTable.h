#pragma once

#include "story/Nodes.h"

namespace Corvantis::Story::Grammar {

/// Reads CSV whose header names the locales and whose first column holds node ids.
/// Throws Base::InvalidOperation when it is malformed.
Nodes::Story::LocalizationMap ParseLocalization(std::string_view localizationText);

} // namespace Corvantis::Story::Grammar
