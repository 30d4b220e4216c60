/*
 * Carries out one blocking HTTP or HTTPS request with libcurl's multi interface. Download creates
 * a Transfer, whose constructor sets the options and whose Run alternates between moving data and
 * waiting until the request ends. The callbacks count the bytes and note when the last ones came,
 * and Run and CheckOutcome turn those records, a stop or a curl error into a WebError. The multi
 * interface is what lets the loop look at the stop token and the time limits between steps.
 */
#include "platform/curl/HttpTransfer.h"

#include "base/ScopeExit.h"
#include "base/Unicode.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <array>
#include <memory>

namespace Engine {

namespace {

constexpr long MaxRedirects = 10;
// The longest single wait, so the time limits are looked at about ten times a second even when
// nothing arrives.
constexpr int PollMilliseconds = 100;

// Good for one Run, which moves the body out. libcurl holds pointers to this object and to its
// error buffer, so it must not move while the request lives.
class Transfer {
public:
    Transfer(const std::string& url, const WebLimits& limits) : _limits(limits) {
        if (!_request || !_driver) throw WebError(WebResult::ConnectionError, "Cannot start a request");
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // libcurl applies this list to redirects alone; the line above covers the first address.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(url));
        // curl_easy_setopt is variadic and reads numeric options as long, hence the L suffixes
        // here and below.
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals, which do not suit a program that makes requests on
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Quitting must not wait for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_ERRORBUFFER, _errorText.data());
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
    }

    std::string Run(const std::stop_token& stop) {
        curl_multi_add_handle(_driver.get(), _request.get());
        // The request must leave the driver before either handle is cleaned up, also when the loop
        // throws.
        const Base::ScopeExit detach([this] { curl_multi_remove_handle(_driver.get(), _request.get()); });
        // A stop from another thread ends the wait below early. Declared after detach, the
        // callback is destroyed first, so it cannot run once the request is being detached.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_driver.get()); });
        while (Advance()) {
            if (stop.stop_requested()) throw WebError(WebResult::ConnectionError, "Request aborted");
            const auto now = Clock::now();
            // The silence is measured from the last bytes, or from the start if none came. With a
            // limit of 15 s and the last bytes at 10 s, the request fails soon after 25 s, unless
            // the deadline comes first.
            if (now - _lastHeard > _limits.Silence) throw WebError(WebResult::ConnectionError, "Request timeout");
            if (now - _started > _limits.Deadline)
                throw WebError(WebResult::ConnectionError,
                               fmt::format("Request timeout: it took longer than {:g} s", _limits.Deadline.count()));
            curl_multi_poll(_driver.get(), nullptr, 0, PollMilliseconds, nullptr);
        }
        CheckOutcome();
        return std::move(_body);
    }

private:
    using Clock = std::chrono::steady_clock;

    static std::size_t OnHeader(char*, std::size_t, std::size_t size, void* self) {
        // Any count other than the one given makes libcurl abort the transfer, which is how a
        // response that is too large is cut off.
        return static_cast<Transfer*>(self)->Hear(size) ? size : 0;
    }

    static std::size_t OnBody(char* bytes, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (!transfer.Hear(size)) return 0;
        transfer._body.append(bytes, size);
        return size;
    }

    void Set(CURLoption option, auto value) {
        if (const auto code = curl_easy_setopt(_request.get(), option, value); code != CURLE_OK)
            throw WebError(WebResult::ConnectionError, curl_easy_strerror(code));
    }

    /// Whether the response is still within its size.
    bool Hear(std::size_t size) {
        _lastHeard = Clock::now();
        // Headers count as well as the body, those of redirects included. With a limit of 1,000
        // bytes, 300 bytes of headers leave 700 for the body, and exactly 1,000 in all still
        // passes.
        _received += size;
        return _received <= _limits.MaxBytes;
    }

    /// Whether there is more to come.
    bool Advance() {
        int running = 0;
        if (const auto code = curl_multi_perform(_driver.get(), &running); code != CURLM_OK)
            throw WebError(WebResult::ConnectionError, curl_multi_strerror(code));
        return running > 0;
    }

    void CheckOutcome() const {
        // Checked first, because libcurl reports the aborted callback as a mere write error, which
        // would hide the real cause.
        if (_received > _limits.MaxBytes) throw TooLarge(_limits);

        int queued = 0;
        const auto* ended = curl_multi_info_read(_driver.get(), &queued);
        // If libcurl has no message about the end of the request, that counts as a failure too.
        // The error buffer gives the more specific text, but it can be empty, and then the general
        // text for the code is used.
        if (const auto code = ended ? ended->data.result : CURLE_FAILED_INIT; code != CURLE_OK) {
            const std::string text = _errorText[0] ? _errorText.data() : curl_easy_strerror(code);
            // The first address is always one of the web, so this is a redirect to one that is not.
            if (code == CURLE_UNSUPPORTED_PROTOCOL) throw AddressRefused(WebResult::ConnectionError, text);
            if (code == CURLE_PEER_FAILED_VERIFICATION) throw CertificateRefused(WebResult::ConnectionError, text);
            throw WebError(WebResult::ConnectionError, text);
        }

        long status = 0;
        curl_easy_getinfo(_request.get(), CURLINFO_RESPONSE_CODE, &status);
        // Redirects have been followed by now, so this is the status of the last response: 204
        // passes, 304 and 404 do not.
        if (status < 200 || status > 299) throw WebError(WebResult::ProtocolError, fmt::format("HTTP {}", status));
    }

    WebLimits _limits;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    std::string _body;
    std::size_t _received = 0;
    const Clock::time_point _started = Clock::now();
    Clock::time_point _lastHeard = _started;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _request{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _driver{curl_multi_init(), curl_multi_cleanup};
};

} // namespace

const char* RedirectProtocols(std::string_view url) {
    // What was asked over a secure connection is never sent over one that is not.
    return Base::ToLower(url.substr(0, url.find(':'))) == "https" ? "https" : "http,https";
}

WebError TooLarge(const WebLimits& limits) {
    return {WebResult::DataProcessingError, fmt::format("The response is larger than {} bytes", limits.MaxBytes)};
}

std::string Download(const std::string& url, const WebLimits& limits, const std::stop_token& stop) {
    // A static local is initialised once, even when several threads arrive together. Its result is
    // kept, so after a failed start later downloads fail as well.
    static const auto started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw WebError(WebResult::ConnectionError, curl_easy_strerror(started));
    return Transfer(url, limits).Run(stop);
}

} // namespace Engine
