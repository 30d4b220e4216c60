#pragma once

#include <exception>
#include <string>

namespace Corvantis::Messages::Loader {

/// A text could not be fetched.
struct Error {
    std::exception_ptr Exception;

    /// The exception's kind and message.
    std::string ExceptionText() const;

    bool operator==(const Error&) const = default;
    std::string ToString() const;
};

} // namespace Corvantis::Messages::Loader
