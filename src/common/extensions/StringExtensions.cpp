/*
 * Puts an underscore between words, then lowers the whole text.
 */
#include "common/extensions/StringExtensions.h"

#include "base/Unicode.h"

namespace Corvantis::Common::StringExtensions {

std::string ToSnakeCase(std::string_view s) {
    std::string words;
    bool canEndWord = false;
    for (const char character : s) {
        if (canEndWord && character >= 'A' && character <= 'Z') words += '_';
        words += character;
        // Only a lower-case letter or digit ends a word, so a run of capitals stays together:
        // "ABTest2Id" becomes "abtest2_id".
        canEndWord = (character >= 'a' && character <= 'z') || (character >= '0' && character <= '9');
    }
    return Base::ToLower(words);
}

} // namespace Corvantis::Common::StringExtensions
