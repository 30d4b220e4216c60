/*
 * Fetches a text over the web and turns every standard exception or reported request error into a
 * log entry, a published Loader::Error and an empty optional. Callers therefore need only test the
 * result.
 */
#include "common/loader/LoaderService.h"

#include "base/Log.h"
#include "base/Unicode.h"
#include "common/messages/LoaderMessages.h"
#include "engine/bus/MessageBus.h"
#include "engine/device/IWebClient.h"

namespace Corvantis::Common {

using namespace Engine;

namespace {

std::string DecodeText(std::string_view body) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // The mark is encoding information, not text; left in, it would reach parsers as a leading
    // character.
    if (body.starts_with(byteOrderMark)) body.remove_prefix(byteOrderMark.size());
    return Base::ToValidUtf8(body);
}

} // namespace

Task<std::optional<std::string>> LoaderService::LoadAsync(std::string url, std::size_t maxBytes) {
    try {
        const auto response = co_await _web.Get(url, maxBytes);
        // An empty body still counts as a success and gives an empty string, not nullopt.
        if (response.Result != WebResult::ConnectionError && response.Result != WebResult::ProtocolError)
            co_return DecodeText(response.Body);

        Base::Log::Error("Request error: {}",
                         Base::Log::Outside(response.Error, Base::Log::Outside::MessageCharacters));
        // The error text is wrapped in an exception so that subscribers get the same message form
        // from both failure paths.
        _bus.Publish(
            Messages::Loader::Error{std::make_exception_ptr(std::runtime_error("Request error: " + response.Error))});
    } catch (const std::exception&) {
        // Captured inside the handler, where the current exception is still set.
        const Messages::Loader::Error error{std::current_exception()};
        Base::Log::Error("LoaderService LoadAsync failed for url: {} with exception:\n{}", Base::Log::Outside(url),
                         Base::Log::Outside(error.ExceptionText(), Base::Log::Outside::MessageCharacters));
        _bus.Publish(error);
    }
    co_return std::nullopt;
}

} // namespace Corvantis::Common
