#pragma once

#include <string>
#include <string_view>

namespace Corvantis::Common {

/// Settings that remote configuration can override at start-up.
class IRemotable {
public:
    virtual ~IRemotable() = default;

    virtual std::string Key() const = 0;
    virtual void Populate(std::string_view remoteData) = 0;
};

} // namespace Corvantis::Common
