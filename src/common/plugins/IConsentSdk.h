#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Corvantis::Common {

struct ConsentError {
    int Code = 0;
    std::string Message;
};

/// The ads SDK's consent form. A callback may come on any thread.
class IConsentSdk {
public:
    using Callback = std::function<void(std::optional<ConsentError>)>;

    virtual ~IConsentSdk() = default;

    virtual void UpdateConsentInformation(Callback onEnded) = 0;
    virtual void LoadAndShowFormIfRequired(Callback onEnded) = 0;
};

} // namespace Corvantis::Common
