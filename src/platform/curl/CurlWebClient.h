#pragma once

#include "engine/device/IWebClient.h"
#include "platform/curl/HttpTransfer.h"

#include <filesystem>

namespace Engine {

class FrameLoop;
class IFileSystem;

/// Makes each request on a thread of its own, so that none holds up a frame.
class CurlWebClient final : public IWebClient {
public:
    CurlWebClient(FrameLoop& loop, const IFileSystem& files, std::filesystem::path contentFolder,
                  WebLimits limits = {});

    using IWebClient::Get;
    Task<WebResponse> Get(std::string url, std::size_t maxBytes) override;

private:
    std::string Fetch(const std::string& url, const WebLimits& limits, const std::stop_token& stop) const;
    std::string ReadContent(const std::string& name, const WebLimits& limits) const;

    FrameLoop& _loop;
    const IFileSystem& _files;
    const std::filesystem::path _contentFolder;
    const WebLimits _limits;
};

} // namespace Engine
