/*
 * Splits a text into characters and a face for each, leaving out the bold and italic tags, whose
 * depths are counted separately and so may overlap.
 */
#include "engine/text/Markup.h"

#include "base/Unicode.h"

#include <algorithm>

namespace Engine {
namespace {

class Tag final {
public:
    Tag(std::string_view opening, std::string_view closing) : _opening(opening), _closing(closing) {}

    bool IsOpen() const { return _depth > 0; }

    /// Steps over the tag, if it stands at that offset.
    bool Read(std::string_view text, std::size_t& offset) {
        const bool opens = text.substr(offset).starts_with(_opening);
        if (!opens && !text.substr(offset).starts_with(_closing)) return false;
        // After "<b>a<b>b</b>" the depth is still 1, so what follows stays bold. A stray closing
        // tag is removed too, but cannot take the depth below 0.
        _depth = std::max(0, _depth + (opens ? 1 : -1));
        offset += (opens ? _opening : _closing).size();
        return true;
    }

private:
    std::string_view _opening;
    std::string_view _closing;
    int _depth = 0;
};

} // namespace

StyledText ReadMarkup(std::string_view text, const TextStyle& style) {
    StyledText styled;
    Tag bold("<b>", "</b>");
    Tag italic("<i>", "</i>");
    for (std::size_t offset = 0; offset < text.size();) {
        // Starts over after each tag, since another tag or the end of the text may follow
        // directly.
        if (style.RichText && (bold.Read(text, offset) || italic.Read(text, offset))) continue;
        styled.Characters.push_back(Base::DecodeNext(text, offset));
        styled.Faces.push_back({style.Face.Family, bold.IsOpen() ? FontWeight::Bold : style.Face.Weight,
                                style.Face.Italic || italic.IsOpen()});
    }
    return styled;
}

} // namespace Engine
