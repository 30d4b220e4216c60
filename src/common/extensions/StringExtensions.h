#pragma once

#include <string>
#include <string_view>

namespace Corvantis::Common::StringExtensions {

/// "PassageId" becomes "passage_id".
std::string ToSnakeCase(std::string_view s);

} // namespace Corvantis::Common::StringExtensions
