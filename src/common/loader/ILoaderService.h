#pragma once

#include "engine/async/Task.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace Corvantis::Common {

class ILoaderService {
public:
    virtual ~ILoaderService() = default;

    /// The text at an absolute address, or none after a failure, which is logged and published. A body longer than
    /// `maxBytes` is such a failure, found as soon as its bytes pass the bound.
    virtual Engine::Task<std::optional<std::string>> LoadAsync(std::string url, std::size_t maxBytes) = 0;
    Engine::Task<std::optional<std::string>> LoadAsync(std::string url) {
        return LoadAsync(std::move(url), std::numeric_limits<std::size_t>::max());
    }
};

} // namespace Corvantis::Common
