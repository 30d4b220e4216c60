#include "play/map/MapRequestData.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Game::MapRequestData::Parse({reinterpret_cast<const char*>(data), size});
    } catch (const std::invalid_argument&) {
        // A duplicate id is the one failure that a description may have.
    }
    return 0;
}
