/*
 * Answers web requests off the frame loop, either from the content folder or over HTTP. Get starts
 * a thread on which Fetch first refuses unacceptable addresses and then picks the source by the
 * scheme. Failures leave Fetch as exceptions, so a response that is built here has succeeded.
 */
#include "platform/curl/CurlWebClient.h"

#include "base/Unicode.h"
#include "engine/async/RunOnThread.h"
#include "engine/device/IFileSystem.h"

#include <algorithm>

namespace Engine {

CurlWebClient::CurlWebClient(FrameLoop& loop, const IFileSystem& files, std::filesystem::path contentFolder,
                             WebLimits limits)
    : _loop(loop), _files(files), _contentFolder(std::move(contentFolder)), _limits(limits) {}

Task<WebResponse> CurlWebClient::Get(std::string url, std::size_t maxBytes) {
    auto limits = _limits;
    // A caller can lower the limit but not raise it: with a limit of 64 MiB, asking for 1 MiB
    // gives 1 MiB, and asking for 100 MiB still gives 64 MiB.
    limits.MaxBytes = std::min(limits.MaxBytes, maxBytes);
    // The thread uses this object through the captured pointer, so the client must outlive its
    // requests.
    return RunOnThread(&_loop, [this, url = std::move(url), limits](const std::stop_token& stop) {
        return WebResponse{.Result = WebResult::Success, .Body = Fetch(url, limits, stop)};
    });
}

std::string CurlWebClient::Fetch(const std::string& url, const WebLimits& limits, const std::stop_token& stop) const {
    if (const auto refusal = RefusalOf(url)) throw AddressRefused(WebResult::ConnectionError, *refusal);
    const auto colon = url.find(':');
    if (Base::ToLower(url.substr(0, colon)) == "content") return ReadContent(url.substr(colon + 1), limits);
    return Download(url, limits, stop);
}

std::string CurlWebClient::ReadContent(const std::string& name, const WebLimits& limits) const {
    // The address may come from remote configuration, so neither its links nor its ".." may lead out.
    try {
        // An absolute right-hand path would replace the folder in the join, so relative_path drops
        // the root first: "/levels/a.json" becomes "levels/a.json".
        return _files.ReadInside(_contentFolder, _contentFolder / std::filesystem::path(name).relative_path(),
                                 limits.MaxBytes);
    } catch (const FileOutsideFolder&) {
        throw AddressRefused(WebResult::ProtocolError, "The address leads out of the content folder: " + name);
    } catch (const FileTooLarge&) {
        throw TooLarge(limits);
    } catch (const std::exception&) {
        throw WebError(WebResult::ProtocolError, "No such file in the content folder: " + name);
    }
}

} // namespace Engine
