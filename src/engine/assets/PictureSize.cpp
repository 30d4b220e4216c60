#include "engine/assets/PictureSize.h"

#include "base/NumberText.h"
#include "base/Unicode.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr auto NotFound = std::string_view::npos;

/// Zero when the file is too short.
std::uint32_t BigEndian(std::string_view file, std::size_t offset, std::size_t length) {
    if (offset + length > file.size()) return 0;
    std::uint32_t number = 0;
    for (const char byte : file.substr(offset, length)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

Vec2 PngSize(std::string_view file) {
    // The decoder takes a file whose first chunk is not its header for a broken one.
    if (file.size() < 24 || file.substr(12, 4) != "IHDR") return {0, 0};
    return {BigEndian(file, 16, 4), BigEndian(file, 20, 4)};
}

/// Walks the markers as the decoder does: it skips any bytes before a marker and the fill bytes of one, steps over
/// every segment that has a length, and stops at the first frame, or refuses the file where the decoder would.
Vec2 JpegSize(std::string_view file) {
    for (std::size_t at = 2; at < file.size();) {
        while (at < file.size() && BigEndian(file, at, 1) != 0xFF) ++at;
        while (at < file.size() && BigEndian(file, at, 1) == 0xFF) ++at;
        if (at >= file.size()) break;
        const std::uint32_t marker = BigEndian(file, at++, 1);
        const bool hasNoLength = marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
        if (hasNoLength) continue;
        // Baseline, extended, progressive, and each of the latter two with arithmetic coding.
        const bool startsFrame = marker == 0xC0 || marker == 0xC1 || marker == 0xC2 || marker == 0xC9 || marker == 0xCA;
        if (startsFrame) return {BigEndian(file, at + 5, 2), BigEndian(file, at + 3, 2)};
        // Any other frame, a second start, the scan or the end before a frame, and a marker that names nothing.
        const bool hasSegment = marker == 0xC4 || marker == 0xCC || (marker >= 0xDB && marker <= 0xDD) ||
                                (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
        if (!hasSegment) break;
        // The length counts its own two bytes; the decoder reads one that is less as nothing more.
        at += std::max<std::uint32_t>(BigEndian(file, at, 2), 2);
    }
    return {0, 0};
}

std::string_view Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name, 1); at != NotFound; at = tag.find(name, at + 1)) {
        const std::string_view rest = Base::TrimStart(tag.substr(at + name.size()));
        if (!Base::IsBlank(tag.substr(at - 1, 1)) || !rest.starts_with('=')) continue;
        const std::string_view quoted = Base::TrimStart(rest.substr(1));
        if (!quoted.empty()) return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
    }
    return {};
}

/// Zero for what is not a number.
double Number(std::string_view text) {
    return std::clamp(Base::ParseNumber(text).value_or(0), -1e9, 1e9);
}

/// In pixels at 96 an inch, as the rasteriser reads it. Zero for what is not a length, and for one relative to a font
/// or a box (em, ex, %), which the rasteriser also takes as unset.
float Length(std::string_view text) {
    using Unit = std::pair<std::string_view, double>;
    static constexpr Unit PixelsPerUnit[] = {
        {"", 1}, {"px", 1}, {"in", 96}, {"cm", 96 / 2.54}, {"mm", 96 / 25.4}, {"pt", 96 / 72.}, {"pc", 96 / 6.},
    };
    text = Base::TrimEnd(text);
    const std::size_t unitStart = text.find_last_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ%") + 1;
    const auto unit = std::ranges::find(PixelsPerUnit, text.substr(unitStart), &Unit::first);
    return unit != std::end(PixelsPerUnit) ? static_cast<float>(Number(text.substr(0, unitStart)) * unit->second) : 0;
}

Vec2 ViewBoxSize(std::string_view box) {
    constexpr std::string_view separators = ", \t\r\n";
    std::vector<float> numbers;
    for (std::size_t start = box.find_first_not_of(separators); start != NotFound;) {
        const std::size_t end = box.find_first_of(separators, start);
        numbers.push_back(static_cast<float>(Number(box.substr(start, end - start))));
        start = box.find_first_not_of(separators, end);
    }
    return numbers.size() == 4 ? Vec2(numbers[2], numbers[3]) : Vec2(0);
}

Vec2 SvgSize(std::string_view file) {
    const std::size_t start = file.find("<svg");
    if (start == NotFound || file.find("</svg>", start) == NotFound) return {0, 0};

    // A side that is not given is the view box's, whatever the other side is.
    const std::string_view tag = file.substr(start, file.find('>', start) - start);
    const Vec2 size(Length(Attribute(tag, "width")), Length(Attribute(tag, "height")));
    const Vec2 box = ViewBoxSize(Attribute(tag, "viewBox"));
    return {size.x != 0 ? size.x : box.x, size.y != 0 ? size.y : box.y};
}

} // namespace

std::optional<Vec2> ReadPictureSize(std::string_view file) {
    const Vec2 size = file.starts_with("\x89PNG")    ? PngSize(file)
                      : file.starts_with("\xFF\xD8") ? JpegSize(file)
                                                     : SvgSize(file);
    if (size.x >= 1 && size.y >= 1 && size.x <= LongestPictureSide && size.y <= LongestPictureSide) return size;
    return std::nullopt;
}

} // namespace Engine
