#pragma once

#include "engine/async/Task.h"

#include <optional>
#include <string>

namespace Corvantis::Common {

class ILoaderService {
public:
    virtual ~ILoaderService() = default;

    /// The text at an absolute address, or none after a failure, which is logged and published.
    virtual Engine::Task<std::optional<std::string>> LoadAsync(std::string url) = 0;
};

} // namespace Corvantis::Common
