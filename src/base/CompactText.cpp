/*
 * Packs a text into 16 bytes, or into a heap block whose address and size take their place. The
 * last byte decides which form data, size and the destructor see.
 */
#include "base/CompactText.h"

#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace Base {

CompactText::CompactText(std::string_view text) {
    if (text.size() <= InPlace) {
        text.copy(_bytes.data(), text.size());
        // "abc" stores 12 here, and a text of 15 bytes stores 0.
        _bytes.back() = static_cast<char>(InPlace - text.size());
        return;
    }
    // The size is kept in 32 bits, so a longer text would be cut silently.
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("A compact text is shorter than 4 GB.");
    auto* block = static_cast<char*>(::operator new(text.size()));
    text.copy(block, text.size());
    const auto size = static_cast<std::uint32_t>(text.size());
    // Copied bytewise, as a char array need not be aligned for a pointer.
    std::memcpy(_bytes.data(), &block, sizeof block);
    std::memcpy(_bytes.data() + sizeof block, &size, sizeof size);
    _bytes.back() = static_cast<char>(Elsewhere);
}

CompactText::~CompactText() {
    if (IsElsewhere()) ::operator delete(const_cast<char*>(data()));
}

const char* CompactText::data() const {
    if (!IsElsewhere()) return _bytes.data();
    const char* block = nullptr;
    std::memcpy(&block, _bytes.data(), sizeof block);
    return block;
}

std::size_t CompactText::size() const {
    if (!IsElsewhere()) return InPlace - static_cast<std::uint8_t>(_bytes.back());
    std::uint32_t size = 0;
    std::memcpy(&size, _bytes.data() + sizeof(const char*), sizeof size);
    return size;
}

} // namespace Base
