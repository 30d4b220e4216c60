/*
 * Prints a record of any concrete type under its runtime type name, with nested records one level
 * deeper.
 */
#include "story/Record.h"

#include "base/Errors.h"
#include "base/TypeName.h"

namespace Corvantis::Story {

std::string Record::ToString(int depth) const {
    constexpr int deepest = 512;
    // Depth 512 still prints; 513 throws.
    if (depth > deepest) throw Base::InvalidOperation("The record is nested too deeply to print.");
    Base::RecordText text(Base::ShortTypeName(typeid(*this)));
    PrintMembers(text, depth);
    return text.ToString();
}

} // namespace Corvantis::Story
