#pragma once

#include "engine/async/Task.h"

#include <cstddef>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct WebResponse {
    WebResult Result = WebResult::InProgress;
    std::string Error;
    std::string Body;
};

class WebError : public std::runtime_error {
public:
    WebError(WebResult result, const std::string& message) : std::runtime_error(message), _result(result) {}

    WebResult Result() const { return _result; }

private:
    WebResult _result;
};

/// The address itself is refused: nothing was asked of the connection, or a server sent the request where the game
/// does not fetch from.
class AddressRefused final : public WebError {
public:
    using WebError::WebError;
};

/// The server's certificate was refused, so nothing was asked of it: no wait or retry can help while it shows that one.
class CertificateRefused final : public WebError {
public:
    using WebError::WebError;
};

/// Why a client refuses an address before fetching anything, or none for an address that it may fetch. A "content:"
/// address must not lead out of the content folder by its "..".
std::optional<std::string> RefusalOf(std::string_view url);

/// Whether a failure is an AddressRefused, or a CertificateRefused.
bool IsRefusal(const std::exception_ptr& failure);
bool IsCertificateRefusal(const std::exception_ptr& failure);

class IWebClient {
public:
    virtual ~IWebClient() = default;

    /// Fetches an "http:", "https:" or "content:" address, the last being a file of the game's content folder.
    /// Starts and completes on the main thread; a failed request throws WebError. Destroying the task abandons it.
    /// A body longer than `maxBytes`, or than the client's own bound, is a DataProcessingError.
    virtual Task<WebResponse> Get(std::string url, std::size_t maxBytes) = 0;
    Task<WebResponse> Get(std::string url) { return Get(std::move(url), std::numeric_limits<std::size_t>::max()); }
};

} // namespace Engine
