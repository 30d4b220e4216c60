#pragma once

#include "engine/async/Task.h"

#include <stdexcept>
#include <string>

namespace Engine {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct WebResponse {
    WebResult Result = WebResult::InProgress;
    std::string Error;
    std::string Body;
};

class WebError final : public std::runtime_error {
public:
    WebError(WebResult result, const std::string& message) : std::runtime_error(message), _result(result) {}

    WebResult Result() const { return _result; }

private:
    WebResult _result;
};

class IWebClient {
public:
    virtual ~IWebClient() = default;

    /// Fetches an "http:", "https:" or "content:" address, the last being a file of the game's content folder.
    /// Starts and completes on the main thread; a failed request throws WebError. Destroying the task abandons it.
    virtual Task<WebResponse> Get(std::string url) = 0;
};

} // namespace Engine
