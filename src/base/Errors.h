#pragma once

#include <stdexcept>

namespace Base {

/// A call that the object's state, or the content that it was given, does not allow.
class InvalidOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Base
