#include "platform/curl/CurlWebClient.h"

#include "base/Unicode.h"
#include "engine/async/RunOnThread.h"
#include "engine/device/IFileSystem.h"

namespace Engine {

CurlWebClient::CurlWebClient(FrameLoop& loop, const IFileSystem& files, std::filesystem::path contentFolder,
                             WebLimits limits)
    : _loop(loop), _files(files), _contentFolder(std::move(contentFolder)), _limits(limits) {}

Task<WebResponse> CurlWebClient::Get(std::string url) {
    return RunOnThread(&_loop, [this, url = std::move(url)](const std::stop_token& stop) {
        return WebResponse{.Result = WebResult::Success, .Body = Fetch(url, stop)};
    });
}

std::string CurlWebClient::Fetch(const std::string& url, const std::stop_token& stop) const {
    const auto colon = url.find(':');
    if (colon == std::string::npos || url.find('\0') != std::string::npos)
        throw WebError(WebResult::ConnectionError, "Not an absolute address");

    const auto scheme = Base::ToLower(url.substr(0, colon));
    if (scheme == "http" || scheme == "https") return Download(url, _limits, stop);
    if (scheme == "content") return ReadContent(url.substr(colon + 1));
    throw WebError(WebResult::ConnectionError, "Unsupported protocol: " + scheme);
}

std::string CurlWebClient::ReadContent(const std::string& name) const {
    namespace fs = std::filesystem;
    // The address may come from remote configuration. Links are resolved first, so that they cannot lead out either.
    std::error_code failure;
    const auto folder = fs::weakly_canonical(_contentFolder, failure);
    const auto file = fs::canonical(folder / fs::path(name).relative_path(), failure);
    const bool isInside = std::ranges::mismatch(folder, file).in1 == folder.end();
    if (failure || folder.empty() || !isInside || !fs::is_regular_file(file))
        throw WebError(WebResult::ProtocolError, "No such file in the content folder: " + name);
    if (_files.Size(file) > _limits.MaxBytes) throw TooLarge(_limits);
    return _files.Read(file);
}

} // namespace Engine
