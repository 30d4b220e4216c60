#pragma once

#include "engine/text/TextStyle.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Characters, and beside them the face of each.
struct StyledText {
    std::u32string Characters;
    std::vector<FontFace> Faces;
};

/// Applies and removes the tags that the style allows. Tags nest, and one that is never closed lasts to the end.
StyledText ReadMarkup(std::string_view text, const TextStyle& style);

} // namespace Engine
