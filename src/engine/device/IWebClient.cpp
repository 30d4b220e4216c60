/*
 * Screens an address by its scheme before a fetch, and sorts stored failures by their type.
 */
#include "engine/device/IWebClient.h"

#include "base/Unicode.h"

#include <filesystem>

namespace Engine {

std::optional<std::string> RefusalOf(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || url.find('\0') != std::string_view::npos) return "Not an absolute address";

    const auto scheme = Base::ToLower(url.substr(0, colon));
    if (scheme == "http" || scheme == "https") return std::nullopt;
    if (scheme != "content") return "Unsupported protocol: " + scheme;
    // Normalizing leaves any surviving ".." at the front, so the first part decides:
    // "content:a/../b" becomes "b" and passes, while "content:/a/../../b" becomes "../b" and is
    // refused.
    const auto name = std::filesystem::path(url.substr(colon + 1)).relative_path().lexically_normal();
    if (name.empty() || *name.begin() != "..") return std::nullopt;
    return "The address leads out of the content folder";
}

namespace {

// An exception_ptr can be examined only by throwing it again; a null one counts as no match.
template <class Error>
bool IsA(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const Error&) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}

} // namespace

bool IsRefusal(const std::exception_ptr& failure) {
    return IsA<AddressRefused>(failure);
}

bool IsCertificateRefusal(const std::exception_ptr& failure) {
    return IsA<CertificateRefused>(failure);
}

} // namespace Engine
