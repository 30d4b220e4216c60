#pragma once

#include "engine/async/Seconds.h"
#include "engine/device/IWebClient.h"

#include <cstddef>
#include <stop_token>
#include <string>
#include <string_view>

namespace Engine {

struct WebLimits {
    /// How long a request may go without a connection, or without a byte.
    Seconds Silence{15};
    /// How long a request may take in all, however steadily its bytes come.
    Seconds Deadline{60};
    std::size_t MaxBytes = 64 * 1024 * 1024;
};

WebError TooLarge(const WebLimits& limits);

/// The schemes to which a request for the address may be redirected.
const char* RedirectProtocols(std::string_view url);

/// Blocks until the body of an HTTP or HTTPS address has arrived. A failure, or a stop, throws WebError.
std::string Download(const std::string& url, const WebLimits& limits, const std::stop_token& stop);

} // namespace Engine
