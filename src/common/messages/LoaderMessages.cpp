/*
 * Turns the carried exception into text for logs.
 */
#include "common/messages/LoaderMessages.h"

#include "base/RecordText.h"
#include "base/TypeName.h"

namespace Corvantis::Messages::Loader {

std::string Error::ExceptionText() const {
    // Rethrowing a null pointer is not allowed, so an error without an exception gives empty text.
    if (!Exception) return {};
    try {
        // An exception_ptr cannot be inspected directly; rethrowing it gives access to the type
        // and message.
        std::rethrow_exception(Exception);
    } catch (const std::exception& error) {
        return Base::FullTypeName(typeid(error)) + ": " + error.what();
    }
}

std::string Error::ToString() const {
    return Base::RecordText("Error").Add("Exception", ExceptionText()).ToString();
}

} // namespace Corvantis::Messages::Loader
