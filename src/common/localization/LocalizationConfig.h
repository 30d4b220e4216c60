/*
 * A distinct config type that adds no settings to ScriptableConfig.
 */
#pragma once

#include "common/ScriptableConfig.h"

namespace Corvantis::Common {

struct LocalizationConfig final : ScriptableConfig {};

} // namespace Corvantis::Common
