/*
 * Formats a line with its level and category, and passes it to the log as information.
 */
#include "base/Logger.h"

#include "base/Log.h"
#include "base/TypeName.h"

#include <array>

namespace Base {

void WriteCategorizedLine(LogLevel level, const std::type_info& category, std::string_view message,
                          const std::exception* exception) {
    // Indexed by the level's value, so the names must keep the order of LogLevel.
    constexpr std::array levelNames{"Trace", "Debug", "Information", "Warning", "Error", "Critical"};
    Log::Info("[{}] [{}] {}\n{}", levelNames.at(static_cast<std::size_t>(level)), ShortTypeName(category), message,
              exception ? exception->what() : "");
}

} // namespace Base
